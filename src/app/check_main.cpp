/*
 * Passes the arguments after the program name to Check_Main and returns its status.
 */
#include <iostream>

#include "app/check_cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return veltro::Check_Main(args, std::cout, std::cerr);
}
