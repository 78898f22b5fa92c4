// Menus: items, popups, and the handlers registered on them.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "qarvo/menus/qarvo_accel_table.h"
#include "qarvo/menus/qarvo_menu.h"

namespace {

// The first two fields are lParam and wParam. The id goes into the low word of wParam, and the
// high word of 0 is what a menu choice sends.
QarvoEvent commandEvent(int id) {
    return QarvoEvent{0, MAKEWPARAM(id, 0), WM_COMMAND, nullptr};
}

struct Receiver {
    std::vector<int> ids;
    // What the handler returns: nonzero reports the command as handled, 0 lets it count as
    // unhandled even though the handler ran.
    int answer = 1;
    int onCommand(QarvoEvent& e) {
        ids.push_back(LOWORD(e.wParam));
        return answer;
    }
};

TEST(Menu, ItemsArePlacedGreyedCheckedAndRemoved) {
    // Without arguments the wrapper makes a popup; the constructor that takes a window, used in
    // the later tests, makes a bar.
    QarvoMenu popup;
    ASSERT_NE(popup.handle(), nullptr);
    EXPECT_FALSE(popup.isBar());
    popup.appendItem(10, "&Open", 0);
    popup.appendItem(-1, "", MF_SEPARATOR);
    popup.appendItem(11, "Checked", MF_CHECKED);
    popup.appendItem(12, "Greyed", MF_GRAYED);
    EXPECT_EQ(popup.itemCount(), 4);
    // The separator is looked up by its position, 1, as it has no command id of its own to search
    // for.
    EXPECT_TRUE(GetMenuState(popup.handle(), 1, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_TRUE(GetMenuState(popup.handle(), 11, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(GetMenuState(popup.handle(), 12, MF_BYCOMMAND) & MF_GRAYED);

    // The second argument switches greying on with 1 and off with 0; checkItem below works the
    // same way.
    popup.disableItem(10, 1);
    EXPECT_TRUE(GetMenuState(popup.handle(), 10, MF_BYCOMMAND) & MF_GRAYED);
    popup.disableItem(10, 0);
    EXPECT_FALSE(GetMenuState(popup.handle(), 10, MF_BYCOMMAND) & MF_GRAYED);
    popup.checkItem(11, 0);
    EXPECT_FALSE(GetMenuState(popup.handle(), 11, MF_BYCOMMAND) & MF_CHECKED);
    popup.checkItem(10, 1);
    EXPECT_TRUE(GetMenuState(popup.handle(), 10, MF_BYCOMMAND) & MF_CHECKED);

    EXPECT_TRUE(popup.removeItem(12));
    // GetMenuState answers -1, all bits set, for an item that does not exist, so this shows the
    // item is gone and not merely greyed.
    EXPECT_EQ(GetMenuState(popup.handle(), 12, MF_BYCOMMAND), 0xFFFFFFFFu);
    EXPECT_FALSE(popup.removeItem(12));
    EXPECT_EQ(popup.itemCount(), 3);
}

TEST(Menu, APopupPutInAMenuOutlivesItsWrapper) {
    // The cast picks the constructor that takes a window. It makes a bar even when there is no
    // window to put it on.
    QarvoMenu bar(static_cast<QarvoWindow*>(nullptr));
    EXPECT_TRUE(bar.isBar());
    QarvoMenu* file = new QarvoMenu();
    file->appendItem(589, "&New", 0);
    ASSERT_TRUE(bar.appendPopup(file, "&File"));
    QarvoMenu* tools = new QarvoMenu();
    tools->appendItem(700, "Tool1", 0);
    ASSERT_TRUE(bar.appendPopup(tools, "&Tools"));
    EXPECT_TRUE(file->isAttached());
    EXPECT_FALSE(bar.appendPopup(file, "again"));  // one menu holds a popup only once
    delete tools;  // the wrapper goes; the system menu belongs to the bar
    // A search by command also looks into submenus, so finding 700 through the bar proves that the
    // Tools popup survived its wrapper. State 0 is a plain, enabled, unchecked item.
    EXPECT_EQ(GetMenuState(bar.handle(), 700, MF_BYCOMMAND), 0u);

    // Rebuilding the File menu: remove the popup at 0, insert a new one there.
    HMENU oldFile = file->handle();
    delete file;
    ASSERT_TRUE(bar.removePopup(0));
    EXPECT_FALSE(IsMenu(oldFile));  // the removed popup is destroyed with its removal
    QarvoMenu* rebuilt = new QarvoMenu();
    rebuilt->appendItem(589, "&New", 0);
    rebuilt->appendItem(578, "1 recent.prj", 0);
    // Inserting at 0 puts the new popup before Tools again. As with the others, its wrapper may be
    // deleted once the bar holds the popup.
    ASSERT_TRUE(bar.insertPopup(0, rebuilt, "&File"));
    HMENU rebuiltHandle = rebuilt->handle();
    delete rebuilt;
    EXPECT_TRUE(IsMenu(rebuiltHandle));
    EXPECT_EQ(GetSubMenu(bar.handle(), 0), rebuiltHandle);
    EXPECT_EQ(GetMenuItemCount(rebuiltHandle), 2);
    char text[32] = {};
    GetMenuStringA(bar.handle(), 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&File");
    // A position past the end is refused with false.
    EXPECT_FALSE(bar.removePopup(7));
}

TEST(Menu, CommandHandlersTakeTheirIdsAndAllMatchingOnesRun) {
    QarvoMenu bar(static_cast<QarvoWindow*>(nullptr));
    Receiver range, single, other;
    // Both ends of the range belong to it, so 578 and 581 are taken while 577 and 582 are not.
    // Leaving out the last id, as below, registers a single command.
    bar.setCommandHandler(&range, &Receiver::onCommand, 578, 581);
    bar.setCommandHandler(&single, &Receiver::onCommand, 580);
    bar.setCommandHandler(&other, &Receiver::onCommand, 600);
    other.answer = 0;
    // 580 falls in the range and also matches the single handler, and both must run: an answer of
    // 1 from the first does not stop the second.
    for (int id : {577, 578, 580, 581, 582, 600}) {
        QarvoEvent e = commandEvent(id);
        LRESULT handled = bar.dispatchCommand(e);
        EXPECT_EQ(handled != 0, id >= 578 && id <= 581) << id;
    }
    EXPECT_EQ(range.ids, (std::vector<int>{578, 580, 581}));
    EXPECT_EQ(single.ids, (std::vector<int>{580}));
    EXPECT_EQ(other.ids, (std::vector<int>{600}));  // ran, answered 0: not handled
    EXPECT_TRUE(bar.handlesCommand(579));
    EXPECT_FALSE(bar.handlesCommand(582));
    // The id would match the range, but only WM_COMMAND is dispatched as a command.
    QarvoEvent notCommand = {0, MAKEWPARAM(578, 0), WM_SYSCOMMAND, nullptr};
    EXPECT_EQ(bar.dispatchCommand(notCommand), 0);
    // Handlers are removed by their receiver. Only the range covered 579, so nothing is left to
    // answer it.
    bar.removeHandlers(&range);
    QarvoEvent e = commandEvent(579);
    EXPECT_EQ(bar.dispatchCommand(e), 0);
}

// A handler that removes handlers (its own and a later one) or deletes the menu while it runs.
struct Meddler {
    QarvoMenu* menu = nullptr;
    Receiver* victim = nullptr;
    int calls = 0;
    bool deleteMenu = false;
    int onCommand(QarvoEvent&) {
        ++calls;
        // The menu is gone after the delete, so the handler returns at once without touching it.
        // The Meddler itself lives on the test's stack and stays valid.
        if (deleteMenu) {
            delete menu;
            return 1;
        }
        // Takes out the very entry that is running, then one the dispatch has not reached. The
        // dispatch must therefore not rely on its list staying the same across a call.
        menu->removeHandlers(this);
        menu->removeHandlers(victim);
        return 1;
    }
};

TEST(Menu, HandlersMayRemoveHandlersOrDeleteTheMenuWhileRunning) {
    QarvoMenu bar(static_cast<QarvoWindow*>(nullptr));
    Meddler meddler;
    Receiver victim;
    meddler.menu = &bar;
    meddler.victim = &victim;
    bar.setCommandHandler(&meddler, &Meddler::onCommand, 600);
    bar.setCommandHandler(&victim, &Receiver::onCommand, 600);
    QarvoEvent e = commandEvent(600);
    EXPECT_NE(bar.dispatchCommand(e), 0);
    EXPECT_EQ(meddler.calls, 1);
    EXPECT_TRUE(victim.ids.empty());  // removed before its turn: not called
    // Both entries for 600 are gone by now, so the same event finds no handler.
    EXPECT_EQ(bar.dispatchCommand(e), 0);

    // Made with new because the handler deletes it; the test must not delete or use it after the
    // dispatch.
    QarvoMenu* doomed = new QarvoMenu(static_cast<QarvoWindow*>(nullptr));
    Meddler killer;
    killer.menu = doomed;
    killer.deleteMenu = true;
    Receiver after;
    doomed->setCommandHandler(&killer, &Meddler::onCommand, 601);
    doomed->setCommandHandler(&after, &Receiver::onCommand, 601);
    QarvoEvent e2 = commandEvent(601);
    // The handler's answer has to come back although the menu was destroyed during the call, and
    // the second handler, registered after it, must not run.
    EXPECT_NE(doomed->dispatchCommand(e2), 0);
    EXPECT_EQ(killer.calls, 1);
    EXPECT_TRUE(after.ids.empty());
}

struct SelectWatcher {
    std::vector<WPARAM> seen;
    int opened = 0;
    int onMenuSelect(QarvoEvent& e) {
        // Keeps the whole wParam, because the item id is in the low word and the flags, which mark
        // the closing, are in the high word.
        seen.push_back(e.wParam);
        return 0;
    }
    int onInitMenu(QarvoEvent&) {
        ++opened;
        return 0;
    }
};

TEST(Menu, MenuSelectHandlersSeeTheirRangeAndTheClosingNotification) {
    QarvoMenu bar(static_cast<QarvoWindow*>(nullptr));
    SelectWatcher watcher;
    bar.setMenuSelectHandler(&watcher, &SelectWatcher::onMenuSelect, 0, 2010);
    bar.setInitMenuHandler(&watcher, &SelectWatcher::onInitMenu);
    QarvoEvent highlight = {0, MAKEWPARAM(2005, MF_HILITE), WM_MENUSELECT, nullptr};
    QarvoEvent outside = {0, MAKEWPARAM(2011, MF_HILITE), WM_MENUSELECT, nullptr};
    // Flags of 0xFFFF together with an lParam of 0 are how Windows reports that the menu was
    // closed.
    QarvoEvent closing = {0, MAKEWPARAM(0, 0xFFFF), WM_MENUSELECT, nullptr};
    QarvoEvent opening = {0, 0, WM_INITMENUPOPUP, nullptr};
    // A nonzero high word in lParam marks the window's system menu. Its opening is not passed on,
    // so the count below stays at 1.
    QarvoEvent systemMenu = {MAKELPARAM(0, TRUE), 0, WM_INITMENUPOPUP, nullptr};
    bar.dispatchMenuMessage(highlight);
    bar.dispatchMenuMessage(outside);
    bar.dispatchMenuMessage(closing);
    bar.dispatchMenuMessage(opening);
    bar.dispatchMenuMessage(systemMenu);
    ASSERT_EQ(watcher.seen.size(), 2u);
    EXPECT_EQ(LOWORD(watcher.seen[0]), 2005);
    EXPECT_EQ(HIWORD(watcher.seen[1]), 0xFFFF);
    EXPECT_EQ(watcher.opened, 1);
}

TEST(AccelTable, ChordsNeedExactlyTheirModifiers) {
    QarvoAccelTable table;
    using T = QarvoAccelTable;
    // Two chords may share a command: Ctrl+X and Shift+Delete both give 595, while Delete alone
    // has its own entry, 598.
    table.add(T::virtualKey | T::control, 'X', 595);
    table.add(T::virtualKey | T::shift, VK_DELETE, 595);
    table.add(T::virtualKey, VK_DELETE, 598);
    table.add(T::virtualKey, VK_F3, 623);
    // Without the virtualKey flag the entry stands for a typed character, which findCharacter
    // looks up and findKey does not.
    table.add(0, 'a', 700);
    struct Case {
        unsigned key, modifiers;
        int command;
    } cases[] = {
        {'X', T::control, 595},
        {'X', 0, -1},
        {'X', T::control | T::shift, -1},
        {VK_DELETE, T::shift, 595},
        {VK_DELETE, 0, 598},
        {VK_DELETE, T::control, -1},
        {VK_F3, 0, 623},
        {VK_F3, T::alt, -1},
    };
    // The modifiers have to match exactly, extra ones included: Ctrl+Shift+X finds nothing
    // although Ctrl+X is in the table, and -1 means no match.
    for (const Case& c : cases)
        EXPECT_EQ(table.findKey(c.key, c.modifiers), c.command) << c.key << "/" << c.modifiers;
    EXPECT_EQ(table.findCharacter('a', 0), 700);
    EXPECT_EQ(table.findCharacter('a', T::alt), -1);
    // The two kinds must stay apart because their codes overlap: 'a' is 0x61, which as a virtual
    // key is 1 on the numeric keypad.
    EXPECT_EQ(table.findKey('a', 0), -1);  // a character entry is no key chord
}

}  // namespace
