// Tool bars: the row arranger's placement, the bar's edge lines and bevel, buttons enabled and
// checked by id, radio groups, command handlers, the menu link, and the hover help of a button
// shown by the owner's status line.
#include <vector>

#include "controlpack/bars/menu_help_table.h"
#include "controlpack/bars/menu_link.h"
#include "controlpack/bars/radio_group.h"
#include "controlpack/bars/row_arranger.h"
#include "controlpack/bars/status_line.h"
#include "controlpack/bars/tool_bar.h"
#include "controlpack/controls/bitmap_button.h"
#include "controlpack/controls/check_radio.h"
#include "pack_fixture.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/menus/qarvo_menu.h"
#include "qarvo/windows/qarvo_pane.h"

namespace {

// ---- the row arranger, on sizers without windows ----

// A child with a fixed rectangle (placement kind 6) at a position of its own.
class FixedChild : public QarvoSizer {
public:
    FixedChild(QarvoSizer* parent, int x, int y, int w, int h)
        : QarvoSizer(parent), at_(x, y), size_(w, h) {}
    // The kind alone marks this child as fixed. It reports code 0, which leaves a row child
    // unplaced, yet the arranger still puts it at the position given here.
    void fillRecord(QarvoPlacementRecord& record) override {
        record.setSizes(size_);
        record.position = at_;
        record.kind = qarvoPlaceAbsolute;
        record.code = 0;
    }

private:
    QarvoPoint at_;
    QarvoSize size_;
};

// Holds the parent sizer, the children and the arranger of one arrangement. The children are
// created with new and belong to this struct, so the pointers that add() returns must not be
// deleted by a test or used after the Row ends.
struct Row {
    QarvoSizer parent{0, 0, 500, 30};
    std::vector<QarvoSizer*> children;
    RowArranger arranger;
    // The margin is taken off both ends: a 500 by 30 area leaves 4 to 496 across and 1 to 29 down,
    // and the expected rectangles below start from those numbers.
    Row() { arranger.setMargin(QarvoSize(4, 1)); }
    // The body of a destructor runs before the members are destroyed, so the children go while
    // their parent sizer still exists.
    ~Row() {
        for (QarvoSizer* c : children)
            delete c;
    }
    ChildSizer* add(int code, int w = 80, int h = 24) {
        auto* c = new ChildSizer(code, QarvoSize(w, h), &parent);
        children.push_back(c);
        return c;
    }
    // The area is a copy that arrange() changes to report the space used, so the result differs
    // from what was passed in: a right end of 500 can come back as 400.
    QarvoRect run(QarvoRect area = QarvoRect(0, 0, 500, 30)) {
        // The null end mark goes into a copy. In children itself it would be counted as a child
        // and reached by the loops that read each rect(). The count passed to arrange() leaves the
        // mark out.
        std::vector<QarvoSizer*> list(children);
        list.push_back(nullptr);
        arranger.arrange(area, list.data(), static_cast<int>(children.size()));
        return area;
    }
};

TEST(RowArrangerTest, ChildrenStandSideBySideInCodeOrderCentredInTheRow) {
    Row row;
    for (int code : {9, 1, 5, 3, 7})  // list order does not matter, codes do
        row.add(code);
    QarvoRect used = row.run();
    // Five children of 80 make 400. The left margin of 4 is not part of the reported size,
    // although the last child ends at 404.
    EXPECT_EQ(400, used.right());
    // In the order of adding, not of codes: code 9 is fifth in the row, so 4 + 4 * 80 = 324, and
    // code 1 is first at 4. Vertically, 28 free pixels less 24 leave 2 above, so the top is 1 + 2
    // = 3 and the bottom 27.
    int expectedLeft[] = {324, 4, 164, 84, 244};
    for (size_t i = 0; i < row.children.size(); ++i) {
        EXPECT_EQ(QarvoRect(expectedLeft[i], 3, expectedLeft[i] + 80, 27), row.children[i]->rect())
            << i;
    }

    row.arranger.setGap(QarvoSize(10, 0));  // codes 2, 4, 6 and 8 are gaps
    used = row.run();
    // Four missing codes between 1 and 9 add 4 * 10 to the 400 of the children.
    EXPECT_EQ(440, used.right());
    // children[3] has code 3, so one child and one gap stand before it. children[0] has code 9,
    // with four of each before it.
    EXPECT_EQ(4 + 90, row.children[3]->rect().left());
    EXPECT_EQ(4 + 4 * 90, row.children[0]->rect().left());
}

TEST(RowArrangerTest, SpecialSizesDuplicatesFixedChildrenAndColumns) {
    Row row;
    ChildSizer* first = row.add(1, 50, 0);  // height 0: to the bottom of the free area
    ChildSizer* rest = row.add(2, 0, 10);   // width 0: to the right end
    ChildSizer* twin = row.add(2, 30, 10);  // same code: not placed
    ChildSizer* none = row.add(0, 30, 10);  // code 0: not placed
    // The cast gives the lowest int, which acts as a special width and not as a length: the
    // expected rectangle runs from the child's own left edge, 7, to the end of the free area at
    // 496.
    auto* fixed = new FixedChild(&row.parent, 7, 2, static_cast<int>(0x80000000u), 5);
    row.children.push_back(fixed);
    row.run();
    EXPECT_EQ(QarvoRect(4, 1, 54, 29), first->rect());
    // Codes 1 and 2 are neighbours, so no gap lies between them and this child starts where the
    // first ends, at 54. Its height of 10 is centred: 1 + (28 - 10) / 2 = 10.
    EXPECT_EQ(QarvoRect(54, 10, 496, 20), rest->rect());
    // Of two children with one code, the earlier in the list gets the place. The later one keeps
    // the empty rectangle it started with.
    EXPECT_TRUE(twin->rect().isEmpty());
    EXPECT_TRUE(none->rect().isEmpty());
    EXPECT_EQ(QarvoRect(7, 2, 496, 7), fixed->rect());

    Row column;
    // Turns the row into a column: codes now run downwards and children are centred across the
    // width.
    column.arranger.setHorizontal(0);
    column.arranger.setGap(QarvoSize(0, 6));
    ChildSizer* a = column.add(1, 20, 20);
    ChildSizer* b = column.add(3, 20, -1);  // -1: the gap's size
    QarvoRect used = column.run(QarvoRect(0, 0, 40, 200));
    // Across, 4 to 36 is free, so a width of 20 leaves 6 on each side and the child starts at 10.
    // Down, it starts at the margin of 1.
    EXPECT_EQ(QarvoRect(10, 1, 30, 21), a->rect());
    // The missing code 2 is a gap of 6, which moves the top from 21 to 27. The height of -1
    // becomes another 6, giving 33.
    EXPECT_EQ(QarvoRect(10, 27, 30, 33), b->rect());
    // 20 + 6 + 6 = 32, again without the leading margin.
    EXPECT_EQ(32, used.bottom());
}

TEST(RowArrangerTest, MeasureCoversTheFixedChildren) {
    QarvoSizer parent(0, 0, 100, 100);
    FixedChild fixed(&parent, 10, 5, 20, 30);
    ChildSizer row(1, QarvoSize(500, 500), &parent);  // row children do not count
    // measure() is given no count, so the null entry is what ends the list.
    QarvoSizer* list[] = {&fixed, &row, nullptr};
    RowArranger arranger;
    QarvoPlacementRecord record;
    // Starting from zero shows that the sizes checked below come from measure() and not from what
    // the record held before.
    record.setSizes(QarvoSize(0, 0));
    arranger.measure(record, list);
    // The far corner of the fixed child: 10 + 20 = 30 across and 5 + 30 = 35 down. Counting the
    // 500 by 500 row child would have swamped both.
    EXPECT_EQ(QarvoSize(30, 35), record.requested());
    EXPECT_EQ(QarvoSize(30, 35), record.maximum());

    // The arguments are the code, then x, y, width and height, each with its own value so that a
    // mix-up between them would show.
    PlacedChildSizer placed(2, 3, 4, 5, 6, &parent);
    QarvoPlacementRecord r;
    placed.fillRecord(r);
    EXPECT_EQ(1, r.kind);
    EXPECT_EQ(2, r.code);
    EXPECT_EQ(QarvoPoint(3, 4), r.position);
    EXPECT_EQ(QarvoSize(5, 6), r.requested());
}

// ---- bars in a window ----

class BarTest : public PackTest {
protected:
    ToolBar* topBar(DWORD barStyle = barEdgeFromDock) {
        auto* bar = new ToolBar(host_, new QarvoRelativeSizer(qarvoPlaceTop, 30, host_->sizer()),
                                barStyle, WS_CHILD | WS_VISIBLE);
        drain();
        return bar;
    }
    // The new sizer is a child of the bar's sizer, and its code, not the order of creation,
    // decides the place in the row. The default style is for plain buttons; tests that check a
    // button pass QBB_TWOSTATE.
    ToolBarButton* button(ToolBar* bar, int code, int id, DWORD style = QBB_ONESTATE) {
        auto* b = new ToolBarButton(bar, new ChildSizer(code, QarvoSize(24, 22), bar->sizer()),
                                    WS_VISIBLE | style, id, nullptr);
        return b;
    }
    // Call this after the last button has been added, so that one pass places them all before a
    // test clicks on them.
    void layout(ToolBar* bar) {
        bar->sizer()->rearrange();
        drain();
    }
    static bool tabStop(QarvoWindow* w) {
        return (GetWindowLongA(w->hwnd(), GWL_STYLE) & WS_TABSTOP) != 0;
    }
    // A search by command also looks into popups, so the handle of the top menu is enough. For an
    // id that is not found the result has all bits set, so an EXPECT_FALSE on a flag also shows
    // that the item exists.
    static UINT menuState(QarvoMenu* menu, int id) {
        return GetMenuState(menu->handle(), id, MF_BYCOMMAND);
    }
};

TEST_F(BarTest, ButtonsAreLaidOutInARowAndTheirClicksReachTheOwner) {
    ToolBar* bar = topBar();
    ToolBarButton* b1 = button(bar, 1, 301);
    ToolBarButton* b2 = button(bar, 3, 302);
    bar->setGap(QarvoSize(8, 0));
    // The frame's own layout places the buttons: the bar is sized, then arranges its children.
    SetWindowPos(host_->hwnd(), nullptr, 0, 0, 460, 340, SWP_NOMOVE | SWP_NOZORDER);
    drain();
    EXPECT_EQ(QarvoRect(4, 4, 28, 26), b1->sizer()->rect());
    // Code 2 is missing, so the gap of 8 follows the first button: 28 + 8 = 36. A button 22 high
    // in a bar 30 high has 4 above it.
    EXPECT_EQ(QarvoRect(36, 4, 60, 26), b2->sizer()->rect());
    RECT r;
    GetWindowRect(b2->hwnd(), &r);
    // A RECT is laid out as two points, hence the count of 2. Screen coordinates become the bar's
    // own, so the window's real place can be compared with its sizer.
    MapWindowPoints(nullptr, bar->hwnd(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(36, r.left);

    clickAt(b2->hwnd(), 5, 5);
    drain();
    // back() on an empty container is undefined, so the test has to stop here if no command
    // arrived.
    ASSERT_FALSE(host_->commands.empty());
    EXPECT_EQ(302, LOWORD(host_->commands.back().wParam));
    EXPECT_EQ(0, HIWORD(host_->commands.back().wParam));
}

TEST_F(BarTest, EdgeLinesFollowTheDockedSideAndTheBevelStyleDrawsA3dFrame) {
    ToolBar* top = topBar();
    // The bar adds the line itself, on the side that faces the rest of the window: below a bar
    // docked at the top, to the right of one docked at the left.
    EXPECT_EQ(barEdgeFromDock | barLineBottom, top->barStyle());
    auto* left = new ToolBar(host_, new QarvoRelativeSizer(qarvoPlaceLeft, 40, host_->sizer()),
                             barEdgeFromDock, WS_CHILD | WS_VISIBLE);
    EXPECT_EQ(barEdgeFromDock | barLineRight, left->barStyle());
    drain();
    paint(top->hwnd());
    paint(left->hwnd());
    {
        PixelCopy pixels(top->hwnd());
        EXPECT_EQ(kBlack, pixels.at(50, pixels.height() - 1));
        // The line is one pixel thick: the row just above it already has the face colour.
        EXPECT_EQ(buttonFaceColour(), pixels.at(50, pixels.height() - 2));
        EXPECT_EQ(buttonFaceColour(), pixels.at(50, 0));
    }
    {
        PixelCopy pixels(left->hwnd());
        EXPECT_EQ(kBlack, pixels.at(pixels.width() - 1, 50));
        EXPECT_EQ(buttonFaceColour(), pixels.at(0, 50));
    }
    // Both docked bars go before the next is made, so the bevelled bar has the top of the window
    // to itself. The inner blocks have already ended the pixel copies.
    delete left;
    delete top;

    ToolBar* bevelled = topBar(barBevel);
    paint(bevelled->hwnd());
    PixelCopy pixels(bevelled->hwnd());
    int w = pixels.width(), h = pixels.height();
    // Each edge is sampled at its middle, away from the corners where the light and the dark sides
    // meet.
    EXPECT_EQ(kWhite, pixels.at(w / 2, 0));     // raised: highlight on top
    EXPECT_EQ(kWhite, pixels.at(0, h / 2));     // and on the left
    EXPECT_EQ(kGray, pixels.at(w / 2, h - 1));  // shadow at the bottom
    EXPECT_EQ(kGray, pixels.at(w - 1, h / 2));  // and on the right
}

TEST_F(BarTest, CommandsAreEnabledAndCheckedById) {
    ToolBar* bar = topBar();
    ToolBarButton* plain = button(bar, 1, 401, QBB_TWOSTATE);
    layout(bar);
    EXPECT_EQ(1, bar->isCommandEnabled(401));
    bar->enableCommand(401, 0);
    EXPECT_EQ(0, bar->isCommandEnabled(401));
    // The bar's answer and the real window state are checked separately, since a bar that only
    // remembered the flag would pass the first check.
    EXPECT_FALSE(IsWindowEnabled(plain->hwnd()));
    bar->enableCommand(401, 1);
    EXPECT_EQ(1, bar->isCommandEnabled(401));

    EXPECT_EQ(0, bar->isCommandChecked(401));
    bar->checkCommand(401, 1);
    EXPECT_EQ(1, bar->isCommandChecked(401));
    EXPECT_EQ(0, bar->checkCommand(401, 1));  // already checked: nothing sent
    bar->checkCommand(401, 0);
    EXPECT_EQ(0, bar->isCommandChecked(401));

    // Ids without a button do nothing.
    bar->enableCommand(999, 0);
    // An answer of 0 therefore means either disabled or no such button. Code that must tell them
    // apart has to ask buttonById(), which gives null for an unknown id.
    EXPECT_EQ(0, bar->isCommandEnabled(999));
    EXPECT_EQ(0, bar->isCommandChecked(999));
    EXPECT_EQ(0, bar->checkCommand(999, 1));
    EXPECT_EQ(nullptr, ToolBar::buttonById(bar, 999));
    EXPECT_EQ(plain, ToolBar::buttonById(bar, 401));
}

// A Unicode window procedure put over a button: the ANSI procedure value of the window is then
// a handle that only CallWindowProcA can call.
WNDPROC gButtonProc = nullptr;
// Shared by all runs of the procedure below, so a test must reset it before counting.
int gWideChecks = 0;
LRESULT CALLBACK wideButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == BM_SETCHECK)
        ++gWideChecks;
    // The saved value came from SetWindowLongPtrW, so it has to be called through the matching W
    // function. It may be a handle and not an address.
    return CallWindowProcW(gButtonProc, hwnd, msg, wp, lp);
}

TEST_F(BarTest, SetButtonCheckGoesThroughTheWindowProcedureWhateverItsKind) {
    ToolBar* bar = topBar();
    ToolBarButton* b = button(bar, 1, 421, QBB_TWOSTATE);
    layout(bar);
    gWideChecks = 0;
    gButtonProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(b->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&wideButtonProc)));
    ToolBar::setButtonCheck(b, 1);
    // The count proves that the check went through the procedure now installed on the window, and
    // not straight to the button's own code.
    EXPECT_EQ(1, gWideChecks);
    EXPECT_EQ(1, ToolBar::buttonCheck(b));
    EXPECT_EQ(0, ToolBar::setButtonCheck(b, 1));  // already checked: not sent again
    EXPECT_EQ(1, gWideChecks);
    ToolBar::setButtonCheck(b, 0);
    EXPECT_EQ(2, gWideChecks);
    EXPECT_EQ(0, ToolBar::buttonCheck(b));
    // The button gets its own procedure back before the test ends, so its destruction no longer
    // runs through the test's procedure.
    SetWindowLongPtrW(b->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gButtonProc));
}

