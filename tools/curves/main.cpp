/*
 * Bakes the tables from the command line, and exits with 1 when baking fails and 2 on a wrong
 * number of arguments.
 */
#include <cstdio>
#include <exception>

#include <fmt/format.h>

#include "tools/curves/TableBaker.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: bake-tables RESOURCE_SOURCES TABLE_FOLDER ENGLISH_FILE\n");
        return 2;
    }
    try {
        curves::TableBaker(argv[1]).bake(argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
