/*
 * Checks the two lists the shell turns into menu items: recently opened files, with command ids
 * from 578, and tools, with ids from 700 to 800. Each list is tested in both directions, from
 * entries to menu items and from a command id back to the path or command. The fixture switches
 * string comparison to ignore case for each test and restores the earlier mode afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/yxstring.h"
#include "shell/core/recent_files.h"
#include "shell/core/tools_list.h"

namespace {

using Strings = std::vector<std::string>;

class ShellMenus : public ::testing::Test {
protected:
    // The comparison mode is shared by the whole process; the setter returns the old value, which
    // is kept for the tear-down.
    void SetUp() override { previousMode_ = setStringCompareMode(0); }
    void TearDown() override { setStringCompareMode(previousMode_); }

private:
    int previousMode_ = 1;
};

// Paths are added in the given order, so the last one is the newest and comes first in the menu.
RecentFiles opened(const Strings& paths) {
    RecentFiles files;
    for (const std::string& path : paths) {
        files.add(path);
    }
    return files;
}

TEST_F(ShellMenus, FiveOpenedFilesStoreTheNewestFourAndComeBackInTheSameMenu) {
    const RecentFiles before = opened({"a", "b", "c", "d", "e"});
    EXPECT_EQ(before.storedValues(), (Strings{"b", "c", "d", "e"}));

    RecentFiles after;
    // The empty value is skipped and takes no place, so four files remain and give the same menu
    // as the list that was never stored. The ids run from 578 for the newest, "e", to 581 for "b";
    // ids on either side give null.
    after.loadStored({"b", "", "c", "d", "e"});
    const std::vector<ShellMenuItem> expected = {
        {578, "&1 e"}, {579, "&2 d"}, {580, "&3 c"}, {581, "&4 b"}};
    EXPECT_EQ(before.menuItems(), expected);
    EXPECT_EQ(after.menuItems(), expected);
    EXPECT_EQ(*after.pathForCommand(578), "e");
    EXPECT_EQ(*after.pathForCommand(581), "b");
    EXPECT_EQ(after.pathForCommand(582), nullptr);
    EXPECT_EQ(after.pathForCommand(577), nullptr);
}

// A path equal to the newest entry is not added again, but an older duplicate stays: "a", "b", "a"
// keeps all three. For "a", "A" the first spelling remains.
TEST_F(ShellMenus, OnlyTheNewestEntryIsComparedBeforeAppending) {
    struct Case {
        Strings opened;
        Strings entries;
    } cases[] = {
        {{"a", "b", "a"}, {"a", "b", "a"}},
        {{"a", "A"}, {"a"}},  // compared ignoring case
        {{"a", "a", "a"}, {"a"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(opened(c.opened).entries(), c.entries);
    }
    EXPECT_TRUE(opened({}).menuItems().empty());
    EXPECT_EQ(opened({"a"}).pathForCommand(579), nullptr);
}

// A single ampersand in a menu text marks the access key, so the path's own is doubled.
TEST_F(ShellMenus, APathWithAnAmpersandIsShownAsWritten) {
    EXPECT_EQ(opened({"c:\\R&D\\p.apd"}).menuItems(),
              (std::vector<ShellMenuItem>{{578, "&1 c:\\R&&D\\p.apd"}}));
}

// The id is 700 plus the index in the list. "broken" has no separator and shows no item, yet it
// still uses up 701, so the entries after it keep 702 and 703.
TEST_F(ShellMenus, ToolsMenuKeepsTheIdsOfThePlacesInTheList) {
    const Strings tools = {"Notepad - notepad.exe", "broken", "&Grep - grep -n %s", "Two - a - b"};
    EXPECT_EQ(toolMenuItems(tools),
              (std::vector<ShellMenuItem>{{700, "Notepad"}, {702, "&Grep"}, {703, "Two"}}));
    struct Case {
        unsigned id;
        const char* command;  // null: no tool
    } cases[] = {
        {700, "notepad.exe"}, {701, nullptr}, {702, "grep -n %s"},
        {703, "a - b"},       {704, nullptr}, {699, nullptr},
    };
    for (const Case& c : cases) {
        const auto command = toolCommandTemplate(tools, c.id);
        if (c.command) {
            ASSERT_TRUE(command.has_value()) << c.id;
            EXPECT_EQ(*command, c.command);
        } else {
            EXPECT_FALSE(command.has_value()) << c.id;
        }
    }
}

// Ids 700 to 800 make 101 items out of 150 tools. Id 801 gives no command although the list has an
// entry at index 101.
TEST_F(ShellMenus, ToolIdsEndAt800) {
    Strings tools(150, "T - t");
    const auto items = toolMenuItems(tools);
    ASSERT_EQ(items.size(), 101u);
    EXPECT_EQ(items.back().id, 800u);
    EXPECT_FALSE(toolCommandTemplate(tools, 801).has_value());
}

// The text is split at the first " - ", blanks included. A command may therefore contain the
// separator but a menu text may not: "A - B" joined with "c" would read back as "A" and "B - c". A
// refused pair leaves the joined text empty.
TEST_F(ShellMenus, ToolTextsSplitAndJoin) {
    const ToolParts parts = splitToolText("Editor - notepad.exe - x");
    EXPECT_EQ(parts.menuText, "Editor");
    EXPECT_EQ(parts.command, "notepad.exe - x");
    const ToolParts none = splitToolText("Editor-notepad.exe");
    EXPECT_TRUE(none.menuText.empty() && none.command.empty());

    struct Case {
        const char* menuText;
        const char* command;
        ToolTextCheck check;
        const char* joined;
    } cases[] = {
        {"Notepad", "notepad.exe", ToolTextCheck::Accepted, "Notepad - notepad.exe"},
        {"Run", "a - b", ToolTextCheck::Accepted, "Run - a - b"},
        {"", "notepad.exe", ToolTextCheck::MenuTextEmpty, ""},
        {"", "", ToolTextCheck::MenuTextEmpty, ""},
        {"Notepad", "", ToolTextCheck::CommandEmpty, ""},
        {"A - B", "c", ToolTextCheck::MenuTextHoldsSeparator, ""},
        {"A-B", "c", ToolTextCheck::Accepted, "A-B - c"},
    };
    for (const Case& c : cases) {
        std::string joined;
        EXPECT_EQ(joinToolText(c.menuText, c.command, joined), c.check) << c.menuText;
        EXPECT_EQ(joined, c.joined) << c.menuText;
        if (c.check == ToolTextCheck::Accepted) {
            const ToolParts back = splitToolText(joined);
            EXPECT_EQ(back.menuText, c.menuText);
            EXPECT_EQ(back.command, c.command);
        }
    }
}

}  // namespace