TEST_F(BarTest, ARadioGroupKeepsOneButtonCheckedAndMovesTheTabStop) {
    ToolBar* bar = topBar();
    ToolBarButton* b[3];
    for (int i = 0; i < 3; ++i)
        b[i] = button(bar, i + 1, 551 + i, QBB_TWOSTATE);
    layout(bar);
    // The range includes both ends. A group made with this tag is listed in the bar's
    // radioGroups() and is not deleted here, while the group made without it further down is a
    // plain local.
    auto* group = new RadioGroup(AdoptedByBar(), bar, 551, 553);
    EXPECT_EQ(551, group->checkedId());  // none was checked: the first is
    EXPECT_EQ(1, bar->isCommandChecked(551));
    ASSERT_EQ(1u, bar->radioGroups().size());

    clickAt(b[2]->hwnd(), 5, 5);
    drain();
    EXPECT_EQ(553, group->checkedId());
    EXPECT_EQ(0, bar->isCommandChecked(551));
    EXPECT_EQ(1, bar->isCommandChecked(553));
    EXPECT_FALSE(tabStop(b[0]));
    EXPECT_TRUE(tabStop(b[2]));
    EXPECT_EQ(553, LOWORD(host_->commands.back().wParam));  // the owner still gets the click

    // Unchecking through the bar selects the next id, or the first after the last.
    EXPECT_EQ(1, bar->checkCommand(553, 0));
    EXPECT_EQ(551, group->checkedId());
    // 553 was the last id, so unchecking it wrapped round to 551. Unchecking 551 now moves on to
    // 552, so the group is never left without a choice.
    EXPECT_EQ(1, bar->checkCommand(551, 0));
    EXPECT_EQ(552, group->checkedId());
    EXPECT_EQ(1, bar->checkCommand(553, 1));
    EXPECT_EQ(1, group->isChecked(553));
    EXPECT_EQ(0, group->isChecked(552));

    group->enableAll(0);
    for (int id = 551; id <= 553; ++id)
        EXPECT_EQ(0, bar->isCommandEnabled(id));
    group->enableAll(1);

    // A group over a range without buttons keeps its first id and does no harm.
    RadioGroup empty(bar, 700, 702);
    EXPECT_EQ(700, empty.checkedId());
    // Sent directly, as no button exists to click. The group follows the id in the command, so its
    // choice moves to 701 although no window has that id.
    SendMessageA(bar->hwnd(), WM_COMMAND, MAKEWPARAM(701, 0), 0);
    EXPECT_EQ(701, empty.checkedId());
}

