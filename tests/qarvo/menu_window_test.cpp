// Menu bars on frames, their handlers through the window procedure, and the accelerator scope.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "draw_app_fixture.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/menus/qarvo_accelerators.h"
#include "qarvo/menus/qarvo_menu.h"
#include "qarvo/menus/qarvo_popup_menu.h"
#include "qarvo/windows/qarvo_frame.h"

namespace {

// A frame that records which commands reach its onCommand and its registered handlers.
class CommandFrame : public QarvoFrame {
public:
    explicit CommandFrame(const char* caption, int x = 40)
        : QarvoFrame(nullptr, new QarvoSizer(x, 40, 300, 200), WS_OVERLAPPEDWINDOW, caption) {}
    // Takes each command by returning 1. The low word of wParam is the id; the high word tells a
    // menu from an accelerator, so dropping it lets tests compare ids from both sources.
    int onCommand(QarvoEvent& e) override {
        onCommandIds.push_back(LOWORD(e.wParam));
        return 1;
    }
    // Matches the signature setCommandHandler expects; returning 1 marks the command as accepted,
    // which keeps it from onCommand.
    int onHandled(QarvoEvent& e) {
        handledIds.push_back(LOWORD(e.wParam));
        return 1;
    }
    // Keeps the whole wParam, because the flags in its high word tell a highlight from the closing
    // of the menu.
    int onMenuSelect(QarvoEvent& e) {
        selected.push_back(e.wParam);
        return 0;
    }
    std::vector<int> onCommandIds, handledIds;
    std::vector<WPARAM> selected;
};

// Builds the bar: File (589 New, 598 Delete), Edit (595 Cut).
QarvoMenu* makeBar(QarvoWindow* owner) {
    // Made with an owner, the bar sets itself on that frame at once. The popups below are made
    // without one and are attached by appendPopup.
    QarvoMenu* bar = new QarvoMenu(owner);
    QarvoMenu* file = new QarvoMenu();
    file->appendItem(589, "&New", 0);
    file->appendItem(598, "&Delete\tDel", 0);
    bar->appendPopup(file, "&File");
    // The wrapper object can go once its menu is attached: the items stay in the bar, where a
    // later test still greys 598.
    delete file;
    QarvoMenu* edit = new QarvoMenu();
    edit->appendItem(595, "Cu&t\tCtrl+X", 0);
    bar->appendPopup(edit, "&Edit");
    delete edit;
    return bar;
}

class MenuWindow : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        frame = new CommandFrame("menus");
        notMainWindow(frame);
    }
    void TearDown() override {
        delete frame;
        drain();
        CoreTest::TearDown();
    }
    CommandFrame* frame = nullptr;
};

TEST_F(MenuWindow, ABarSetsItselfOnItsOwnerWhichDeletesTheOldOne) {
    QarvoMenu* bar = makeBar(frame);
    EXPECT_EQ(frame->menu(), bar);
    EXPECT_EQ(GetMenu(frame->hwnd()), bar->handle());
    EXPECT_EQ(GetMenuItemCount(GetMenu(frame->hwnd())), 2);
    bar->redraw();
    // A second bar for the same frame takes the place of the first, which the frame deletes, so
    // bar is not used after this line.
    QarvoMenu* next = new QarvoMenu(frame);
    EXPECT_EQ(frame->menu(), next);
    EXPECT_EQ(GetMenu(frame->hwnd()), next->handle());
    // Deleting the current bar takes it off the window.
    delete next;
    EXPECT_EQ(frame->menu(), nullptr);
    EXPECT_EQ(GetMenu(frame->hwnd()), nullptr);
}

