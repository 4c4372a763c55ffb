/*
 * Runs the tariff ruling module and returns runModule's result as exit code.
 */
#include "module/runmodule.h"
#include "vztamodule.h"

int main(int argc, char **argv) {
    return dvl::module::runModule(argc, argv, dvl::tariffruling::tariffrulingModule());
}
