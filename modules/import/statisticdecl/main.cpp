/*
 * Hands the declaration's module definition to the shared runner and returns its exit code.
 */
#include "module/runmodule.h"
#include "statisticdeclmodule.h"

int main(int argc, char **argv) {
    return dvl::module::runModule(argc, argv, dvl::statisticdecl::statisticModule());
}
