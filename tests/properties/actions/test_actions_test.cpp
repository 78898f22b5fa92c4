// The test command line and the test actions: which project file is tested, how the line is
// built, and what a failed copy or start answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objects/object_instance.h"
#include "properties/actions/property_actions.h"
#include "properties/actions/test_command_line.h"
#include "ui/messages/message_box_recorder.h"

namespace {

// The two paths are in quotes in every case, even the empty path. The switch is quoted only when
// the name has a space, and then as a whole: "Two words" gives "-dTwo words" with the quote before
// the dash. An application test has neither switch nor name, so its line ends after the project
// path.
TEST(TestCommandLine, QuotesBothPathsAndPutsTheSwitchBesideTheName) {
    const struct {
        const char* home;
        const char* file;
        TestTarget target;
        const char* name;
        const char* line;
    } cases[] = {
        {"D:\\V", "D:\\P\\app.apd", TestTarget::Dialog, "About",
         "\"D:\\V\\qtryout.exe\" \"D:\\P\\app.apd\" -dAbout"},
        {"D:\\V", "D:\\P\\app.apd", TestTarget::Window, "Main",
         "\"D:\\V\\qtryout.exe\" \"D:\\P\\app.apd\" -wMain"},
        {"C:\\Program Files\\V", "C:\\My Projects\\app.apd", TestTarget::Application, "",
         "\"C:\\Program Files\\V\\qtryout.exe\" \"C:\\My Projects\\app.apd\""},
        {"C:\\V", "C:\\work dir\\qtryout.tmp", TestTarget::Window, "Main",
         "\"C:\\V\\qtryout.exe\" \"C:\\work dir\\qtryout.tmp\" -wMain"},
        {"C:\\V", "", TestTarget::Application, "", "\"C:\\V\\qtryout.exe\" \"\""},
        {"C:\\V", "a.apd", TestTarget::Dialog, "Two words",
         "\"C:\\V\\qtryout.exe\" \"a.apd\" \"-dTwo words\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(testCommandLine(c.home, c.file, c.target, c.name), c.line) << c.line;
    }
}

// Each path is longer than 400 characters, well past MAX_PATH, so a builder that went through a
// fixed path buffer would cut the line and fail this exact comparison.
TEST(TestCommandLine, HasNoLengthCap) {
    const std::string home = "C:\\" + std::string(400, 'h');
    const std::string file = "D:\\" + std::string(400, 'f') + ".apd";
    const std::string line = testCommandLine(home, file, TestTarget::Window, "Main");
    EXPECT_EQ(line, '"' + home + "\\qtryout.exe\" \"" + file + "\" -wMain");
}

// The shell as the test actions see it.
struct Shell {
    // When true, the actions have to test a freshly written copy and not the project's own file.
    bool modified = false;
    // The answer of saveTestCopy. The path is filled in either way.
    bool copyWritten = true;
    bool starts = true;
    std::string fileName = "D:\\P\\app.apd";
    // Has a space, so the expected lines also show that the copy's path is quoted.
    std::string workingDirectory = "C:\\Work Dir";
    int copies = 0;
    // The lines handed to runProgram, kept also when the start is made to fail.
    std::vector<std::string> started;
};
// Global because the seam lambdas capture nothing. SetUp assigns a new Shell, so no counts or
// lines carry over from one test to the next.
Shell shell;

class TestActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The setter returns the earlier mode, which TearDown needs to put the process-wide
        // setting back.
        previousMode_ = setStringCompareMode(0);
        shell = Shell();
        PropertyActionSeams seams;
        seams.projectModified = [] { return shell.modified; };
        seams.projectFileName = [] { return shell.fileName; };
        seams.homeDirectory = [] { return std::string("C:\\Program Files\\V"); };
        // Sets the path before it answers, also for a failed copy, because the error message names
        // the file that could not be written.
        seams.saveTestCopy = [](std::string& path) {
            ++shell.copies;
            path = shell.workingDirectory + "\\qtryout.tmp";
            return shell.copyWritten;
        };
        seams.runProgram = [](const std::string& line) {
            shell.started.push_back(line);
            return shell.starts;
        };
        previous_ = setPropertyActionSeams(seams);
    }
    void TearDown() override {
        setPropertyActionSeams(previous_);
        setStringCompareMode(previousMode_);
    }

