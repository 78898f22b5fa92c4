// objdefs SOURCE OUTPUT
// Reads the readable description of the object types (data/objdefs.def) and writes objdefs.obd.
// A fault in the description is reported with its line, and no file is written.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "objects/object_definition.h"
#include "tools/objdefs_source.h"
#include "tools/objdefs_writer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: objdefs SOURCE OUTPUT\n"
                             "writes the object types described in SOURCE as objdefs.obd\n");
        return 2;
    }
    std::ifstream source(argv[1], std::ios::in | std::ios::binary);
    if (!source.is_open()) {
        std::fprintf(stderr, "objdefs: cannot open %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << source.rdbuf();
    std::vector<TypeSpec> types;
    std::string problem;
    if (!parseObjectTypes(text.str(), types, problem)) {
        std::fprintf(stderr, "objdefs: %s: %s; nothing written\n", argv[1], problem.c_str());
        return 1;
    }
    const bool written = writeObjectDefinitionsFile(types, argv[2], problem);
    clearObjectDefinitions();
    if (!written) {
        std::fprintf(stderr, "objdefs: %s\n", problem.c_str());
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
