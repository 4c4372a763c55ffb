/*
 * Hands the ursprung definition to the module runner and returns its result.
 */
#include "module/runmodule.h"
#include "ursprungmodule.h"

int main(int argc, char **argv) {
    return dvl::module::runModule(argc, argv, dvl::ursprung::ursprungModule());
}
