/*
 * Starts the returned-goods program by passing its module definition to the runner.
 */
#include "module/runmodule.h"
#include "rueckform.h"

int main(int argc, char **argv) {
    return dvl::module::runModule(argc, argv, dvl::retourw::retourwModule());
}
