/*
 * Loads project files from disk and checks which failures end in a message box and which stay
 * silent. Each test writes its bytes to one scratch file, loads it, and then compares the returned
 * object with the messages the fixture's recorder has collected. The text unescaping is checked
 * separately, with plain strings and no file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/yxconvert.h"
#include "foundation/yxstring.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "testrun/project_loading.h"
#include "testrun/text_escapes.h"
#include "ui/messages/message_box_recorder.h"

namespace {

class ProjectLoading : public ::testing::Test {
protected:
    // The compare mode is program-wide, so the mode found here is kept and put back in TearDown;
    // tests that run later would otherwise inherit it.
    void SetUp() override { previous_ = setStringCompareMode(0); }
    void TearDown() override {
        std::remove(kFile);
        setStringCompareMode(previous_);
    }
    void write(const std::string& bytes) {
        // Binary mode keeps line ends as they are. The stream closes when the method returns, so
        // the file is complete before it is loaded.
        std::ofstream out(kFile, std::ios::binary);
        out << bytes;
    }
    static std::string projectBytes() {
        ObjectInstance project("Application");
        project.setProperty("MainWindow", "Main");
        return objectFileBytes(project);
    }

    static constexpr const char* kFile = "loading_test_project.apd";
    MessageBoxRecorder messages;

private:
    int previous_ = 1;
};

TEST_F(ProjectLoading, ReadsAProjectOfEitherTextVersion) {
    const std::string current = projectBytes();
    std::string older = current;
    // Without this check a missing version text would make replace throw. The new text has the
    // same length, so nothing behind it moves.
    ASSERT_NE(older.find("2.0P"), std::string::npos);
    older.replace(older.find("2.0P"), 4, "1.0P");
    for (const std::string& bytes : {current, older}) {
        write(bytes);
        std::unique_ptr<ObjectInstance> root(loadTestProject(kFile));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(toStdString(root->getProperty("MainWindow")), "Main");
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ProjectLoading, AMissingFileIsReportedAndAWrongHeaderIsNot) {
    std::unique_ptr<ObjectInstance> missing(loadTestProject("no such project.apd"));
    EXPECT_EQ(missing, nullptr);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].stringId, 108u);
    EXPECT_EQ(messages.messages()[0].text, "Unable to open file");
    // The recorder keeps adding to its list, so it is emptied here; the check at the end then
    // speaks only of the wrong headers.
    messages.messages().clear();

    for (const char* bytes : {"", "XOBJ", "garbage that is no object file"}) {
        write(bytes);
        std::unique_ptr<ObjectInstance> root(loadTestProject(kFile));
        EXPECT_EQ(root, nullptr) << bytes;
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ProjectLoading, ADamagedBodyIsReportedAndNothingOfItIsKept) {
    const std::string bytes = projectBytes();
    // The cut leaves the front of the file whole, so the header is accepted and the damage is met
    // only in the body, which is reported with 102.
    write(bytes.substr(0, bytes.size() / 2 + 12));
    std::unique_ptr<ObjectInstance> root(loadTestProject(kFile));
    EXPECT_EQ(root, nullptr);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].stringId, 102u);
}

// Before another character the backslash goes and the character stays, so \&File becomes &File; a
// backslash at the very end leaves nothing.
TEST(UnescapeText, ResolvesTheFourEscapesAndDropsOtherBackslashes) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"plain", "plain"}, {"a\\\\b", "a\\b"},   {"a\\nb", "a\nb"}, {"a\\rb", "a\rb"},
        {"a\\tb", "a\tb"},  {"\\&File", "&File"}, {"end\\", "end"},  {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unescapeText(c.text), c.expected) << c.text;
    }
}

}  // namespace
