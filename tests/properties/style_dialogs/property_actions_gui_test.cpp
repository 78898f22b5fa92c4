// The property actions bound into the object definitions, run in the program's windows: the
// style action opens the dialog through the runner, the design action keeps one frame per
// object, and Test of an unchanged project starts the test-run program on the project's file.
#include <map>
#include <string>
#include <vector>

#include "foundation/yxconvert.h"
#include "objects/object_instance.h"
#include "properties/actions/property_actions.h"
#include "properties/style_dialogs/style_dialog_entry.h"
#include "tests/properties/style_dialogs/dialog_script.h"
#include "tests/properties/style_dialogs/style_dialogs_fixture.h"

namespace {

// The designer frames as the design seam's double keeps them: one child window per object,
// brought to the top when it is open already.
struct Frames {
    HWND parent = nullptr;
    std::map<ObjectInstance*, HWND> open;
    std::vector<ObjectInstance*> requests;
    ~Frames() {
        // The frames are children of the test's owner window; they are destroyed here, at the end
        // of the test body and before TearDown.
        for (auto& [object, frame] : open)
            DestroyWindow(frame);
    }
};
// The seam is given openFrame as a plain function, so the function reaches the test's frames
// through this pointer. It must be set before a design action runs.
Frames* frames = nullptr;

int openFrame(ObjectInstance* object) {
    // Logged before the lookup, so a request for a frame that is already open counts too.
    frames->requests.push_back(object);
    auto found = frames->open.find(object);
    if (found != frames->open.end()) {
        BringWindowToTop(found->second);
        return 1;
    }
    frames->open[object] = CreateWindowA("STATIC", "Form Designer", WS_CHILD | WS_VISIBLE, 0, 0, 50,
                                         50, frames->parent, nullptr, nullptr, nullptr);
    return 1;
}

std::vector<std::string> started;

class PropertyActionsInWindows : public StyleDialogsTest {
protected:
    void SetUp() override {
        StyleDialogsTest::SetUp();
        // Binds the actions into the object definitions, which the suite's set-up has loaded by
        // then.
        bindPropertyActions();
        started.clear();
        PropertyActionSeams seams;
        seams.runStyleDialog = runStyleDialog;
        seams.openFormDesigner = openFrame;
        // The project counts as unchanged, which is what sends Test to the project's own file;
        // saveTestCopy below fails the test if it is called all the same.
        seams.projectModified = [] { return false; };
        // Both this path and the home directory contain a blank, so a command line without quotes
        // would not match.
        seams.projectFileName = [] { return std::string("C:\\My Projects\\app.apd"); };
        seams.homeDirectory = [] { return std::string("C:\\Program Files\\Velsant"); };
        seams.saveTestCopy = [](std::string& path) {
            ADD_FAILURE() << "an unchanged project needs no test copy";
            path = "C:\\Work\\qtryout.tmp";
            return true;
        };
        // Records the command line and reports success without starting a program.
        seams.runProgram = [](const std::string& line) {
            started.push_back(line);
            return true;
        };
        // The seams are shared by the whole program, so the former ones are kept and put back in
        // TearDown.
        previous_ = setPropertyActionSeams(seams);
        setStyleDialogOwner(owner_->hwnd());
    }
    void TearDown() override {
        setStyleDialogOwner(nullptr);
        setPropertyActionSeams(previous_);
        StyleDialogsTest::TearDown();
    }
    PropertyActionSeams previous_;
};

// Cancel comes first on purpose: the label must still be SS_CENTER afterwards, and the OK round
// then starts from that same style. In both rounds the click on control 176 chooses left
// alignment, which only OK writes.
TEST_F(PropertyActionsInWindows, TheStyleActionRunsTheDialogAndAnswersOneForOkOnly) {
    const ObjectDefinition* definition = findObjectDefinition("Static");
    ASSERT_NE(definition, nullptr);
    ASSERT_NE(definition->styleAction(), nullptr);
    ObjectInstance label("Static");
    label.setProperty("Style", "WS_CHILD|WS_VISIBLE|SS_CENTER");
    for (const int button : {IDCANCEL, IDOK}) {
        DialogScript script(owner_->hwnd());
        // The timer has to be running before the action is called, because the action does not
        // return until the dialog has closed.
        script.then(DialogScript::click(176)).then(DialogScript::post(button)).start();
        EXPECT_EQ(definition->styleAction()(owner_, &label, 0), button == IDOK ? 1 : 0);
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(toStdString(label.getProperty("Style")),
                  button == IDOK ? "WS_CHILD|WS_VISIBLE|SS_LEFT" : "WS_CHILD|WS_VISIBLE|SS_CENTER");
    }
}

// Both runs answer 1 and both reach the seam, but the second finds the object in the map and only
// raises its frame.
TEST_F(PropertyActionsInWindows, TheDesignActionRunTwiceLeavesOneFrame) {
    Frames open;
    open.parent = owner_->hwnd();
    frames = &open;
    const ObjectDefinition* definition = findObjectDefinition("Window");
    ASSERT_NE(definition, nullptr);
    ASSERT_NE(definition->designAction(), nullptr);
    ObjectInstance window("Window");
    EXPECT_EQ(definition->designAction()(owner_, &window, 0), 1);
    EXPECT_EQ(definition->designAction()(owner_, &window, 0), 1);
    EXPECT_EQ(open.requests, (std::vector<ObjectInstance*>{&window, &window}));
    EXPECT_EQ(open.open.size(), 1u);
    // The local frames end with this test, so the pointer must not outlive them.
    frames = nullptr;
}

// The line consists of the quoted program from the home directory, the quoted project file and a
// switch for the object: -w with a window's name, -d with a dialog's. The application gets no
// switch, so its line ends after the file.
TEST_F(PropertyActionsInWindows, TestOfAnUnchangedProjectRunsTheProjectsOwnFileQuoted) {
    const struct {
        const char* type;
        const char* name;
        const char* line;
    } cases[] = {
        {"Window", "Main",
         "\"C:\\Program Files\\Velsant\\qtryout.exe\" \"C:\\My Projects\\app.apd\" -wMain"},
        {"Dialog", "About",
         "\"C:\\Program Files\\Velsant\\qtryout.exe\" \"C:\\My Projects\\app.apd\" -dAbout"},
        {"Application", "App",
         "\"C:\\Program Files\\Velsant\\qtryout.exe\" \"C:\\My Projects\\app.apd\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const ObjectDefinition* definition = findObjectDefinition(c.type);
        ASSERT_NE(definition, nullptr);
        ASSERT_NE(definition->testAction(), nullptr);
        ObjectInstance object(c.type);
        object.setProperty("Name", c.name);
        // Each case expects exactly one program start, so the lines of the case before are
        // dropped.
        started.clear();
        EXPECT_EQ(definition->testAction()(owner_, &object, 0), 1);
        EXPECT_EQ(started, std::vector<std::string>{c.line});
    }
}

}  // namespace
