/*
 * Runs the module described by `nonprefsupplierModule()`; its result becomes the exit code.
 */
#include "module/runmodule.h"
#include "nonprefsupplierdata.h"

int main(int argc, char **argv) {
    return dvl::module::runModule(argc, argv, dvl::nonprefsupplier::nonprefsupplierModule());
}