TEST_F(BarTest, ABoundGroupReadsAndWritesTheProgramsInt) {
    // Declared before the group that holds its address, so it is still there when the group is
    // destroyed.
    int choice = 562;
    for (int i = 0; i < 3; ++i)
        new qRadioButton3d(host_, new QarvoSizer(10, 60 + 24 * i, 120, 22),
                           WS_VISIBLE | BS_RADIOBUTTON, "r", 561 + i);
    drain();
    // The buttons are of the manual kind, so the group does the checking. It reads the variable
    // while being built, which is why 562 is checked without a load call.
    BoundRadioGroup group(host_, 561, 563, &choice);
    EXPECT_EQ(562, group.checkedId());
    EXPECT_EQ(1, group.isChecked(562));
    group.select(563);
    // Selecting changes the buttons; this call carries the choice back to the variable.
    EXPECT_EQ(1, group.storeData());
    EXPECT_EQ(563, choice);
    EXPECT_EQ(1, group.validate());
}

// Two receivers of every command of a bar.
struct Receiver : QarvoObject {
    int calls = 0;
    int lastId = 0;
    // Returning 0 does not stop the command: the second receiver is still called after the first.
    int onCommand(QarvoEvent& e) {
        ++calls;
        lastId = LOWORD(e.wParam);
        return 0;
    }
};

