/*
 * Starts the program by handing the module's definition to the common runner.
 */
#include "module/runmodule.h"
#include "versandmodule.h"

int main(int argc, char **argv) {
    return dvl::module::runModule(argc, argv, dvl::versandauftrag::versandModule());
}
