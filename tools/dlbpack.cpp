// dlbpack FOLDER LIBRARY
// Packs the source drivers FOLDER/*.sdv into the driver library file LIBRARY (velsant.dlb).
// A member that cannot be read, holds a byte that the format cannot store, or breaks the
// format's limits is refused with a message, and no library file is written.
#include <cstdio>
#include <string>

#include "generator/library/driver_library.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: dlbpack FOLDER LIBRARY\n"
                     "packs FOLDER/*.sdv into the driver library LIBRARY\n");
        return 2;
    }
    const std::string specification = std::string(argv[1]) + "/*.sdv";
    std::string problem;
    if (!DriverLibrary::build(specification, argv[2], &problem)) {
        std::fprintf(stderr, "dlbpack: %s; no library written\n", problem.c_str());
        return 1;
    }
    return 0;
}
