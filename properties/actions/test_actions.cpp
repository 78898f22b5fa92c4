// The test actions: the project file to load (the saved project, or a fresh temporary copy of a
// changed one), the command line, and the start of the test-run program.
#include <string>

#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "generator/generator_message_ids.h"
#include "objects/object_instance.h"
#include "properties/actions/property_actions.h"
#include "properties/actions/test_command_line.h"
#include "ui/messages/message_box.h"

namespace {

// The file the test run loads; false after telling the user when a changed project's copy
// could not be written.
bool testProjectFile(const PropertyActionSeams& seams, std::string& file) {
    if (seams.projectModified && seams.projectModified()) {
        if (!seams.saveTestCopy || !seams.saveTestCopy(file) || file.empty()) {
            const std::string shown = file.empty() ? std::string(kTestCopyName) : file;
            messageBoxById(applicationMainWindow(), msgUnableToOpenFile, kMessageCaption,
                           MessageStyleOk | MessageStyleExclamation, shown.c_str());
            return false;
        }
        return true;
    }
    file = seams.projectFileName ? seams.projectFileName() : std::string();
    return true;
}

int runTest(TestTarget target, const std::string& name) {
    const PropertyActionSeams& seams = propertyActionSeams();
    if (!seams.runProgram || !seams.homeDirectory)
        return 0;
    std::string file;
    if (!testProjectFile(seams, file))
        return 0;
    return seams.runProgram(testCommandLine(seams.homeDirectory(), file, target, name)) ? 1 : 0;
}

}  // namespace

int testApplication(void*, ObjectInstance*, int) {
    return runTest(TestTarget::Application, "");
}

int testWindowOrDialog(void*, ObjectInstance* object, int) {
    if (!object)
        return 0;
    YxCString type = object->getProperty("isA");
    TestTarget target =
        yxNamesEqual(toStringView(type), "Window") ? TestTarget::Window : TestTarget::Dialog;
    return runTest(target, toStdString(object->getProperty("Name")));
}
