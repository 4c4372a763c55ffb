/*
 * Starts the dangerous-goods declaration program by running its module definition.
 */
#include "dgdmodule.h"
#include "module/runmodule.h"

int main(int argc, char **argv) {
    return dvl::module::runModule(argc, argv, dvl::dgd::dgdModule());
}
