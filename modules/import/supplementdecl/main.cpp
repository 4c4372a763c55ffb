/*
 * Hands this module's definition to the shared runner, whose result becomes the exit code.
 */
#include "module/runmodule.h"
#include "supplementdeclmodule.h"

int main(int argc, char **argv) {
    return dvl::module::runModule(argc, argv, dvl::supplementdecl::supplementModule());
}