TEST_F(BarTest, CommandHandlersSeeEveryButtonAndRemovingOneLeavesTheOther) {
    ToolBar* bar = topBar();
    ToolBarButton* b = button(bar, 1, 451);
    layout(bar);
    Receiver first, second;
    bar->addCommandHandler(&first, &Receiver::onCommand);
    bar->addCommandHandler(&second, &Receiver::onCommand);
    clickAt(b->hwnd(), 5, 5);
    drain();
    EXPECT_EQ(1, first.calls);
    EXPECT_EQ(451, first.lastId);
    EXPECT_EQ(1, second.calls);

    // Both receivers registered the same method, so removal has to match the object as well.
    bar->removeCommandHandler(&second, &Receiver::onCommand);
    clickAt(b->hwnd(), 5, 5);
    drain();
    EXPECT_EQ(2, first.calls);  // the other receiver's handler stays
    EXPECT_EQ(1, second.calls);
    // The receivers are locals and the bar outlives them, so both handlers must be gone before the
    // function returns.
    bar->removeCommandHandler(&first, &Receiver::onCommand);
}

TEST_F(BarTest, TheMenuLinkMirrorsEnabledAndCheckedStates) {
    QarvoMenu* menu = new QarvoMenu(host_);
    QarvoMenu* view = new QarvoMenu();
    for (int id : {601, 602, 603, 604})
        view->appendItem(id, "item", 0);
    menu->appendPopup(view, "&View");
    ToolBar* bar = topBar();
    button(bar, 1, 601);
    button(bar, 2, 602, QBB_TWOSTATE);
    button(bar, 3, 603, QBB_TWOSTATE);
    button(bar, 4, 604, QBB_TWOSTATE);
    layout(bar);
    // These states are set before the link exists, so the menu can only get them if linking copies
    // them.
    bar->enableCommand(601, 0);
    bar->enableCommand(602, 0);
    bar->checkCommand(603, 1);

    bar->linkMenu();  // the current states at once
    ASSERT_NE(nullptr, bar->menuLink());
    EXPECT_TRUE(menuState(menu, 601) & MF_GRAYED);
    EXPECT_TRUE(menuState(menu, 602) & MF_GRAYED);
    EXPECT_FALSE(menuState(menu, 604) & MF_GRAYED);
    EXPECT_TRUE(menuState(menu, 603) & MF_CHECKED);

    bar->enableCommand(601, 1);  // and every later change
    EXPECT_FALSE(menuState(menu, 601) & MF_GRAYED);
    bar->checkCommand(603, 0);
    EXPECT_FALSE(menuState(menu, 603) & MF_CHECKED);
    // 603 was just unchecked and 604 never was, so the new group checks its first id, and the menu
    // must show that too.
    new RadioGroup(AdoptedByBar(), bar, 603, 604);  // the group's checks too
    EXPECT_TRUE(menuState(menu, 603) & MF_CHECKED);
    bar->checkCommand(604, 1);
    EXPECT_TRUE(menuState(menu, 604) & MF_CHECKED);
    EXPECT_FALSE(menuState(menu, 603) & MF_CHECKED);

    bar->unlinkMenu();
    bar->enableCommand(604, 0);
    // The button is now disabled but its menu item stays enabled, which the range test below
    // relies on.
    EXPECT_FALSE(menuState(menu, 604) & MF_GRAYED);

    bar->linkMenu(601, 602);  // a range covers only its ids
    // The button is already disabled, so it is enabled first. Disabling it again is then a real
    // change, which a link covering 604 would pass on.
    bar->enableCommand(604, 1);
    bar->enableCommand(604, 0);
    EXPECT_FALSE(menuState(menu, 604) & MF_GRAYED);
    bar->enableCommand(602, 1);
    EXPECT_FALSE(menuState(menu, 602) & MF_GRAYED);
}

