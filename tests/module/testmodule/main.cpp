/*
 * Starts the test module as a program of its own.
 */
#include "module/runmodule.h"
#include "testmodule.h"

int main(int argc, char **argv) {
    return dvl::module::runModule(argc, argv, testmodule::testModule());
}
