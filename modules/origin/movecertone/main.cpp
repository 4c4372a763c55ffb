/*
 * Hands the module's definition to the framework and returns its exit code.
 */
#include "module/runmodule.h"
#include "movecertonemodule.h"

int main(int argc, char **argv) {
    return dvl::module::runModule(argc, argv, dvl::movecertone::movecertoneModule());
}
