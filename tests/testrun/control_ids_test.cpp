/*
 * Checks how dialog controls get their command ids and how radio buttons, listed by id, are
 * divided into ranges.
 */
#include <gtest/gtest.h>

#include "testrun/control_ids.h"

namespace {

// Names match whole and ignoring case, so "IDOKAY" falls back to 3000 plus the index, here 3004.
// Numbers are read from leading digits, so " 17abc" gives 17, and count only from 1 to 65535.
TEST(ControlCommandId, NamedAndNumberedIdsWinOverTheIndex) {
    struct Case {
        const char* id;
        int index;
        int expected;
    } cases[] = {
        {"", 0, 3000},
        {"", 1, 3001},
        {"", 2, 3002},
        {"IDOK", 4, 1},
        {"idcancel", 4, 2},
        {"IdYes", 4, 6},
        {"IDNO", 4, 7},
        {"17", 4, 17},
        {" 17abc", 4, 17},
        {"0", 4, 3004},
        {"-5", 4, 3004},
        {"abc", 4, 3004},
        {"IDOKAY", 4, 3004},
        // A number beyond the command word would reach another control's id.
        {"65536", 4, 3004},
        {"99999999999999999999", 4, 3004},
        {"65535", 4, 65535},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(controlCommandId(c.id, c.index), c.expected) << c.id;
    }
}

// A marked button begins a new group, and each range holds the first and last id. A single button
// closed by a later mark still gets a range, {3000, 3000}, but a single one at the end gets none.
// A mark on the first button changes nothing.
TEST(RadioGroups, GroupStartsCloseTheOpenGroupAndALastSingleButtonGetsNone) {
    using Groups = std::vector<RadioGroupRange>;
    struct Case {
        const char* name;
        std::vector<RadioButtonEntry> buttons;
        Groups groups;
    } cases[] = {
        {"none", {}, {}},
        {"one button", {{3000, false}}, {}},
        {"one group", {{3000, false}, {3001, false}, {3002, false}}, {{3000, 3002}}},
        {"second begins a group",
         {{3000, false}, {3001, true}, {3002, false}},
         {{3000, 3000}, {3001, 3002}}},
        {"last alone", {{3000, false}, {3001, false}, {3002, true}}, {{3000, 3001}}},
        {"first also marked", {{3000, true}, {3001, false}}, {{3000, 3001}}},
        {"named ids", {{1, false}, {17, false}}, {{1, 17}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(radioGroupsOf(c.buttons), c.groups) << c.name;
    }
}

}  // namespace
