/*
 * Checks two conversions of event responses: a keyword into its numeric action code, and an entry
 * text into keyword, description and editor flag. The keyword tests compare eventActionCode with
 * literal codes and then with the rows of the responseKinds table, which ends at a null keyword.
 * The entry test runs parseResponseEntry on tab and dash separators under both accepted forms.
 */
#include <gtest/gtest.h>

#include "foundation/yxstring.h"
#include "properties/event_responses.h"

namespace {

TEST(EventActionCode, KeywordsGiveTheirCodesInAnyCaseAndUnknownOnesAreCustom) {
    struct Case {
        const char* keyword;
        int code;
    } cases[] = {
        {"", 0},
        {"(None)", 0},
        {"(none)", 0},
        {"Window", 11},
        {"WINDOW", 11},
        {"Dialog", 12},
        {"usercode", 3},
        {"InternalObject", 1},
        {"ExternalObject", 2},
        {"OpenFileDlg", 4},
        {"SaveFileDlg", 5},
        {"PrintFileDlg", 6},
        {"ChooseColorDlg", 8},
        {"ChooseFontDlg", 9},
        {"SourceCode", 10},
        {"PopupMenu", 13},
        {"AppExit", 14},
        {"Windows", 14},
        {"Win", 14},
    };
    // A keyword has to match as a whole: "Windows" and "Win" give 14, not the 11 of "Window".
    for (const Case& c : cases) {
        EXPECT_EQ(eventActionCode(c.keyword), c.code) << c.keyword;
    }
}

TEST(EventActionCode, IgnoresCaseAlsoWhenTheProgramComparesExactly) {
    // The mode is process-wide, so the earlier one is put back for the tests that follow.
    const int previous = setStringCompareMode(1);
    EXPECT_EQ(eventActionCode("window"), 11);
    setStringCompareMode(previous);
}

TEST(EventActionCode, NoKeywordGivesSevenAndTheTableEndsWithTheCustomRow) {
    int rows = 0;
    for (const ResponseKind* row = responseKinds; row->keyword; ++row, ++rows) {
        EXPECT_NE(row->code, 7) << row->keyword;
        EXPECT_EQ(eventActionCode(row->keyword), row->code) << row->keyword;
    }
    EXPECT_EQ(rows, 13);
    // After the loop, rows is the index of the row with the null keyword, which holds the custom
    // code.
    EXPECT_EQ(responseKinds[rows].code, responseCustom);
}

TEST(ResponseEntry, TabAndDashFormsGiveKeywordDescriptionAndEditorFlag) {
    struct Case {
        const char* entry;
        ResponseEntryForms forms;
        bool offered;
        const char* keyword;
        const char* description;
        bool editor;
    } cases[] = {
        {"Window - Display Window Y", ResponseEntryForms::tabOrDash, true, "Window",
         "Display Window ", true},
        {"Window\tDisplay Window\tN", ResponseEntryForms::tabOrDash, true, "Window",
         "Display Window", false},
        {"Window - Display Window y", ResponseEntryForms::dashOnly, true, "Window",
         "Display Window ", false},
        // The Object Manager reads the dash form only, also in an entry with a tab.
        {"Window\tDisplay - Window N", ResponseEntryForms::dashOnly, true, "Window\tDisplay",
         "Window ", false},
        {"Window\tDisplay Window\tN", ResponseEntryForms::dashOnly, false, "", "", false},
        {"Window", ResponseEntryForms::tabOrDash, false, "", "", false},
        // Entries that end at or just after their separator have no description.
        {"Window\t", ResponseEntryForms::tabOrDash, true, "Window", "", false},
        {"Window\tY", ResponseEntryForms::tabOrDash, true, "Window", "", true},
        {"Window - ", ResponseEntryForms::tabOrDash, true, "Window", "", false},
        {"Window - Y", ResponseEntryForms::tabOrDash, true, "Window", "", true},
    };
    for (const Case& c : cases) {
        // "Window - Display Window Y" splits at " - ", and the final Y becomes the flag, which
        // leaves "Display Window " with its trailing space. In the tab form the tab before the
        // flag goes too. A lower-case y is cut off like a flag but does not set hasEditor.
        const ResponseEntry entry = parseResponseEntry(c.entry, c.forms);
        EXPECT_EQ(entry.offered, c.offered) << c.entry;
        EXPECT_EQ(entry.keyword, c.keyword) << c.entry;
        EXPECT_EQ(entry.description, c.description) << c.entry;
        EXPECT_EQ(entry.hasEditor, c.editor) << c.entry;
    }
}

}  // namespace
