/*
 * Checks the table of editors at three points: turning a stored type into a row, turning a row
 * into the state of the command field, and filling a row's template with a file and a line number.
 * Input that names no row falls back to row 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/core/command_templates.h"
#include "shell/core/editor_table.h"

namespace {

TEST(EditorTable, StoredTypesSelectTheirRows) {
    struct Case {
        const char* stored;
        // Only "0" to "7" name a row. One past the end, a sign, a letter, a trailing character, a
        // leading space and a number too large all give row 0.
        unsigned row;
    } cases[] = {
        {"", 0},   {"0", 0}, {"1", 1},  {"7", 7},  {"8", 0},
        {"-1", 0}, {"x", 0}, {"1x", 0}, {" 1", 0}, {"99999999999999", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editorTypeIndex(c.stored), c.row) << c.stored;
    }
    EXPECT_EQ(editorChoiceCount(), 8u);
    EXPECT_STREQ(editorTable[7].name, "Custom");
}

TEST(EditorTable, ChoosingARowFillsAndEnablesTheCommandLine) {
    struct Case {
        unsigned row;
        const char* commandTemplate;
        bool enabled;
    } cases[] = {
        {0, "", false},
        {1, "cw.exe %f -g%l", true},
        {2, "b.pif -m\"goto_line %l\" %f", true},
        {6, "vi +%l %f", true},
        {7, "", true},
        {8, "", false},
    };
    for (const Case& c : cases) {
        const EditorFieldState field = editorFieldFor(c.row);
        EXPECT_STREQ(field.commandTemplate, c.commandTemplate) << c.row;
        EXPECT_EQ(field.enabled, c.enabled) << c.row;
    }
}

TEST(EditorTable, EveryTemplateTakesTheQuotedFileAndTheLine) {
    for (unsigned row = 0; row < editorChoiceCount(); ++row) {
        const std::string line = editorCommandLine(editorTable[row].commandTemplate, "A.java", 3);
        const std::string commandTemplate = editorTable[row].commandTemplate;
        if (commandTemplate.empty()) {
            EXPECT_TRUE(line.empty());
            continue;
        }
        EXPECT_NE(line.find("\"A.java\""), std::string::npos) << line;
        EXPECT_NE(line.find('3'), std::string::npos) << line;
        // A percent sign left over would mean a placeholder was not replaced.
        EXPECT_EQ(line.find('%'), std::string::npos) << line;
    }
}

}  // namespace
