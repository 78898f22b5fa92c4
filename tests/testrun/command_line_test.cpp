/*
 * Checks how the test runner reads its command line and recognises the designer's temporary
 * project file. The line is cut into tokens at blanks outside quotes; the first is the project
 * file and the second a two-character switch followed by an object name.
 */
#include <gtest/gtest.h>

#include "testrun/command_line.h"

namespace {

// The first two characters of the second token are dropped whatever they are, and only "-w"
// selects a window, so "xxAbout" names the dialog "About". An object opens only with exactly two
// tokens and a name that is not empty. In the unquoted path the second token is
// "Projects\\app.apd", which loses "Pr" and leaves "ojects\\app.apd".
TEST(TestCommandLine, ReadsTheProjectFileAndTheNamedWindowOrDialog) {
    struct Case {
        const char* line;
        const char* projectFile;
        const char* name;
        bool window;
        int tokens;
        bool opens;
    } cases[] = {
        {"app.apd -wMain", "app.apd", "Main", true, 2, true},
        {"app.apd -dAbout", "app.apd", "About", false, 2, true},
        {"app.apd xxAbout", "app.apd", "About", false, 2, true},
        // The switch is case-sensitive: an upper-case W names a dialog.
        {"app.apd -WMain", "app.apd", "Main", false, 2, true},
        {"app.apd -w", "app.apd", "", false, 2, false},
        {"app.apd ab", "app.apd", "", false, 2, false},
        {"app.apd -wMain extra", "app.apd", "Main", true, 3, false},
        {"app.apd", "app.apd", "", false, 1, false},
        {"", "", "", false, 0, false},
        {"  \t ", "", "", false, 0, false},
        {"\tapp.apd \t -wMain  ", "app.apd", "Main", true, 2, true},
        // Quoted tokens hold blanks; the quotes are no part of them.
        {"\"C:\\My Projects\\app.apd\" -wMain", "C:\\My Projects\\app.apd", "Main", true, 2, true},
        {"\"C:\\My Projects\\app.apd\"", "C:\\My Projects\\app.apd", "", false, 1, false},
        {"C:\\My\" \"Projects\\app.apd -d\"About Box\"", "C:\\My Projects\\app.apd", "About Box",
         false, 2, true},
        // Unquoted, a blank in the path splits it, as it always did.
        {"C:\\My Projects\\app.apd -wMain", "C:\\My", "ojects\\app.apd", false, 3, false},
        {"\"unterminated path.apd", "unterminated path.apd", "", false, 1, false},
    };
    for (const Case& c : cases) {
        const TestCommandLine line = parseTestCommandLine(c.line);
        EXPECT_EQ(line.projectFile, c.projectFile) << c.line;
        EXPECT_EQ(line.objectName, c.name) << c.line;
        EXPECT_EQ(line.window, c.window) << c.line;
        EXPECT_EQ(line.tokenCount, c.tokens) << c.line;
        EXPECT_EQ(line.opensNamedObject(), c.opens) << c.line;
    }
}

// The base name starts after the last slash, backslash or drive colon and must match completely,
// case included. A directory of that name does not count.
TEST(TemporaryProjectFile, OnlyABaseNameOfExactlyQtryoutTmpIsTheDesignersCopy) {
    struct Case {
        const char* path;
        bool temporary;
    } cases[] = {
        {"qtryout.tmp", true},
        {"C:\\work\\qtryout.tmp", true},
        {"/home/user/qtryout.tmp", true},
        {"C:qtryout.tmp", true},
        {"a.qtryout.tmp.apd", false},
        {"C:\\work\\a.qtryout.tmp.apd", false},
        {"C:\\qtryout.tmp\\app.apd", false},
        {"QTRYOUT.TMP", false},
        {"qtryout.tmpx", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isTemporaryProjectFile(c.path), c.temporary) << c.path;
    }
}

}  // namespace