TEST_F(BarTest, ANestedBarWorksForItsParentsParent) {
    QarvoMenu* menu = new QarvoMenu(host_);
    QarvoMenu* view = new QarvoMenu();
    view->appendItem(611, "item", 0);
    menu->appendPopup(view, "&View");
    auto* holder = new QarvoPane(host_, new QarvoSizer(0, 0, 300, 100), WS_CHILD | WS_VISIBLE);
    auto* bar =
        new ToolBar(NestedForm(), holder, new QarvoSizer(0, 0, 300, 30), 0, WS_CHILD | WS_VISIBLE);
    // The bar's window stands in the holder, but its owner is the holder's parent. Menu link and
    // commands go by the owner, and the holder has no menu of its own.
    EXPECT_EQ(host_, bar->owner());
    ToolBarButton* b = button(bar, 1, 611);
    layout(bar);
    bar->enableCommand(611, 0);
    bar->linkMenu();
    EXPECT_TRUE(menuState(menu, 611) & MF_GRAYED);
    bar->enableCommand(611, 1);
    clickAt(b->hwnd(), 5, 5);
    drain();
    ASSERT_FALSE(host_->commands.empty());
    EXPECT_EQ(611, LOWORD(host_->commands.back().wParam));
}

// The last row, with id 0 and no text, ends the table.
const MenuHelpEntry kTips[] = {{651, "Prints the form"}, {652, "Runs the program"}, {0, nullptr}};

TEST_F(BarTest, HoverHelpOfAButtonShowsOnTheOwnersStatusLineAndEndsWhenTheButtonGoes) {
    new QarvoMenu(host_);
    ToolBar* bar = topBar();
    ToolBarButton* print = button(bar, 1, 651);
    layout(bar);
    auto* line = new StatusLine(host_, new QarvoRelativeSizer(qarvoPlaceBottom, 0, host_->sizer()),
                                0, WS_CHILD | WS_VISIBLE, nullptr);
    line->useLineHelp(kTips);
    drain();

    // The move is sent straight to the button, so the test does not depend on where the real
    // pointer is.
    SendMessageA(print->hwnd(), WM_MOUSEMOVE, 0, at(5, 5));
    EXPECT_EQ(1, line->lineHelpShown());
    EXPECT_STREQ("Prints the form", line->lineText());

    delete print;  // while hovered: the help closes as if the pointer had left
    drain();
    EXPECT_EQ(0, line->lineHelpShown());
    // Hover help uses the same path as menu help, so the line must also have left its menu state.
    EXPECT_EQ(0, line->inMenu());
}

}  // namespace
