// Delete, cut, copy, paste and undo on the canvas under Wine, the alignment bar's states, the
// arrow keys, and delayed calls that must not reach a frame that is gone.
#include <string>

#include "designer/windows/alignment_tool_bar.h"
#include "designer/windows/client_container_window.h"
#include "designer/windows/control_design_object.h"
#include "designer/windows/designer_frame.h"
#include "designer/windows/designer_ids.h"
#include "designer/windows/designer_registry.h"
#include "designer/windows/window_design_object.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"
#include "qarvo/menus/qarvo_popup_menu.h"
#include "shell/state/program_state.h"
#include "tests/designer/windows/designer_fixture.h"
#include "tools/starter_project.h"

namespace {

POINT centreOf(const QarvoRect& r) {
    return POINT{(r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2};
}

// The message is sent and handled at once; draining afterwards lets messages posted by the handler
// run before the test looks at the result.
void command(DesignerFrame* frame, int id) {
    SendMessageA(frame->hwnd(), WM_COMMAND, WPARAM(id), 0);
    MessagePump::drain();
}

// The bounds are in the client coordinates of the given window, so they can go into the mouse
// message as they are. The release follows the press at once, well before the 200 ms after which a
// press arms a move, so this stays a click. Pass MK_SHIFT as well to extend the selection.
void clickOn(HWND window, DesignObject* object, WPARAM keys = MK_LBUTTON) {
    const POINT p = centreOf(object->bounds);
    SendMessageA(window, WM_LBUTTONDOWN, keys, MAKELPARAM(p.x, p.y));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

}  // namespace

TEST_F(DesignerTest, DeleteThenUndoRestoresIndexBoundsAndName) {
    DesignerFrame* frame = open("Windows", "MainWin");
    ClientContainerWindow* client = clientOf(frame);
    const size_t count = client->objectCount();
    DesignObject* third = client->objectAt(2);
    // Bounds and name are copied now, because the delete destroys the object they are read from.
    const QarvoRect bounds = third->bounds;
    const std::string name = third->object->getProperty("Name").data();
    clickOn(client->hwnd(), third);
    key(client->hwnd(), VK_DELETE);
    drain();
    EXPECT_EQ(count - 1, client->objectCount());
    EXPECT_EQ(nullptr, client->controls()->findByName(name.c_str()));
    EXPECT_TRUE(client->selection().empty());
    EXPECT_EQ(1, host_.commandState(IDC_DESIGN_UNDO));

    command(frame, IDC_DESIGN_UNDO);
    ASSERT_EQ(count, client->objectCount());
    // Undo builds a new design object at the old index. The earlier pointer must not be used from
    // here on.
    DesignObject* back = client->objectAt(2);
    EXPECT_EQ(name, back->object->getProperty("Name").data());
    EXPECT_EQ(bounds, back->bounds);
    EXPECT_EQ(back, client->selection().first());
    // The restored object needs its live window too, not just its properties.
    ASSERT_NE(nullptr, static_cast<ControlDesignObject*>(back)->liveControl());
    EXPECT_NE(nullptr, client->controls()->findByName(name.c_str()));
    EXPECT_EQ(0, host_.commandState(IDC_DESIGN_UNDO));
}

TEST_F(DesignerTest, DeletingOnlyTheWindowRemovesNothingAndKeepsThePreviousUndo) {
    DesignerFrame* frame = open("Windows", "MainWin");
    ClientContainerWindow* client = clientOf(frame);
    DesignObject* edit = client->objectAt(0);
    clickOn(client->hwnd(), edit);
    // The arrow key records a move, which is the undo that has to survive the delete below.
    key(client->hwnd(), VK_RIGHT);
    ASSERT_TRUE(frame->undoSet().undoAvailable());
    const QarvoRect moved = edit->bounds;
    // With null no container is spared, so the edit control is deselected and only the window is
    // selected when the delete comes.
    frame->clearOtherSelections(nullptr);
    frame->canvas()->selectObject(frame->windowDesign());
    command(frame, IDC_DESIGN_DELETE);
    EXPECT_EQ(frame->windowDesign(), frame->canvas()->selection().first());
    EXPECT_EQ(1u, frame->canvas()->objectCount());
    // Still the record of the arrow key: a delete that removes nothing leaves the undo set alone.
    EXPECT_EQ(1, int(frame->undoSet().kind()));
    command(frame, IDC_DESIGN_UNDO);
    // A move is undone in place, so the pointer to the edit control is still valid here.
    EXPECT_NE(moved, edit->bounds);
}

TEST_F(DesignerTest, ArrowKeysMoveTheSelectionByADialogUnitAndStoreBothUnits) {
    DesignerFrame* frame = open("Windows", "MainWin");
    ClientContainerWindow* client = clientOf(frame);
    DesignObject* edit = client->objectAt(0);
    clickOn(client->hwnd(), edit);
    // The four keys lead round in a square and back to the start. Each is compared with the
    // position just before it, so an error in one step does not hide in the next.
    struct Step {
        int key;
        int dx;
        int dy;
    } steps[] = {{VK_RIGHT, 1, 0}, {VK_DOWN, 0, 1}, {VK_LEFT, -1, 0}, {VK_UP, 0, -1}};
    for (const Step& s : steps) {
        const int x = edit->object->getIntProperty("X", 1);
        const int y = edit->object->getIntProperty("Y", 1);
        key(client->hwnd(), s.key);
        EXPECT_EQ(x + s.dx, edit->object->getIntProperty("X", 1)) << s.key;
        EXPECT_EQ(y + s.dy, edit->object->getIntProperty("Y", 1)) << s.key;
        // Index 0 holds pixels, and these have to agree with the bounds on the canvas after every
        // key.
        EXPECT_EQ(edit->bounds.left(), edit->object->getIntProperty("X", 0));
    }
    // Keys the designer does not use go on to the control.
    QarvoEvent other{0, 'A', WM_KEYDOWN, client->hwnd()};
    // A result of 0 means that the designer did not use the key, 1 that it did.
    EXPECT_EQ(0, client->onKeyDown(other));
    QarvoEvent enter{0, VK_RETURN, WM_KEYDOWN, client->hwnd()};
    // Mode 4 is tab-order mode, where Enter is taken by the designer. The mode is global, so it is
    // set back to 0 right after the check.
    designerMode = 4;
    EXPECT_EQ(1, client->onKeyDown(enter));
    designerMode = 0;
}

TEST_F(DesignerTest, CutCopyAndPasteCarryControlsBetweenTwoFrames) {
    DesignerFrame* main = open("Windows", "MainWin");
    DesignerFrame* about = open("Dialogs", "AboutDlg");
    ASSERT_NE(main, about);
    ClientContainerWindow* source = clientOf(main);
    ClientContainerWindow* target = clientOf(about);
    DesignObject* a = source->objectAt(0);
    DesignObject* b = source->objectAt(2);
    // Taken before the copy, as the later cut destroys both source objects.
    const QarvoPoint offset(b->bounds.left() - a->bounds.left(),
                            b->bounds.top() - a->bounds.top());
    clickOn(source->hwnd(), a);
    clickOn(source->hwnd(), b, MK_LBUTTON | MK_SHIFT);
    command(main, IDC_DESIGN_COPY);
    EXPECT_EQ(2u, designClipboard().size());
    EXPECT_EQ(1, host_.commandState(IDC_DESIGN_PASTE));

    const size_t before = target->objectCount();
    // Paste only arms mode 5. The controls are created by the next press on a canvas, and that
    // press also decides where they go.
    command(about, IDC_DESIGN_PASTE);
    EXPECT_EQ(5, designerMode);
    SendMessageA(target->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageA(target->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(0, designerMode);
    ASSERT_EQ(before + 2, target->objectCount());
    // Pasted controls are appended in the order of the clipboard, so they sit at the two indices
    // after the old ones.
    DesignObject* pastedA = target->objectAt(before);
    DesignObject* pastedB = target->objectAt(before + 1);
    // The clicked point becomes the common top left corner of the pasted group. The first control
    // starts at 10 because none of the copied ones lies further left; the second keeps its
    // distance to it.
    EXPECT_EQ(10, pastedA->object->getIntProperty("X", 0));
    EXPECT_EQ(10 + offset.x, pastedB->object->getIntProperty("X", 0));
    // The names carry over unchanged, as the target had no control with them yet.
    EXPECT_EQ(a->object->getProperty("Name"), pastedA->object->getProperty("Name"));
    EXPECT_EQ(2u, target->selection().count());

    // Cut empties the source; a second paste renames what clashes.
    command(main, IDC_DESIGN_CUT);
    EXPECT_EQ(2u, designClipboard().size());
    EXPECT_EQ(kStarterControlCount - 2, source->objectCount());
    command(about, IDC_DESIGN_PASTE);
    // The press alone creates the controls, so no release is needed before counting. The first
    // paste left controls with the same names in this container, which is what forces the new
    // names.
    SendMessageA(target->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40));
    ASSERT_EQ(before + 4, target->objectCount());
    EXPECT_NE(pastedA->object->getProperty("Name"),
              target->objectAt(before + 2)->object->getProperty("Name"));

    // Cut with nothing selected still empties the clipboard and greys Paste.
    main->clearOtherSelections(nullptr);
    command(main, IDC_DESIGN_CUT);
    EXPECT_TRUE(designClipboard().empty());
    EXPECT_EQ(0, host_.commandState(IDC_DESIGN_PASTE));
}

TEST_F(DesignerTest, TheAlignmentBarFollowsTheNumberOfSelectedObjects) {
    DesignerFrame* frame = open("Windows", "MainWin");
    ClientContainerWindow* client = clientOf(frame);
    struct Row {
        // The columns after the id give the expected state with one, two and three selected
        // objects. Centring, tab order and test need one object, lining up and sizing need two,
        // and spacing needs three, as there is no gap to even out between fewer.
        int id;
        int one;
        int two;
        int three;
    } rows[] = {
        {IDC_ALIGN_LEFT, 0, 1, 1},   {IDC_ALIGN_TOP, 0, 1, 1},    {IDC_ALIGN_BOTTOM, 0, 1, 1},
        {IDC_ALIGN_RIGHT, 0, 1, 1},  {IDC_ROW_SPACE, 0, 0, 1},    {IDC_COL_SPACE, 0, 0, 1},
        {IDC_USER_SPACE, 0, 1, 1},   {IDC_HORZ_CENTER, 1, 1, 1},  {IDC_VERT_CENTER, 1, 1, 1},
        {IDC_HORZ_SHRINK, 0, 1, 1},  {IDC_VERT_GROW, 0, 1, 1},    {IDC_VERT_SHRINK, 0, 1, 1},
        {IDC_HORZ_GROW, 0, 1, 1},    {IDC_TAB_ORDER, 1, 1, 1},    {IDC_DESIGN_TEST, 1, 1, 1},
    };
    for (int selected = 1; selected <= 3; ++selected) {
        // The first click goes without Shift and starts a new selection; the later ones add to it,
        // so the count grows by one in each round.
        clickOn(client->hwnd(), client->objectAt(size_t(selected - 1)),
                selected == 1 ? MK_LBUTTON : MK_LBUTTON | MK_SHIFT);
        ASSERT_EQ(size_t(selected), client->selection().count());
        for (const Row& row : rows) {
            const int expected = selected == 1 ? row.one : selected == 2 ? row.two : row.three;
            EXPECT_EQ(expected, frame->alignmentBar()->isCommandEnabled(row.id) ? 1 : 0)
                << row.id << " with " << selected;
        }
    }
    // Left Align lines the three up on the leftmost left edge.
    int leftmost = 1 << 20;
    for (DesignItem* item : client->selection().items()) {
        leftmost = std::min(leftmost, item->bounds.left());
    }
    command(frame, IDC_ALIGN_LEFT);
    for (DesignItem* item : client->selection().items()) {
        // Stored bounds are rounded to whole dialog units, so the edges may differ from the pixel
        // value. One unit is a quarter of the base width, and one more pixel allows for rounding.
        EXPECT_NEAR(leftmost, item->bounds.left(), frame->baseUnits.cx / 4 + 1);
    }
}

TEST_F(DesignerTest, DelayedCallsNeverReachAFrameThatIsGone) {
    {
        DesignerFrame* frame = open("Windows", "MainWin");
        frame->needsRefresh = true;
        SendMessageA(frame->hwnd(), WM_ACTIVATE, WA_ACTIVE, 0);
        EXPECT_TRUE(frame->undoSet().recordCount() == 0);
        // The activation has scheduled a refresh that has not run yet. Destroying the frame now
        // means that the call falls due with nothing left to refresh.
        DestroyWindow(frame->hwnd());
        EXPECT_TRUE(designerFrames().empty());
        // Waits as long as the last block, where the same time is enough for the refresh to run.
        // The frame pointer is dead by now, so the test does not touch it.
        pumpFor(120);
    }
    {
        // A press arms a move 200 ms later; the frame goes first.
        DesignerFrame* frame = open("Windows", "MainWin");
        ClientContainerWindow* client = clientOf(frame);
        const POINT p = centreOf(client->objectAt(0)->bounds);
        press(client->hwnd(), p.x, p.y);
        DestroyWindow(frame->hwnd());
        // Longer than the 200 ms of the arming delay, so the late call would have come due within
        // this wait.
        pumpFor(260);
        EXPECT_TRUE(designerFrames().empty());
    }
    {
        // Still there: the delayed refresh builds the window again.
        DesignerFrame* frame = open("Windows", "MainWin");
        frame->needsRefresh = true;
        SendMessageA(frame->hwnd(), WM_ACTIVATE, WA_ACTIVE, 0);
        pumpFor(120);
        EXPECT_FALSE(frame->needsRefresh);
        // The refresh builds the window again, so the container is fetched afresh instead of being
        // kept from before.
        EXPECT_EQ(kStarterControlCount, clientOf(frame)->objectCount());
    }
}

TEST_F(DesignerTest, ThePopUpMenuGreysWhatDoesNotApply) {
    DesignerFrame* frame = open("Windows", "MainWin");
    ClientContainerWindow* client = clientOf(frame);
    // For an id that the menu does not contain, GetMenuState returns -1, in which the grey bit is
    // set as well. The second menu expects the same ids not to be greyed and so shows that they
    // exist.
    auto greyed = [](QarvoMenu& menu, int id) {
        return (GetMenuState(menu.handle(), UINT(id), MF_BYCOMMAND) & MF_GRAYED) != 0;
    };
    // Without a menu name the window has no menu to open, which is why IDC_DESIGN_MENU is among
    // the greyed ids.
    frame->designedObject()->setProperty("MenuName", "");
    {
        QarvoPopupMenu menu(client, QarvoPoint(1, 1), QarvoResId(IDM_CANVAS_POPUP));
        // The greying is done by this call, so it must come between building the menu and reading
        // its states.
        client->prepareCanvasMenu(menu);
        for (int id : {IDC_DESIGN_UNDO, IDC_DESIGN_CUT, IDC_DESIGN_COPY, IDC_DESIGN_DELETE,
                       IDC_DESIGN_PASTE, IDC_ALIGN_LEFT, IDC_HORZ_CENTER, IDC_DESIGN_MENU}) {
            EXPECT_TRUE(greyed(menu, id)) << id;
        }
        for (int id : {IDC_TAB_ORDER, IDC_DESIGN_TEST, IDC_GRID_SETTING, 301, 329}) {
            EXPECT_FALSE(greyed(menu, id)) << id;
        }
    }
    clickOn(client->hwnd(), client->objectAt(0));
    clickOn(client->hwnd(), client->objectAt(1), MK_LBUTTON | MK_SHIFT);
    // Each step here enables a part of the menu: the two clicks allow lining up and deleting, the
    // arrow key records an undo, and the copy fills the clipboard for Paste.
    key(client->hwnd(), VK_DOWN);
    command(frame, IDC_DESIGN_COPY);
    frame->designedObject()->setProperty("MenuName", "MainMenu");
    {
        QarvoPopupMenu menu(client, QarvoPoint(1, 1), QarvoResId(IDM_CANVAS_POPUP));
        client->prepareCanvasMenu(menu);
        for (int id : {IDC_DESIGN_UNDO, IDC_DESIGN_CUT, IDC_DESIGN_COPY, IDC_DESIGN_DELETE,
                       IDC_DESIGN_PASTE, IDC_ALIGN_LEFT, IDC_HORZ_CENTER, IDC_DESIGN_MENU}) {
            EXPECT_FALSE(greyed(menu, id)) << id;
        }
        // Spacing stays grey because it takes three objects and only two are selected.
        EXPECT_TRUE(greyed(menu, IDC_ROW_SPACE));
    }
    // A command of the Add component submenu arms that palette tool.
    command(frame, 306);
    EXPECT_EQ(1, designerMode);
    EXPECT_EQ(306, currentPaletteCommand);
    designerMode = 0;
}

TEST_F(DesignerTest, StoredPropertiesReachTheDesignObjectsThatShowThem) {
    DesignerFrame* frame = open("Windows", "MainWin");
    ClientContainerWindow* client = clientOf(frame);
    auto* button = static_cast<ControlDesignObject*>(designOf(frame, starterControlName(2)));
    ObjectInstance* object = button->object;
    object->setProperty("Text", "Renamed");
    // Setting the property changes only the project object. This call tells the designer, which
    // then brings the live window up to date.
    designerPropertyStored(object, "Text");
    char text[64] = {};
    GetWindowTextA(button->liveControl()->hwnd(), text, sizeof text);
    EXPECT_EQ(std::string("Renamed"), text);

    // Ten dialog units to the right, written to index 1 only; the canvas position must follow from
    // the units.
    object->setIntProperty("X", object->getIntProperty("X", 1) + 10, 1);
    const QarvoRect before = button->bounds;
    designerPropertyStored(object, "X");
    EXPECT_GT(button->bounds.left(), before.left());
    // The live window has to move along with the design object, so its position inside the client
    // window is compared with the bounds.
    EXPECT_EQ(button->bounds.left(), rectIn(button->liveControl()->hwnd(), client->hwnd()).left);

    // Any other property rebuilds the live window; the undo set forgets the old objects.
    key(client->hwnd(), VK_RIGHT);
    ASSERT_TRUE(frame->undoSet().undoAvailable());
    object->setProperty("Style", "WS_CHILD WS_VISIBLE BS_DEFPUSHBUTTON");
    designerPropertyStored(object, "Style");
    EXPECT_FALSE(frame->undoSet().undoAvailable());
    // The design object stays while its live window is replaced, so the live control is asked for
    // again rather than kept in a variable.
    EXPECT_NE(nullptr, button->liveControl());
    EXPECT_TRUE(IsWindow(button->liveControl()->hwnd()));
}

TEST_F(DesignerTest, ActivationMakesTheCurrentDesignerAndRoutesTheEditCommandsToIt) {
    // With no designer open there is nobody to take the command, and the caller learns this from
    // the false result.
    EXPECT_FALSE(routeDesignerEditCommand(IDC_DESIGN_DELETE));
    DesignerFrame* frame = open("Windows", "MainWin");
    ClientContainerWindow* client = clientOf(frame);
    DesignObject* edit = client->objectAt(0);
    clickOn(client->hwnd(), edit);
    // Forgets the states sent by opening and clicking, so the checks below see only what the
    // activation reports.
    host_.commands.clear();
    SendMessageA(frame->hwnd(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(frame, currentDesignerFrame());
    // Activation also shows the selected object to the host again, not only the command states.
    EXPECT_EQ(edit->object, host_.shown.back());
    EXPECT_EQ(0, host_.commandState(IDC_DESIGN_PASTE));
    EXPECT_EQ(0, host_.commandState(IDC_DESIGN_UNDO));
    EXPECT_EQ(1, host_.commandState(IDC_DESIGN_DELETE));

    const size_t count = client->objectCount();
    // The routed commands are carried out before the call returns, so the count can be checked
    // without draining messages.
    EXPECT_TRUE(routeDesignerEditCommand(IDC_DESIGN_DELETE));
    EXPECT_EQ(count - 1, client->objectCount());
    EXPECT_TRUE(routeDesignerEditCommand(IDC_DESIGN_UNDO));
    EXPECT_EQ(count, client->objectCount());

    // Losing the activation ends tab-order mode.
    beginTabOrderOnCurrentDesigner();
    designerMode = 4;
    SendMessageA(frame->hwnd(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(0, designerMode);
    // Enter in tab-order mode changes nothing; otherwise it ends a drag.
    designerMode = 0;
    QarvoEvent enter{0, VK_RETURN, WM_KEYDOWN, client->hwnd()};
    // Enter is taken in this mode too, and leaves the container without a running drag.
    EXPECT_EQ(1, client->onKeyDown(enter));
    EXPECT_EQ(0, client->dragState());

    // Destroying the frames must also drop the pointer to the current one; otherwise the routing
    // below would reach a destroyed frame.
    destroyDesignerFrames();
    EXPECT_EQ(nullptr, currentDesignerFrame());
    EXPECT_FALSE(routeDesignerEditCommand(IDC_DESIGN_DELETE));
}
