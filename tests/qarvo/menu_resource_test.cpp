// Menus and accelerators loaded from the test program's resources (menu_resources.rc).
#include <windows.h>

#include <gtest/gtest.h>

#include "draw_app_fixture.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/menus/qarvo_accelerators.h"
#include "qarvo/menus/qarvo_menu.h"
#include "qarvo/menus/qarvo_popup_menu.h"
#include "qarvo/windows/qarvo_frame.h"

namespace {

// The base fixture is set up before the frame exists and torn down after it is deleted, so the
// frame lives wholly inside it.
class MenuResources : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        frame = new QarvoFrame(nullptr, new QarvoSizer(40, 40, 300, 200), WS_OVERLAPPEDWINDOW,
                               "resources");
        notMainWindow(frame);
    }
    void TearDown() override {
        delete frame;
        drain();
        CoreTest::TearDown();
    }
    QarvoFrame* frame = nullptr;
};

TEST_F(MenuResources, ABarFromAResourceIsSetOnItsOwner) {
    QarvoMenu* bar = new QarvoMenu(frame, QarvoResId(9587));
    EXPECT_EQ(frame->menu(), bar);
    EXPECT_EQ(GetMenu(frame->hwnd()), bar->handle());
    EXPECT_EQ(bar->itemCount(), 2);
    // GetMenuState returns 0xFFFFFFFF when no item has the id. MF_BYCOMMAND also searches
    // submenus, so 593 can be found although itemCount counts just the two top-level entries.
    EXPECT_NE(GetMenuState(bar->handle(), 593, MF_BYCOMMAND), 0xFFFFFFFFu);
    // Items 607 and 608 style removal by id, inside a popup.
    EXPECT_TRUE(bar->removeItem(593));
    EXPECT_EQ(GetMenuState(bar->handle(), 593, MF_BYCOMMAND), 0xFFFFFFFFu);
}

TEST_F(MenuResources, APopupFromAResourceIsItsFirstPopup) {
    QarvoPopupMenu popup(frame, QarvoPoint(5, 5), QarvoResId(9502));
    EXPECT_EQ(popup.itemCount(), 2);
    // A missing item would read as 0xFFFFFFFF, which has this bit set too; the EXPECT_FALSE after
    // disableItem is what shows that 214 exists.
    EXPECT_TRUE(GetMenuState(popup.handle(), 214, MF_BYCOMMAND) & MF_GRAYED);
    popup.disableItem(214, 0);
    EXPECT_FALSE(GetMenuState(popup.handle(), 214, MF_BYCOMMAND) & MF_GRAYED);
    QarvoMenu loose(QarvoResId(9502));
    EXPECT_EQ(loose.itemCount(), 2);
    QarvoMenu missing(QarvoResId(4242));  // no such resource: an empty, working popup
    EXPECT_NE(missing.handle(), nullptr);
    EXPECT_EQ(missing.itemCount(), 0);
}

TEST_F(MenuResources, AnAcceleratorTableLoadsFromItsResource) {
    QarvoAccelTable& table = qarvoAccelerators().table();
    // The table is shared through qarvoAccelerators(), so its entries are copied here and put back
    // at the end.
    std::vector<QarvoAccelTable::Entry> saved = table.entries();
    ASSERT_TRUE(qarvoApp->loadAccelerators(QarvoResId(9501)));
    using T = QarvoAccelTable;
    EXPECT_EQ(table.count(), 4);
    EXPECT_EQ(table.findKey('Z', T::control), 617);
    // Modifiers are part of the match: Delete with Shift gives 595, Delete alone gives 598.
    EXPECT_EQ(table.findKey(VK_DELETE, T::shift), 595);
    EXPECT_EQ(table.findKey(VK_DELETE, 0), 598);
    EXPECT_EQ(table.findKey(VK_F3, 0), 623);
    // Without this the four loaded entries would stay in the table beside the restored ones.
    table.clear();
    for (const T::Entry& e : saved)
        table.add(e.flags, e.key, e.command);
}

}  // namespace
