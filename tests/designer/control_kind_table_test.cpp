// The designer's control kinds by type name and by palette command.
#include <gtest/gtest.h>

#include <string>

#include "designer/canvas/control_kind_table.h"
#include "foundation/yxstring.h"

// Drives both lookups of the kind table, from a type name to its code and from a palette command
// to a type name with its code, where -1 stands for no kind. Names are compared as a whole and
// follow the global compare mode, so a test that changes the mode has to put it back for the tests
// after it.
TEST(ControlKindTable, TypeNamesGiveTheirCodesInTheProgramWideCaseMode) {
    struct Case {
        int exact;
        const char* name;
        int code;
    } cases[] = {
        {0, "Edit", 0},           {0, "qBitmapButton", 18},  {0, "ImageLoop", 34},
        {0, "UserControl", 27},   {0, "Dialog", 29},         {0, "edit", 0},
        {0, "QBITMAPBUTTON", 18}, {0, "statusline", 25},     {1, "edit", -1},
        {1, "Edit", 0},           {0, "Edits", -1},          {0, "", -1},
        {0, "EndPopupMenuItem", -1},
    };
    // The mode outlives this test. The checks below are EXPECTs, which carry on after a failure,
    // so the restoring call at the end is still reached.
    const int saved = stringCompareExact;
    for (const Case& c : cases) {
        // Mode 0 ignores case and 1 does not: "edit" gives 0 in the first and -1 in the second.
        setStringCompareMode(c.exact);
        EXPECT_EQ(c.code, controlKindOf(c.name)) << c.name << " exact " << c.exact;
    }
    EXPECT_EQ(-1, controlKindOf(nullptr));
    setStringCompareMode(saved);
}

TEST(ControlKindTable, PaletteCommandsPlaceTheirTypesAndOthersPlaceNothing) {
    struct Case {
        int command;
        const char* type;
        int code;
    } cases[] = {
        {301, "Static", 1},       {302, "Edit", 0},          {308, "GroupBox", 7},
        {313, "StaticIcon", 12},  {315, "ImageLoop", 34},    {321, "qBitmapButton", 18},
        {324, "Menu", 26},        {325, "UserControl", 27},  {329, "qGroupBox3d", 15},
        {300, nullptr, -1},       {330, nullptr, -1},        {0, nullptr, -1},
    };
    for (const Case& c : cases) {
        PaletteKind kind;
        const bool found = paletteKindOf(c.command, kind);
        EXPECT_EQ(c.type != nullptr, found) << c.command;
        // Checked for refused commands too: 300 and 330, just outside the placed 301 and 329, must
        // leave -1 as the code.
        EXPECT_EQ(c.code, kind.kindCode) << c.command;
        if (c.type) {
            // The std::string makes this a comparison of the text and not of two pointers.
            EXPECT_EQ(std::string(c.type), kind.typeName) << c.command;
        }
    }
    // Every command of the range places a kind of its own.
    for (int command = kFirstPaletteCommand; command <= kLastPaletteCommand; ++command) {
        PaletteKind kind;
        // ASSERT ends the test here, as the comparisons below mean nothing without a kind.
        ASSERT_TRUE(paletteKindOf(command, kind)) << command;
        // Looking only at earlier commands compares each pair once.
        for (int other = kFirstPaletteCommand; other < command; ++other) {
            PaletteKind earlier;
            paletteKindOf(other, earlier);
            EXPECT_NE(earlier.kindCode, kind.kindCode) << command << " and " << other;
        }
    }
}
