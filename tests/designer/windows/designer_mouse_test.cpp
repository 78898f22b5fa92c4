// The canvas mouse under Wine: clicks on live controls select, drags move and size after the
// 200 ms delay, the rubber band, Shift, placing from the palette and tab-order clicks.
#include <string>

#include "designer/canvas/handle_geometry.h"
#include "designer/canvas/position_readout.h"
#include "designer/windows/client_container_window.h"
#include "designer/windows/control_design_object.h"
#include "designer/windows/designer_frame.h"
#include "designer/windows/designer_ids.h"
#include "designer/windows/window_design_object.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"
#include "shell/state/program_state.h"
#include "tests/designer/windows/designer_fixture.h"
#include "tools/starter_project.h"

namespace {

// Halves round toward zero because the division is on integers: a rectangle from 10 to 21 gives
// 15. The point is in the same coordinates as the rectangle, so for a control's bounds it is a
// point of the client container.
POINT centreOf(const QarvoRect& r) {
    return POINT{(r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2};
}

// The client point of the live control for a point of its container.
POINT inLive(HWND live, HWND container, POINT p) {
    // The point was passed by value, so the caller's copy keeps its container coordinates.
    MapWindowPoints(container, live, &p, 1);
    return p;
}

}  // namespace

// The press goes to the button's own window, as a real click would. The button must not act on it;
// the client container takes the mouse and makes the selection instead.
TEST_F(DesignerTest, AClickOnALiveButtonSelectsItWithoutPressingIt) {
    DesignerFrame* frame = open("Windows", "MainWin");
    ASSERT_NE(frame, nullptr);
    ClientContainerWindow* client = clientOf(frame);
    auto* button = dynamic_cast<ControlDesignObject*>(designOf(frame, starterControlName(2)));
    ASSERT_NE(button, nullptr);
    HWND live = button->liveControl()->hwnd();
    // Bounds are kept in container coordinates, but the press is sent to the live window, which
    // expects its own. Without the mapping the point would be off by the button's position.
    const POINT at = inLive(live, client->hwnd(), centreOf(button->bounds));
    press(live, at.x, at.y);
    // BM_GETSTATE also reports bits such as focus and check state, so the pushed bit is masked out
    // before the comparison.
    EXPECT_EQ(0, int(SendMessageA(live, BM_GETSTATE, 0, 0) & BST_PUSHED));
    // The container must hold the capture while the button is down, so that moves and the release
    // reach it even when the pointer is over a live control.
    EXPECT_EQ(GetCapture(), client->hwnd());
    release(live, at.x, at.y);
    drain();
    ASSERT_EQ(1u, client->selection().count());
    EXPECT_EQ(button, client->selection().first());
    // The canvas has a selection of its own beside the container's. Selecting a control must leave
    // the canvas one empty.
    EXPECT_TRUE(frame->canvas()->selection().empty());
    EXPECT_EQ(button->object, host_.shown.back());
    EXPECT_EQ(std::string(positionReadout(button->bounds, starterControlName(2),
                                          frame->baseUnits)
                              .data()),
              frame->positionText());
    EXPECT_NE(GetCapture(), client->hwnd());
    // A button that handled the click itself would have taken the keyboard focus.
    EXPECT_NE(GetFocus(), live);
}

// The same gesture is played twice: first with an immediate release, then through the drag helper.
// Only the second may change the bounds, the live window, the stored property and the undo record.
TEST_F(DesignerTest, AReleaseWithin200MsMovesNothingAndAnArmedDragMovesAndRecordsUndo) {
    DesignerFrame* frame = open("Windows", "MainWin");
    ClientContainerWindow* client = clientOf(frame);
    DesignObject* edit = designOf(frame, starterControlName(0));
    ASSERT_NE(edit, nullptr);
    // This is a copy of the rectangle, so it still holds the old position after the control moves.
    const QarvoRect before = edit->bounds;
    const POINT from = centreOf(before);
    // Press, move and release follow each other without a pause, so the 200 ms delay has not run
    // out and the 40 by 30 pixel move must be ignored.
    press(client->hwnd(), from.x, from.y);
    moveTo(client->hwnd(), from.x + 40, from.y + 30);
    release(client->hwnd(), from.x + 40, from.y + 30);
    drain();
    EXPECT_EQ(before, edit->bounds);
    EXPECT_FALSE(frame->undoSet().undoAvailable());

    drag(client->hwnd(), from, POINT{from.x + 40, from.y + 32});
    EXPECT_NE(before, edit->bounds);
    // The position may be rounded to dialog units, so the test allows one unit plus a pixel. A
    // horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height: base units of 8 by 16 allow 3 pixels each way.
    EXPECT_NEAR(before.left() + 40, edit->bounds.left(), frame->baseUnits.cx / 4 + 1);
    EXPECT_NEAR(before.top() + 32, edit->bounds.top(), frame->baseUnits.cy / 8 + 1);
    EXPECT_EQ(before.width(), edit->bounds.width());
    auto* control = static_cast<ControlDesignObject*>(edit);
    // The live window has to follow the design bounds, so its rectangle is taken in container
    // coordinates and compared with them.
    const RECT r = rectIn(control->liveControl()->hwnd(), client->hwnd());
    EXPECT_EQ(edit->bounds.left(), r.left);
    EXPECT_EQ(edit->bounds.top(), r.top);
    EXPECT_EQ(edit->bounds.left(), edit->object->getIntProperty("X", 0));
    EXPECT_TRUE(frame->undoSet().undoAvailable());
    EXPECT_EQ(1, host_.commandState(IDC_DESIGN_UNDO));
    EXPECT_EQ(1, projectModified);

    SendMessageA(frame->hwnd(), WM_COMMAND, IDC_DESIGN_UNDO, 0);
    drain();
    // One undo restores the whole rectangle and uses up the only record, which also shows that the
    // drag was recorded as a single step.
    EXPECT_EQ(before, edit->bounds);
    EXPECT_FALSE(frame->undoSet().undoAvailable());
}

TEST_F(DesignerTest, TheHandlesShowSizingCursorsAndADragOnOneSizesTheControl) {
    DesignerFrame* frame = open("Windows", "MainWin");
    ClientContainerWindow* client = clientOf(frame);
    DesignObject* list = designOf(frame, starterControlName(5));
    ASSERT_NE(list, nullptr);
    const POINT centre = centreOf(list->bounds);
    // The control is selected first, because the sizing cursors belong to the handles of a
    // selected control.
    press(client->hwnd(), centre.x, centre.y);
    release(client->hwnd(), centre.x, centre.y);
    const QarvoRect before = list->bounds;
    // Points on the frame of the list with the cursor expected there: two corners, two edge
    // middles, and the centre, which lies on no handle and keeps the arrow.
    struct Hover {
        QarvoPoint at;
        int cursor;
    } hovers[] = {
        {QarvoPoint(before.right(), before.bottom()), kCursorSizeNwse},
        {QarvoPoint(before.left(), before.bottom()), kCursorSizeNesw},
        {QarvoPoint(before.right(), (before.top() + before.bottom()) / 2), kCursorSizeWe},
        {QarvoPoint((before.left() + before.right()) / 2, before.top()), kCursorSizeNs},
        {QarvoPoint(centre.x, centre.y), kCursorArrow},
    };
    for (const Hover& h : hovers) {
        // The last argument 0 means that no button is held, so this is a plain hover and starts no
        // drag.
        moveTo(client->hwnd(), h.at.x, h.at.y, 0);
        EXPECT_EQ(h.cursor, client->cursorId()) << h.at.x << "," << h.at.y;
    }
    // The loop ended on the centre of the list, so the pointer is brought back over the
    // bottom-right handle before the press.
    moveTo(client->hwnd(), before.right(), before.bottom(), 0);
    drag(client->hwnd(), POINT{before.right(), before.bottom()},
         POINT{before.right() + 30, before.bottom() + 20});
    // Dragging the bottom-right corner must leave the opposite corner where it was.
    EXPECT_EQ(before.left(), list->bounds.left());
    EXPECT_EQ(before.top(), list->bounds.top());
    // The pointer travels 30 pixels across and 20 down, but the size may be rounded, so the test
    // asks for more than 20 and more than 10 instead of exact values.
    EXPECT_GT(list->bounds.right(), before.right() + 20);
    EXPECT_GT(list->bounds.bottom(), before.bottom() + 10);
    EXPECT_EQ(kCursorArrow, client->cursorId());
}

TEST_F(DesignerTest, ARubberBandSelectsWhatItMeetsAndShiftExtendsTheSelection) {
    DesignerFrame* frame = open("Windows", "MainWin");
    ClientContainerWindow* client = clientOf(frame);
    DesignObject* first = client->objectAt(0);
    DesignObject* second = client->objectAt(1);
    DesignObject* third = client->objectAt(2);
    // Shift adds and takes out; a plain click on a selected one keeps the selection.
    struct Click {
        // The rows build on each other, so their order matters. The counts run 1, 2, 3, then 3
        // again for the plain click on a selected control, and 2 after Shift takes the first one
        // out.
        DesignObject* object;
        WPARAM keys;
        size_t count;
    } clicks[] = {
        {first, MK_LBUTTON, 1},
        {second, MK_LBUTTON | MK_SHIFT, 2},
        {third, MK_LBUTTON | MK_SHIFT, 3},
        {second, MK_LBUTTON, 3},
        {first, MK_LBUTTON | MK_SHIFT, 2},
    };
    for (const Click& c : clicks) {
        const POINT p = centreOf(c.object->bounds);
        press(client->hwnd(), p.x, p.y, c.keys);
        release(client->hwnd(), p.x, p.y);
        EXPECT_EQ(c.count, client->selection().count());
    }
    EXPECT_FALSE(client->selection().contains(first));
    EXPECT_TRUE(frame->alignmentBar() != nullptr);

    // A band from empty space around the first two controls.
    RECT area;
    // The right and bottom values lie just outside the client area, so subtracting 2 gives a point
    // inside its far corner.
    GetClientRect(client->hwnd(), &area);
    const QarvoRect a = first->bounds;
    const QarvoRect b = second->bounds;
    POINT from{area.right - 2, area.bottom - 2};
    // The band can only start from empty space. If a control lay under this point the press would
    // select it, and the rest of the test would mean nothing.
    ASSERT_EQ(nullptr, client->findDesignObjectAt(QarvoPoint(from.x, from.y)));
    const POINT to{std::min(a.left(), b.left()) + 1, std::min(a.top(), b.top()) + 1};
    (void)to;
    press(client->hwnd(), from.x, from.y);
    // The press on empty space enters the band state at once, before the pointer has moved.
    EXPECT_EQ(10, client->dragState());
    // Waiting 260 ms takes the gesture past the 200 ms delay, so the next move counts as a drag.
    pumpFor(260);
    // The band ends one pixel inside the smaller right and bottom edges. With right edges at 60
    // and 100 the x is 59, so both controls reach past the band's corner and are met by it.
    moveTo(client->hwnd(), std::min(a.right(), b.right()) - 1,
           std::min(a.bottom(), b.bottom()) - 1);
    release(client->hwnd(), std::min(a.right(), b.right()) - 1,
            std::min(a.bottom(), b.bottom()) - 1);
    drain();
    EXPECT_FALSE(client->selection().empty());
    for (DesignItem* item : client->selection().items()) {
        // The band was drawn up and to the left, so its end point is the top-left corner of this
        // rectangle and its start the bottom-right. Other controls may lie under it too, so the
        // test checks what was selected rather than a fixed count.
        EXPECT_TRUE(item->bounds.intersects(QarvoRect(
            std::min(a.right(), b.right()) - 1, std::min(a.bottom(), b.bottom()) - 1,
            from.x, from.y)));
    }
    EXPECT_EQ(0, client->dragState());
}

TEST_F(DesignerTest, APaletteToolPlacesANamedControlAndTheSelectionToolComesBack) {
    DesignerFrame* frame = open("Windows", "MainWin");
    ClientContainerWindow* client = clientOf(frame);
    ObjectContainer* controls = client->controls();
    // A control that already has the number 7 makes the expected name of the next button
    // predictable: Button8.
    controls->addNew("Button", "Button7");
    SendMessageA(frame->hwnd(), WM_COMMAND, 305, 0);
    EXPECT_EQ(1, designerMode);
    EXPECT_EQ(305, currentPaletteCommand);
    // The count before placing doubles as the index of the new object: if it is 6, the placed
    // control is at index 6 and the count becomes 7.
    const size_t before = client->objectCount();
    // The canvas outside the designed window takes nothing; the tool stays armed.
    press(frame->canvas()->hwnd(), 2, 2);
    EXPECT_EQ(1, designerMode);
    press(client->hwnd(), 3, 4);
    release(client->hwnd(), 3, 4);
    // A placement uses up the tool, so the mode falls back to 0 and the host is asked once to
    // reset its palette.
    EXPECT_EQ(0, designerMode);
    ASSERT_EQ(before + 1, client->objectCount());
    DesignObject* placed = client->objectAt(before);
    EXPECT_EQ(std::string("Button8"), placed->object->getProperty("Name").data());
    EXPECT_EQ(placed, client->selection().first());
    EXPECT_EQ(1, host_.paletteResets);
    auto* control = static_cast<ControlDesignObject*>(placed);
    ASSERT_NE(control->liveControl(), nullptr);
    // The object's stored width must agree with the bounds on the canvas, or the control would
    // change size when its properties are used again.
    EXPECT_EQ(placed->bounds.width(), placed->object->getIntProperty("W", 0));
}

TEST_F(DesignerTest, TabOrderModeNumbersByClicksAndTheLastClickReordersTheControls) {
    ObjectInstance* dialog = starterObject("Dialogs", "AboutDlg");
    ObjectInstance* third = dialog->container("Controls")->addNew("Edit", "Third");
    // The place and size are set before the designer opens, so the third control has an area of
    // its own whose centre can be clicked.
    third->setIntProperty("X", 60, 1);
    third->setIntProperty("Y", 30, 1);
    third->setIntProperty("W", 30, 1);
    third->setIntProperty("H", 12, 1);
    DesignerFrame* frame = openObject(dialog);
    ClientContainerWindow* client = clientOf(frame);
    ObjectContainer* controls = client->controls();
    ASSERT_EQ(3u, client->objectCount());
    const size_t count = client->objectCount();
    SendMessageA(frame->hwnd(), WM_COMMAND, IDC_TAB_ORDER, 0);
    EXPECT_EQ(4, designerMode);
    for (size_t i = 0; i < count; ++i) {
        // Tab numbers start at 1 while indexes start at 0, so the object at index 0 shows 1.
        EXPECT_EQ(int(i + 1), client->objectAt(i)->tabNumber);
    }
    // Click from the last to the first: the order turns round.
    std::vector<ObjectInstance*> clickedOrder;
    // The test comes before the decrement, so with three objects i runs 2, 1, 0 and the unsigned
    // index is never used after wrapping below zero.
    for (size_t i = count; i-- > 0;) {
        DesignObject* object = client->objectAt(i);
        // The object instances are remembered, not their indexes, because the indexes change once
        // the order is applied.
        clickedOrder.push_back(object->object);
        const POINT p = centreOf(object->bounds);
        press(client->hwnd(), p.x, p.y);
        release(client->hwnd(), p.x, p.y);
        // The mode must last until every control has a number; the click on index 0 is the final
        // one and ends it.
        if (i > 0) {
            EXPECT_EQ(4, designerMode);
        }
    }
    EXPECT_EQ(0, designerMode);
    for (size_t i = 0; i < count; ++i) {
        // With objects 0, 1, 2 clicked as 2, 1, 0, both the design objects and the project's own
        // container must now list them as 2, 1, 0.
        EXPECT_EQ(clickedOrder[i], client->objectAt(i)->object);
        EXPECT_EQ(clickedOrder[i], controls->at(unsigned(i)));
    }
}

TEST_F(DesignerTest, APressOnTheWindowsHandleFromTheClientAreaSizesTheNearerEdge) {
    // A low dialog without controls: the pointer's place in the client area is far from the
    // dialog's top edge on the canvas.
    ObjectInstance* dialog = project_->container("Dialogs")->addNew("Dialog", "LowDlg");
    dialog->setIntProperty("W", 100, 1);
    dialog->setIntProperty("H", 20, 1);
    DesignerFrame* frame = openObject(dialog);
    ClientContainerWindow* client = clientOf(frame);
    DesignerWindow* canvas = frame->canvas();
    // The handle under test belongs to the window itself, which the canvas has selected as soon as
    // the dialog opens.
    ASSERT_EQ(frame->windowDesign(), canvas->selection().first());
    client->selection().clear();
    const QarvoRect window = frame->windowDesign()->bounds;
    // The bottom-middle handle, in the client container's coordinates.
    POINT handle{(window.left() + window.right()) / 2, window.bottom() - 1};
    // The window's bounds are in canvas coordinates, but the messages go to the client container,
    // so the point has to be converted first.
    MapWindowPoints(canvas->hwnd(), client->hwnd(), &handle, 1);
    moveTo(client->hwnd(), handle.x, handle.y, 0);
    // The move was sent to the container, yet the canvas must show the cursor, because the
    // window's handles are the canvas's business.
    ASSERT_EQ(kCursorSizeNs, canvas->cursorId());
    press(client->hwnd(), handle.x, handle.y);
    // The bottom edge must be chosen. With a window only 20 units high, container coordinates
    // mistaken for canvas ones would lie much closer to the top edge.
    EXPECT_EQ(kDragBottom, canvas->dragState());
    release(canvas->hwnd(), handle.x, handle.y);
}

TEST_F(DesignerTest, TheClientAreaOfAnMdiMainWindowRefusesNewControls) {
    struct Case {
        const char* type;
        const char* window;
        bool refused;
    } cases[] = {
        {"MDI", "MainWin", true},
        {"SDI", "MainWin", false},
    };
    for (const Case& c : cases) {
        // The project type is set before the window is opened, since the container is asked right
        // afterwards whether it is an MDI client.
        project_->setProperty("Type", c.type);
        currentProject = project_.get();
        DesignerFrame* frame = open("Windows", c.window);
        ClientContainerWindow* client = clientOf(frame);
        EXPECT_EQ(c.refused, client->mdiClient()) << c.type;
        const size_t before = client->objectCount();
        messages_.clear();
        // The tool is armed straight through the shared state, without the palette command, and
        // again in each round because a successful placement disarms it.
        currentPaletteCommand = 305;
        designerMode = 1;
        press(client->hwnd(), 3, 3);
        release(client->hwnd(), 3, 3);
        // The refused press leaves the count alone, while the accepted one adds exactly one
        // control.
        EXPECT_EQ(c.refused ? before : before + 1, client->objectCount()) << c.type;
        if (c.refused) {
            ASSERT_EQ(1u, messages_.ids().size());
            EXPECT_EQ(unsigned(IDS_MDI_CLIENT_REFUSES), messages_.ids()[0]);
            EXPECT_EQ(std::string("Velsant"), messages_.messages()[0].caption);
        } else {
            EXPECT_TRUE(messages_.ids().empty());
        }
        // The frames are closed between the cases, so the next one opens the same window afresh
        // under the other project type.
        destroyDesignerFrames();
    }
    // A palette command outside the table places nothing and says so.
    DesignerFrame* frame = open("Dialogs", "AboutDlg");
    ClientContainerWindow* client = clientOf(frame);
    const size_t before = client->objectCount();
    messages_.clear();
    // Command 305 placed a control above; 340 has no control type behind it, so the press must end
    // in a message and an unchanged count.
    currentPaletteCommand = 340;
    designerMode = 1;
    press(client->hwnd(), 3, 3);
    EXPECT_EQ(before, client->objectCount());
    ASSERT_EQ(1u, messages_.messages().size());
    EXPECT_EQ(std::string("Invalid Type"), messages_.messages()[0].text);
}