TEST_F(MenuWindow, CommandsAcceptedByAHandlerNeverReachOnCommand) {
    QarvoMenu* bar = makeBar(frame);
    // The range includes both ends: 578 and 581 go to onHandled, 582 falls through to onCommand.
    // It works on ids alone, since the bar holds no item with any of these.
    bar->setCommandHandler(frame, &CommandFrame::onHandled, 578, 581);
    for (int id : {578, 580, 581, 582})
        SendMessageA(frame->hwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
    EXPECT_EQ(frame->handledIds, (std::vector<int>{578, 580, 581}));
    EXPECT_EQ(frame->onCommandIds, (std::vector<int>{582}));
}

TEST_F(MenuWindow, MenuSelectHandlersSeeHighlightsAndTheClose) {
    QarvoMenu* bar = makeBar(frame);
    // The closing message carries id 0, which a range starting at 0 covers; 3000 lies above 2010
    // and is not recorded.
    bar->setMenuSelectHandler(frame, &CommandFrame::onMenuSelect, 0, 2010);
    SendMessageA(frame->hwnd(), WM_MENUSELECT, MAKEWPARAM(589, MF_HILITE),
                 reinterpret_cast<LPARAM>(bar->handle()));
    // Flags of 0xFFFF with a null menu handle are how Windows reports that the menu was closed.
    SendMessageA(frame->hwnd(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    SendMessageA(frame->hwnd(), WM_MENUSELECT, MAKEWPARAM(3000, MF_HILITE), 0);
    // Asserted rather than expected, because the next lines index the vector.
    ASSERT_EQ(frame->selected.size(), 2u);
    EXPECT_EQ(LOWORD(frame->selected[0]), 589);
    EXPECT_EQ(HIWORD(frame->selected[1]), 0xFFFF);
}

TEST_F(MenuWindow, APopupMenuKeepsItsOwnerAndPoint) {
    QarvoPopupMenu popup(frame, QarvoPoint(10, 20));
    popup.appendItem(214, "Design", 0);
    popup.appendItem(-1, "", MF_SEPARATOR);
    popup.disableItem(214, 1);
    EXPECT_EQ(popup.popupOwner(), frame);
    EXPECT_EQ(popup.at(), QarvoPoint(10, 20));
    EXPECT_EQ(popup.itemCount(), 2);
    EXPECT_EQ(frame->menu(), nullptr);  // a pop-up is no bar
}

// Runs from the menu's own message loop. The timer would fire again every 100 ms if it were not
// killed, and EndMenu only closes a menu of the calling thread.
void CALLBACK closeMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    EndMenu();
}

TEST_F(MenuWindow, APopupMenuIsTrackedForItsOwnerUntilClosed) {
    QarvoPopupMenu popup(frame, QarvoPoint(10, 20));
    popup.appendItem(214, "Design", 0);
    // Must be set before track(), which does not return until the menu closes. With a null window
    // the system picks the timer id and passes it to the callback.
    SetTimer(nullptr, 0, 100, closeMenu);
    EXPECT_TRUE(popup.track());
    QarvoPopupMenu ownerless(nullptr, QarvoPoint(0, 0));
    // Without an owner track() returns false at once, so no timer is needed to close a menu.
    EXPECT_FALSE(ownerless.track());
}

// The accelerator scope: the main frame with its bar, a work window that is added to the scope
// and has its own menu with 623, and an unrelated window with an edit field.
class AcceleratorScope : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        main = new CommandFrame("main");
        qarvoApp->setMainWindow(main);
        QarvoMenu* bar = makeBar(main);
        // Covers Cut (595) and Delete (598) but not 623, so tests can tell by the vector which
        // route a command took.
        bar->setCommandHandler(main, &CommandFrame::onHandled, 595, 598);
        work = new CommandFrame("work", 360);
        notMainWindow(work);
        QarvoMenu* workBar = new QarvoMenu(work);
        QarvoMenu* search = new QarvoMenu();
        search->appendItem(623, "Find &Next\tF3", 0);
        workBar->appendPopup(search, "&Search");
        delete search;
        // Puts work in the scope; other is never added, which makes it the unrelated window.
        qarvoAccelerators().addWindow(work);
        other = new CommandFrame("other", 680);
        notMainWindow(other);
        edit = CreateWindowExA(0, "EDIT", "abc", WS_CHILD | WS_VISIBLE, 5, 5, 100, 20,
                               other->hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
        QarvoAccelTable& table = qarvoAccelerators().table();
        saved = table.entries();
        // Starts from an empty table so that exactly the three entries below are in force; saved
        // holds the earlier ones for TearDown.
        table.clear();
        using T = QarvoAccelTable;
        table.add(T::virtualKey, VK_DELETE, 598);
        table.add(T::virtualKey | T::control, 'X', 595);
        table.add(T::virtualKey, VK_F3, 623);
    }
    void TearDown() override {
        QarvoAccelTable& table = qarvoAccelerators().table();
        table.clear();
        for (const QarvoAccelTable::Entry& e : saved)
            table.add(e.flags, e.key, e.command);
        // Releases Ctrl in the thread's key state so that it cannot leak into the next test.
        setControl(false);
        // Done before main is deleted, so the application is not left pointing at a deleted frame.
        qarvoApp->setMainWindow(nullptr);
        delete other;
        delete work;
        delete main;
        drain();
        CoreTest::TearDown();
    }
    // Hands a made-up key message straight to translate(), without posting it. The result tells
    // whether the key was taken as a command; false means the caller would dispatch it as usual.
    static bool press(HWND hwnd, WPARAM key) {
        MSG msg = {hwnd, WM_KEYDOWN, key, 1, 0, {0, 0}};
        return qarvoAccelerators().translate(&msg);
    }
    static void setControl(bool down) {
        BYTE keys[256];
        // SetKeyboardState writes all 256 keys, so the current state is read first and only Ctrl
        // is changed. The high bit, 0x80, means down.
        GetKeyboardState(keys);
        keys[VK_CONTROL] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }

    CommandFrame* main = nullptr;
    CommandFrame* work = nullptr;
    CommandFrame* other = nullptr;
    HWND edit = nullptr;
    std::vector<QarvoAccelTable::Entry> saved;
};

TEST_F(AcceleratorScope, TheMainWindowAndItsWorkWindowsGetTheCommands) {
    EXPECT_TRUE(press(main->hwnd(), VK_DELETE));
    EXPECT_TRUE(press(work->hwnd(), VK_DELETE));  // a work window's key goes to the main frame
    setControl(true);
    EXPECT_TRUE(press(main->hwnd(), 'X'));
    setControl(false);
    EXPECT_FALSE(press(main->hwnd(), 'X'));  // X alone is no chord
    // Delete from main, Delete from work, then Ctrl+X; the refused plain X adds nothing.
    EXPECT_EQ(main->handledIds, (std::vector<int>{598, 598, 595}));
    EXPECT_TRUE(work->onCommandIds.empty());
}

TEST_F(AcceleratorScope, ACommandOnlyTheWorkWindowsMenuHoldsGoesToIt) {
    // The main bar has no 623 while the work window's Search popup does, so the command goes to
    // work.
    EXPECT_TRUE(press(work->hwnd(), VK_F3));
    EXPECT_EQ(work->onCommandIds, (std::vector<int>{623}));
    // In the main frame F3 is the main frame's command, which its onCommand gets.
    EXPECT_TRUE(press(main->hwnd(), VK_F3));
    // 623 is outside the handler's range of 595 to 598, so it arrives in onCommand and not in
    // handledIds.
    EXPECT_EQ(main->onCommandIds, (std::vector<int>{623}));
}

TEST_F(AcceleratorScope, AnEditFieldOfAnUnrelatedWindowKeepsItsKeys) {
    EXPECT_FALSE(press(edit, VK_DELETE));
    EXPECT_TRUE(main->handledIds.empty());
    // Dispatched as a plain key, Delete edits the text.
    SetFocus(edit);
    // Puts the caret before the "a", so Delete removes that letter and leaves "bc".
    SendMessageA(edit, EM_SETSEL, 0, 0);
    SendMessageA(edit, WM_KEYDOWN, VK_DELETE, 1);
    char text[16] = {};
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "bc");
}

TEST_F(AcceleratorScope, AMissingTableResourceLeavesTheTableAsItWas) {
    EXPECT_FALSE(qarvoApp->loadAccelerators(QarvoResId(9999)));
    // The three entries are those added in SetUp.
    EXPECT_EQ(qarvoAccelerators().table().count(), 3);
    EXPECT_TRUE(press(main->hwnd(), VK_DELETE));
}

TEST_F(AcceleratorScope, GreyedItemsAndDisabledWindowsGetNoCommand) {
    main->menu()->disableItem(598, 1);
    EXPECT_FALSE(press(main->hwnd(), VK_DELETE));
    main->menu()->disableItem(598, 0);
    // The main frame is still enabled and holds 598, yet the key is refused because the window it
    // was pressed in is disabled.
    EnableWindow(work->hwnd(), FALSE);  // as under a modal dialog
    EXPECT_FALSE(press(work->hwnd(), VK_DELETE));
    EnableWindow(work->hwnd(), TRUE);
    // Removed from the scope, the work window is an unrelated window again.
    qarvoAccelerators().removeWindow(work);
    EXPECT_FALSE(press(work->hwnd(), VK_DELETE));
    EXPECT_TRUE(main->handledIds.empty());
}

}  // namespace
