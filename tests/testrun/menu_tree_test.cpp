/*
 * Turns a flat list of menu entries, with begin and end markers around each popup, into a tree and
 * checks what comes out. The helper makes the entries, one call builds the whole tree, and the
 * tests read ids, texts, flags and the window menu position from it. The id allocator is tested
 * apart from the tree, through the counter it keeps from call to call, so the order of those calls
 * matters.
 */
#include <gtest/gtest.h>

#include "testrun/menu_tree.h"

namespace {

MenuEntry entry(int type, const char* text = "", const char* accel = "") {
    MenuEntry e;
    e.type = type;
    e.text = text;
    e.accelText = accel;
    return e;
}

TEST(MenuTree, NestsPopupsAndNumbersEveryEntryByItsIndex) {
    MenuEntry open = entry(menuCommand, "Open", "Ctrl+O");
    open.checked = true;
    MenuEntry quit = entry(menuCommand, "Quit");
    quit.grayed = true;
    const MenuTree tree = buildMenuTree(
        {entry(menuBeginPopup, "&File"), open, entry(menuSeparator), quit, entry(menuEndPopup),
         entry(menuBeginPopup, "&Help"), entry(menuPlainCommand, "About"), entry(menuEndPopup)},
        2000);
    ASSERT_EQ(tree.bar.size(), 2u);
    // One id is counted for each entry of the list, end markers included, so eight entries give 8
    // although the tree holds fewer nodes.
    EXPECT_EQ(tree.idCount, 8);
    EXPECT_EQ(tree.windowMenuPosition, 1);
    const MenuNode& file = tree.bar[0];
    EXPECT_EQ(file.kind, MenuNode::popup);
    EXPECT_EQ(file.text, "&File");
    ASSERT_EQ(file.children.size(), 3u);
    EXPECT_EQ(file.children[0].text, "Open\tCtrl+O");
    // An id is the base plus the entry's index in the flat list: Open is entry 1 and gets 2000 +
    // 1, the separator takes 2002, and About is entry 6 and gets 2006.
    EXPECT_EQ(file.children[0].id, 2001);
    EXPECT_TRUE(file.children[0].checked);
    EXPECT_EQ(file.children[1].kind, MenuNode::separator);
    EXPECT_EQ(file.children[1].id, 2002);
    EXPECT_TRUE(file.children[2].grayed);
    ASSERT_EQ(tree.bar[1].children.size(), 1u);
    EXPECT_EQ(tree.bar[1].children[0].text, "About");
    EXPECT_EQ(tree.bar[1].children[0].id, 2006);
}

TEST(MenuTree, WindowMenuGoesBeforeTheExactHelpPopupElseLast) {
    struct Case {
        const char* name;
        std::vector<MenuEntry> entries;
        int position;
    } cases[] = {
        {"empty", {}, 0},
        {"no help",
         {entry(menuBeginPopup, "&File"), entry(menuEndPopup), entry(menuBeginPopup, "&Edit"),
          entry(menuEndPopup)},
         2},
        {"help in lower case counts as none",
         {entry(menuBeginPopup, "&File"), entry(menuEndPopup), entry(menuBeginPopup, "&help"),
          entry(menuEndPopup)},
         2},
        {"help first, later popups do not move it",
         {entry(menuBeginPopup, "&Help"), entry(menuEndPopup), entry(menuBeginPopup, "&File"),
          entry(menuEndPopup)},
         0},
        {"a nested help popup is no top-level one",
         {entry(menuBeginPopup, "&File"), entry(menuBeginPopup, "&Help"), entry(menuEndPopup),
          entry(menuEndPopup)},
         1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(buildMenuTree(c.entries, 2000).windowMenuPosition, c.position) << c.name;
    }
}

TEST(MenuTree, StrayEndMarkersAndMissingOnesKeepTheRestInPlace) {
    const MenuTree tree =
        buildMenuTree({entry(menuEndPopup), entry(menuBeginPopup, "&File"),
                       entry(menuBeginPopup, "&Recent"), entry(menuCommand, "One"),
                       entry(menuEndPopup), entry(menuCommand, "Two"), entry(9, "ignored")},
                      2100);
    ASSERT_EQ(tree.bar.size(), 1u);
    ASSERT_EQ(tree.bar[0].children.size(), 2u);
    // The stray end marker closes nothing but still takes index 0, so File is 1, Recent 2 and One
    // 3, which gives 2103.
    EXPECT_EQ(tree.bar[0].children[0].children[0].id, 2103);
    EXPECT_EQ(tree.bar[0].children[1].text, "Two");
    EXPECT_EQ(tree.bar[0].children[1].id, 2105);
    // The entry of type 9 adds no node, yet it is counted like the others.
    EXPECT_EQ(tree.idCount, 7);
}

TEST(MenuIdAllocator, HandsOutDistinctIdsThatStopBeforeTheControls) {
    MenuIdAllocator ids;
    EXPECT_EQ(ids.allocate(8), 2000);
    // A request for no ids answers the next free id and reserves nothing, so the block after it
    // starts at 2008 as well.
    EXPECT_EQ(ids.allocate(0), 2008);
    EXPECT_EQ(ids.allocate(990), 2008);
    // The block takes 2998 and 2999 and fills the range exactly; the next request fails with -1
    // and next() stays at 3000.
    EXPECT_EQ(ids.allocate(2), 2998);
    EXPECT_EQ(ids.allocate(1), -1);
    EXPECT_EQ(ids.next(), 3000);
    MenuIdAllocator other;
    // The range holds 1000 ids. A request that is too large reserves nothing, so the full 1000 can
    // still be had afterwards.
    EXPECT_EQ(other.allocate(1001), -1);
    EXPECT_EQ(other.allocate(1000), 2000);
}

}  // namespace
