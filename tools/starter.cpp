// starter OBJDEFS FOLDER
// Writes the starter projects, starter.apd and applet.apd, into FOLDER, with the object types of
// the objdefs.obd file OBJDEFS.
#include <cstdio>
#include <memory>
#include <string>

#include "foundation/yxstring.h"
#include "objects/object_definition.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "tools/starter_project.h"

// The comparison mode comes first, then the definitions, then the projects built from them. Every
// failure is reported on stderr: exit code 2 for wrong arguments, 1 for unreadable definitions or
// a failed save.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: starter OBJDEFS FOLDER\n");
        return 2;
    }
    setStringCompareMode(0);
    if (!loadObjectDefinitions(argv[1])) {
        std::fprintf(stderr, "starter: cannot read the object definitions %s\n", argv[1]);
        return 1;
    }
    int status = 0;
    const std::string folder = argv[2];
    std::unique_ptr<ObjectInstance> project(makeStarterProject());
    std::unique_ptr<ObjectInstance> applet(makeStarterApplet());
    // The second save runs only when the first succeeded; if the second fails, starter.apd is
    // already written and stays in the folder.
    if (!saveObjectFile((folder + "/starter.apd").c_str(), *project) ||
        !saveObjectFile((folder + "/applet.apd").c_str(), *applet)) {
        std::fprintf(stderr, "starter: cannot write the projects into %s\n", argv[2]);
        status = 1;
    }
    clearObjectDefinitions();
    return status;
}
