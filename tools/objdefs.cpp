// objdefs SOURCE OUTPUT
// Reads the readable description of the object types (data/objdefs.def) and writes objdefs.obd.
// A fault in the description is reported with its line, and no file is written.
#include <cstdio>
#include <string>

#include "foundation/file_io.h"
#include "tools/objdefs_source.h"
#include "tools/objdefs_writer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: objdefs SOURCE OUTPUT\n"
                     "writes the object types described in SOURCE as objdefs.obd\n");
        return 2;
    }
    std::string text;
    const FileRead read = readWholeFile(argv[1], text);
    if (read != FileRead::Read) {
        std::fprintf(stderr, "objdefs: %s: %s\n", argv[1], describeFileRead(read));
        return 1;
    }
    std::vector<TypeSpec> types;
    std::string problem;
    if (!parseObjectTypes(text, types, problem)) {
        std::fprintf(stderr, "objdefs: %s: %s; nothing written\n", argv[1], problem.c_str());
        return 1;
    }
    if (!writeObjectDefinitionsFile(types, argv[2], problem)) {
        std::fprintf(stderr, "objdefs: %s; the previous file is kept\n", problem.c_str());
        return 1;
    }
    return 0;
}
