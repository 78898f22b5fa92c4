/*
 * Checks the lookup from names to codes and bits, for control kinds and for window styles. Each
 * test walks a table, either the program's own or one of expected values, and looks up what it
 * finds there. The style lookups need a StyleTable that has been filled first. The fixture sets
 * the program-wide compare mode around each test and puts the old one back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/yxstring.h"
#include "testrun/live_vocabulary.h"

namespace {

// The test-run program compares names ignoring case; each test runs under that mode.
class IgnoringCase : public ::testing::Test {
protected:
    void SetUp() override { previous_ = setStringCompareMode(0); }
    void TearDown() override { setStringCompareMode(previous_); }

private:
    int previous_ = 1;
};

using ControlKinds = IgnoringCase;
using LiveStyles = IgnoringCase;

TEST_F(ControlKinds, EveryTypeNameGivesItsCodeInAnySpelling) {
    // The live controls are the first 19 kinds of the shared table; the others build nothing.
    for (int kind = 0; kind < kControlKindCount; ++kind) {
        // The row number must equal the kind, so the table can be indexed by a kind as well as
        // searched by name.
        EXPECT_EQ(controlKindNames[kind].kind, kind);
        EXPECT_EQ(liveControlKindOf(controlKindNames[kind].name), kind < 19 ? kind : -1)
            << controlKindNames[kind].name;
    }
    EXPECT_EQ(liveControlKindOf("edit"), kindEdit);
    EXPECT_EQ(liveControlKindOf("QBITMAPBUTTON"), kindBitmapButton);
    EXPECT_EQ(liveControlKindOf("Table"), -1);
    EXPECT_EQ(liveControlKindOf("Window"), -1);
    EXPECT_EQ(liveControlKindOf(""), -1);
}

TEST_F(LiveStyles, HoldsEachOf145NamesOnce) {
    std::set<std::string> names;
    for (const StyleName& row : liveStyleNames) {
        ASSERT_NE(row.name, nullptr);
        // The set keeps a repeated name only once, so its size is the number of different names.
        names.insert(row.name);
    }
    EXPECT_EQ(names.size(), 145u);
    StyleTable table;
    buildStyleTable(table);
    EXPECT_EQ(table.count(), 145u);
}

TEST_F(LiveStyles, StyleTextsGiveTheirBits) {
    StyleTable table;
    buildStyleTable(table);
    // Numbers are read as in C: 010 is octal and gives 8, and 0x10 combined with ES_CENTER, which
    // is 1, gives 0x11. Parts joined by a bar are combined, and ES_READONLY and the WS_EX_ name
    // add no bits.
    struct Case {
        const char* text;
        uint32_t bits;
    } cases[] = {
        {"WS_CHILD|WS_VISIBLE", 0x50000000},
        {"qSTDFRAME", 0xCF0000},
        {"WS_OVERLAPPEDWINDOW", 0xCF0000},
        {"WS_MINIMIZEBOX", 0x20000},
        {"WS_GROUP", 0x20000},
        {"WS_MAXIMIZEBOX|WS_TABSTOP", 0x10000},
        {"010", 8},
        {"0x10|ES_CENTER", 0x11},
        {"ES_READONLY", 0},
        {"ws_child|Ws_Visible", 0x50000000},
        {"WS_EX_DLGMODALFRAME", 0},
        {"WS_EX_DLGMODALFRAME|WS_POPUP", 0x80000000},
        {"LBS_STANDARD", 0x00A00003},
        {"QBB_OFFON|QBB_FULL|QBB_TOP", 0x4430},
        {"QTXT3D_RAISEDHEAVY|QTXT3D_RIGHT", 0x1940},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(styleBitsFromText(c.text, table), c.bits) << c.text;
    }
}

}  // namespace
