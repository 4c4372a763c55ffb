/*
 * Runs the module as a program; `runModule`'s result becomes the exit code.
 */
#include "module/runmodule.h"
#include "versandauftragmodule.h"

int main(int argc, char **argv) {
    return dvl::module::runModule(argc, argv, dvl::versandauftrag::versandModule());
}
