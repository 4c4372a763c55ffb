/*
 * Runs the module given by `longTermModule()`; its result becomes the exit code.
 */
#include "module/runmodule.h"
#include "suppliermodule.h"

int main(int argc, char **argv) {
    return dvl::module::runModule(argc, argv, dvl::supplier::longTermModule());
}