    MessageBoxRecorder messages;

private:
    PropertyActionSeams previous_;
    int previousMode_ = 1;
};

// The caller owns the object. The tests put it into a unique_ptr at once.
ObjectInstance* newObject(const char* isA, const char* name) {
    auto* object = new ObjectInstance;
    object->setProperty("isA", isA);
    object->setProperty("Name", name);
    return object;
}

TEST_F(TestActionsTest, AnUnchangedProjectIsTestedFromItsOwnFile) {
    std::unique_ptr<ObjectInstance> about(newObject("Dialog", "About"));
    EXPECT_EQ(lookupPropertyAction("_DialogTest")(nullptr, about.get(), 0), 1);
    // Testing the whole application needs no object, so null is a valid argument here.
    EXPECT_EQ(testApplication(nullptr, nullptr, 0), 1);
    EXPECT_EQ(shell.copies, 0);
    EXPECT_EQ(shell.started, (std::vector<std::string>{
                                 "\"C:\\Program Files\\V\\qtryout.exe\" \"D:\\P\\app.apd\" -dAbout",
                                 "\"C:\\Program Files\\V\\qtryout.exe\" \"D:\\P\\app.apd\""}));
}

TEST_F(TestActionsTest, AChangedProjectIsCopiedAgainAtEveryTest) {
    shell.modified = true;
    std::unique_ptr<ObjectInstance> main(newObject("Window", "Main"));
    EXPECT_EQ(testWindowOrDialog(nullptr, main.get(), 0), 1);
    EXPECT_EQ(testApplication(nullptr, main.get(), 0), 1);
    // Two tests give two copies: while the project is modified, a copy written earlier is not used
    // again.
    EXPECT_EQ(shell.copies, 2);
    const std::string program = "\"C:\\Program Files\\V\\qtryout.exe\" ";
    EXPECT_EQ(shell.started,
              (std::vector<std::string>{program + "\"C:\\Work Dir\\qtryout.tmp\" -wMain",
                                        program + "\"C:\\Work Dir\\qtryout.tmp\""}));
}

// The row only selects the table entry to run. A Dialog object run through _WindowTest still gets
// -d, "window" in lower case counts as a window, and an object with an empty type is tested as a
// dialog.
TEST_F(TestActionsTest, TheTypeNotTheRowDecidesTheSwitch) {
    const struct {
        const char* isA;
        const char* row;
        const char* tail;
    } cases[] = {{"window", "_DialogTest", "-wX"},
                 {"Window", "_WindowTest", "-wX"},
                 {"Dialog", "_WindowTest", "-dX"},
                 {"", "_WindowTest", "-dX"}};
    for (const auto& c : cases) {
        shell.started.clear();
        std::unique_ptr<ObjectInstance> object(newObject(c.isA, "X"));
        EXPECT_EQ(lookupPropertyAction(c.row)(nullptr, object.get(), 0), 1) << c.isA;
        ASSERT_EQ(shell.started.size(), 1u);
        // The tail is the two characters of the switch plus the one-letter name. No closing quote
        // follows, since "X" has no space.
        EXPECT_EQ(shell.started[0].substr(shell.started[0].size() - 3), c.tail) << c.isA;
    }
}

TEST_F(TestActionsTest, AFailedCopyIsReportedAndNothingStarts) {
    shell.modified = true;
    shell.copyWritten = false;
    std::unique_ptr<ObjectInstance> main(newObject("Window", "Main"));
    EXPECT_EQ(testWindowOrDialog(nullptr, main.get(), 0), 0);
    EXPECT_EQ(testApplication(nullptr, nullptr, 0), 0);
    EXPECT_TRUE(shell.started.empty());
    // Both actions report their own failed copy, hence the same id twice.
    ASSERT_EQ(messages.ids(), (std::vector<unsigned>{124, 124}));
    EXPECT_EQ(messages.messages()[0].text, "Unable to open file C:\\Work Dir\\qtryout.tmp");
}

TEST_F(TestActionsTest, AFailedStartAnswersZero) {
    shell.starts = false;
    EXPECT_EQ(testApplication(nullptr, nullptr, 0), 0);
    // The start was tried once and not repeated. The failure shows only in the answer 0.
    EXPECT_EQ(shell.started.size(), 1u);
}

}  // namespace
