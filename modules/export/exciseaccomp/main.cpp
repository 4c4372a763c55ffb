/*
 * Hands the command line and verwModule() to runModule and returns its result.
 */
#include "module/runmodule.h"
#include "verwmodule.h"

int main(int argc, char **argv) {
    return dvl::module::runModule(argc, argv, dvl::exciseaccomp::verwModule());
}
