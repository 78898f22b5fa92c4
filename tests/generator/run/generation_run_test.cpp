// Whole generations: the application driver over the demo project, regeneration with the user's
// code, and the entry that picks the driver of the object's type.
#include <gtest/gtest.h>

#include <filesystem>

#include "generator/run/generation_run.h"
#include "generator/language/name_compare.h"
#include "shell/state/program_state.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "tests/generator/run/driver_run.h"
#include "tests/objects/text_form.h"

namespace {

// The definitions and the library path are global and are cleared after each test; the base class
// resets the comparison mode.
class GenerationRunTest : public DriverRunTest {
protected:
    void TearDown() override {
        clearObjectDefinitions();
        driverLibraryPath.clear();
    }
    // Does not remove earlier output, so a second call regenerates over the files already there.
    void runApplication() { run({{"main.sdv", fixtureText("application.sdv")}}); }
};

TEST_F(GenerationRunTest, ApplicationDriverWritesTheExpectedFiles) {
    runApplication();
    EXPECT_EQ(lastResult, 1);
    // The streamed text is evaluated only when the check fails, so the first message is not
    // touched while the list is empty.
    EXPECT_TRUE(ui.messages().empty()) << ui.messages()[0].text;
    EXPECT_EQ(outputText("Main.java"), crlf(fixtureText("Main.java.expected")));
    EXPECT_EQ(outputText("About.java"), crlf(fixtureText("About.java.expected")));
    EXPECT_EQ(ui.progressFiles, (std::vector<std::string>{"Generating File: Main.java",
                                                          "Generating File: About.java"}));
}

TEST_F(GenerationRunTest, RegenerationKeepsTheUserLinesBetweenProtectMarkers) {
    runApplication();
    std::string edited = outputText("Main.java");
    const std::string begin = "qpb_begin Startup \r\n";
    // The markers are searched with their trailing blank and CR LF, so the insertion begins on a
    // new line directly after the marker.
    edited.insert(edited.find(begin) + begin.size(), "        run();\r\n        // mine\r\n");
    const std::string members = "qpb_begin Members \r\n";
    // Searched after the insertion above, which may have moved the text. Everything from here to
    // the end marker is replaced by one line.
    const size_t membersAt = edited.find(members) + members.size();
    edited.replace(membersAt, edited.find("    qpb_end", membersAt) - membersAt,
                   "    int count;\r\n");
    writeFile(work("Main.java"), edited);

    runApplication();
    EXPECT_EQ(lastResult, 1);
    // The whole file is compared, so the second run must keep the user's lines and reproduce
    // everything around them byte for byte.
    EXPECT_EQ(outputText("Main.java"), edited);
    // The other file had no user code: written as the first time.
    EXPECT_EQ(outputText("About.java"), crlf(fixtureText("About.java.expected")));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(GenerationRunTest, TheEntryRunsTheFirstDriverOfTheType) {
    TypeFixture application;
    application.typeName = "Application";
    application.drivers = {"main.sdv", "second.sdv"};
    TypeFixture frame;
    frame.typeName = "Frame";
    // The answer 1 means success and is not a count, as two types are read here.
    ASSERT_EQ(readObjectDefinitions(objdefsText({application, frame})), 1);
    driverLibraryPath = packLibrary(dir, {{"main.sdv", "$OUTPUT \"first.txt\"$\nfirst\n"},
                                          {"second.sdv", "$OUTPUT \"second.txt\"$\nsecond\n"}});
    setNameCompareMode(0);

    ui.editorIsOpen = true;
    ui.editorFile = "Shown.java";
    // The entry gets only the object and finds the driver through its type and the global library
    // path. The editor is asked first and reloads its file after the run.
    EXPECT_EQ(generateForObject(nullptr, project.get()), 1);
    EXPECT_EQ(outputText("first.txt"), crlf("first\n"));
    EXPECT_FALSE(std::filesystem::exists(work("second.txt")));
    EXPECT_EQ(ui.editorNewFiles, 1);
    EXPECT_EQ(ui.editorLoads, std::vector<std::string>{"Shown.java"});

    // Cancel in the editor's save question: no run.
    ui.editorNewFileAnswer = false;
    std::filesystem::remove(work("first.txt"));
    // The answer is 0 as for an unsupported type, but no message is raised: the two ids checked
    // below come from the later calls.
    EXPECT_EQ(generateForObject(nullptr, project.get()), 0);
    EXPECT_FALSE(std::filesystem::exists(work("first.txt")));

    // A type without drivers, and one without a definition.
    ui.editorIsOpen = false;
    ObjectInstance* main = project->findContainer("Windows", kExistingContainer)->at(0);
    EXPECT_EQ(generateForObject(nullptr, main), 0);
    main->setProperty("isA", YxCString("Unknown"));
    EXPECT_EQ(generateForObject(nullptr, main), 0);
    EXPECT_EQ(ui.ids(), (std::vector<unsigned>{116, 116}));
    EXPECT_EQ(ui.messages()[0].text, "Code generation is not supported for this object type");
    // Nothing clears this list between the four calls, so the single pair shows that only the
    // first call, the one that ran a driver, disabled the window and enabled it again.
    EXPECT_EQ(ui.windowsEnabled, (std::vector<bool>{false, true}));
}

TEST_F(GenerationRunTest, ACancelledRunDoesNotReloadTheEditor) {
    TypeFixture application;
    application.typeName = "Application";
    application.drivers = {"main.sdv"};
    ASSERT_EQ(readObjectDefinitions(objdefsText({application})), 1);
    // The driver is found and started but ends itself with $ABORT$, so the answer is 0 and the
    // reload that follows a successful run must not happen.
    driverLibraryPath = packLibrary(dir, {{"main.sdv", "$ABORT$\n"}});
    ui.editorIsOpen = true;
    EXPECT_EQ(generateForObject(nullptr, project.get()), 0);
    EXPECT_TRUE(ui.editorLoads.empty());
}

}  // namespace
