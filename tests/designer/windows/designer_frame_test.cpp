// The designer frame under Wine: a Window and a Dialog of the starter project open with their
// controls live at their bounds, the frame's size and read-out, and projects with damaged
// positions and unknown types.
#include <string>
#include <vector>

#include "designer/canvas/control_kind_table.h"
#include "designer/canvas/handle_geometry.h"
#include "designer/windows/alignment_tool_bar.h"
#include "designer/windows/canvas_live_controls.h"
#include "designer/windows/client_container_window.h"
#include "designer/windows/control_design_object.h"
#include "designer/windows/designer_frame.h"
#include "designer/windows/designer_ids.h"
#include "designer/windows/designer_registry.h"
#include "designer/windows/window_design_object.h"
#include "objects/object_container.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "shell/state/program_state.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "tests/designer/windows/designer_fixture.h"
#include "tools/starter_project.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/system/qarvo_screen.h"
#include "ui/common/dialog_units.h"
#include "ui/common/font_choice.h"
#include "ui/system/window_routines.h"

namespace {

// Compares the four edges exactly, with no tolerance for rounding.
bool sameRect(const RECT& r, const QarvoRect& q) {
    return r.left == q.left() && r.top == q.top() && r.right == q.right() &&
           r.bottom == q.bottom();
}

}  // namespace

// Walks the canvas objects and the starter tables with one index, so it also proves that controls
// keep the project's order. Group boxes and static icons leave the loop early, because the checks
// on a live window do not apply to them.
TEST_F(DesignerTest, AWindowOpensWithEveryControlKindLiveAtItsBounds) {
    DesignerFrame* frame = open("Windows", "MainWin");
    ASSERT_NE(frame, nullptr);
    ClientContainerWindow* client = clientOf(frame);
    ASSERT_NE(client, nullptr);
    // Stops the test on a wrong count, since the loop below uses the same index for objectAt and
    // the starter tables.
    ASSERT_EQ(kStarterControlCount, client->objectCount());
    for (unsigned i = 0; i < kStarterControlCount; ++i) {
        auto* design = dynamic_cast<ControlDesignObject*>(client->objectAt(i));
        ASSERT_NE(design, nullptr) << i;
        const int kind = controlKindOf(starterControlType(i));
        EXPECT_EQ(std::string(starterControlName(i)),
                  design->object->getProperty("Name").data());
        if (kind == kindGroupBox) {
            EXPECT_TRUE(design->isFrameOnly()) << starterControlType(i);
            // A group box is only drawn as a frame and has no window of its own.
            EXPECT_EQ(design->liveControl(), nullptr);
            continue;
        }
        if (kind == kindStaticIcon) {
            EXPECT_TRUE(design->hasIcon());
            EXPECT_EQ(0x300u, design->handleMask);
            continue;
        }
        ASSERT_NE(design->liveControl(), nullptr) << starterControlType(i);
        HWND live = design->liveControl()->hwnd();
        ASSERT_TRUE(IsWindow(live)) << starterControlType(i);
        EXPECT_TRUE(IsWindowVisible(live)) << starterControlType(i);
        // The live control must be a direct child of the client window, which is why its rectangle
        // is measured there and compared with bounds unchanged.
        EXPECT_EQ(GetParent(live), client->hwnd());
        const RECT r = rectIn(live, client->hwnd());
        // Combo and list boxes choose their own height.
        if (kind == kindComboBox || std::string(starterControlType(i)) == "ListBox") {
            EXPECT_EQ(r.left, design->bounds.left()) << starterControlType(i);
            EXPECT_EQ(r.top, design->bounds.top()) << starterControlType(i);
            EXPECT_EQ(r.right, design->bounds.right()) << starterControlType(i);
        } else {
            EXPECT_TRUE(sameRect(r, design->bounds))
                << starterControlType(i) << " " << r.left << "," << r.top << "," << r.right
                << "," << r.bottom;
        }
    }
    EXPECT_EQ(std::string("MainWin"), frame->text().c_str());
}

TEST_F(DesignerTest, ADialogOpensInItsOwnFrameAndAnOpenOneIsBroughtForward) {
    DesignerFrame* frame = open("Dialogs", "AboutDlg");
    ASSERT_NE(frame, nullptr);
    ClientContainerWindow* client = clientOf(frame);
    ASSERT_EQ(2u, client->objectCount());
    for (size_t i = 0; i < client->objectCount(); ++i) {
        auto* design = dynamic_cast<ControlDesignObject*>(client->objectAt(i));
        ASSERT_NE(design->liveControl(), nullptr);
        EXPECT_TRUE(sameRect(rectIn(design->liveControl()->hwnd(), client->hwnd()),
                             design->bounds));
    }
    // A Dialog's W and H are its client size: the outer frame is larger.
    const QarvoRect outer = frame->windowDesign()->bounds;
    RECT inner;
    GetClientRect(client->hwnd(), &inner);
    // A client rectangle starts at 0,0, so inner.bottom is its height.
    EXPECT_GT(outer.height(), inner.bottom);
    EXPECT_EQ(1u, designerFrames().size());
    // Opening the same object again still answers 1, but the count of frames stays at one.
    EXPECT_EQ(1, openFormDesigner(frame->designedObject()));
    EXPECT_EQ(1u, designerFrames().size());
}

// The dialog is opened last, so asking for titles[0], the window, has to change the current frame.
// Without that order the check on currentDesignerFrame would prove nothing.
TEST_F(DesignerTest, TheOpenFramesAreListedByTitleAndShownByTitle) {
    DesignerFrame* window = open("Windows", "MainWin");
    DesignerFrame* dialog = open("Dialogs", "AboutDlg");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::string> titles = designerFrameTitles();
    ASSERT_EQ(2u, titles.size());
    char first[256] = {};
    GetWindowTextA(window->hwnd(), first, sizeof first);
    // The list follows the order of opening and must carry the same text as the title bar.
    EXPECT_EQ(titles[0], first);
    EXPECT_TRUE(showDesignerFrameTitled(titles[0]));
    EXPECT_EQ(currentDesignerFrame(), window);
    EXPECT_TRUE(IsWindowVisible(window->hwnd()));
    // An unknown title answers false and leaves the current frame as it was.
    EXPECT_FALSE(showDesignerFrameTitled("no such frame"));
    EXPECT_EQ(currentDesignerFrame(), window);
}

// Passes first a control and then the common parent, to show that a frame closes when its designed
// object is the given one's holder or lies beneath it.
TEST_F(DesignerTest, DeletingAnObjectClosesOnlyTheFramesThatShowIt) {
    DesignerFrame* window = open("Windows", "MainWin");
    DesignerFrame* dialog = open("Dialogs", "AboutDlg");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(dialog, nullptr);
    DesignObject* button = designOf(window, "HelloButton");
    ASSERT_NE(button, nullptr);
    // A control of the window: the window's frame goes, the dialog's stays.
    destroyDesignerFramesShowing(button->object);
    ASSERT_EQ(1u, designerFrames().size());
    EXPECT_EQ(designerFrames()[0], dialog);
    // The project's root holds every designed object.
    destroyDesignerFramesShowing(dialog->designedObject()->parentObject());
    EXPECT_TRUE(designerFrames().empty());
    // With the last frame gone the current frame must be null, not a pointer to a destroyed one.
    EXPECT_EQ(currentDesignerFrame(), nullptr);
}

TEST_F(DesignerTest, TheFrameIsAtLeast415WideAndShowsTheWindowInTheReadOut) {
    ObjectInstance* window = starterObject("Windows", "MainWin");
    // Set before opening, because the frame takes its size from the object while it is built. 20
    // by 10 is far too small to reach 415 pixels, so the minimum decides the width.
    window->setIntProperty("W", 20, 1);
    window->setIntProperty("H", 10, 1);
    DesignerFrame* frame = openObject(window);
    ASSERT_NE(frame, nullptr);
    RECT r;
    GetWindowRect(frame->hwnd(), &r);
    EXPECT_EQ(415, r.right - r.left);
    EXPECT_NE(std::string::npos, frame->positionText().find("MainWin"));
    // Position 0 means the read-out begins with this text; the line above accepts the name
    // anywhere in it.
    EXPECT_EQ(0, frame->positionText().find("x,y: ("));
    // The window design object is selected: nothing to align.
    EXPECT_EQ(frame->canvas()->selection().first(), frame->windowDesign());
    EXPECT_FALSE(frame->alignmentBar()->isCommandEnabled(IDC_HORZ_CENTER));
    // Tab order and Test do not depend on selected controls, so they stay enabled while centring
    // is off.
    EXPECT_TRUE(frame->alignmentBar()->isCommandEnabled(IDC_TAB_ORDER));
    EXPECT_TRUE(frame->alignmentBar()->isCommandEnabled(IDC_DESIGN_TEST));
    ASSERT_FALSE(host_.shown.empty());
    EXPECT_EQ(window, host_.shown.back());
}

// Each row gives the host's answer and the corner expected on the screen. One bad coordinate
// discards both: {40,-1} ends at {0,0}, not at {40,0}. The limits on the right and at the bottom
// are exclusive, so x equal to screenWidth is already off the screen.
TEST_F(DesignerTest, AFrameGoesWhereTheCascadeSaysUnlessThatIsOffTheScreen) {
    const ScreenMetrics& screen = screenMetrics();
    const struct {
        POINT given;
        POINT placed;
    } cases[] = {
        {{40, 30}, {40, 30}},
        {{-10, 0}, {-10, 0}},  // within the margin of ten pixels
        {{-11, 30}, {0, 0}},
        {{40, -1}, {0, 0}},
        {{screen.screenWidth, 30}, {0, 0}},
        {{40, screen.usableScreenHeight}, {0, 0}},
    };
    for (const auto& c : cases) {
        host_.framePosition = c.given;
        // host_ lives through the whole loop, so the sizes of the previous row must go before the
        // count of one is checked.
        host_.framesAsked.clear();
        DesignerFrame* frame = open("Windows", "MainWin");
        ASSERT_NE(frame, nullptr);
        RECT r;
        GetWindowRect(frame->hwnd(), &r);
        EXPECT_EQ(c.placed.x, r.left) << c.given.x << "," << c.given.y;
        EXPECT_EQ(c.placed.y, r.top) << c.given.x << "," << c.given.y;
        // The cascade was asked once, with the frame's own size.
        ASSERT_EQ(1u, host_.framesAsked.size());
        EXPECT_EQ(r.right - r.left, host_.framesAsked[0].cx);
        EXPECT_EQ(r.bottom - r.top, host_.framesAsked[0].cy);
        // MainWin must be closed before the next row: while it is open, open() adds no frame and
        // returns nullptr.
        destroyDesignerFrames();
        drain();
    }
}

// Works out the base units from the object's own font properties and expects the frame to agree.
// It does so at two sizes, so units kept from an earlier frame or taken from a fixed font would
// show up.
TEST_F(DesignerTest, TheFrameConvertsWithTheBaseUnitsOfTheDesignedWindowsFont) {
    ObjectInstance* window = starterObject("Windows", "MainWin");
    QarvoSize previous;
    for (int points : {12, 24}) {
        // The size is set before openObject, as the frame reads the font when it opens.
        window->setIntProperty("FontSize", points);
        const FontChoice choice = fontChoiceFromProperties(window);
        QarvoFont font(choice.face, QarvoSize(0, -choice.points), choice.weight);
        const QarvoSize expected = QarvoDialogUnits::baseUnitsOf(HFONT(font.handle()));
        DesignerFrame* frame = openObject(window);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(expected.cx, frame->baseUnits.cx) << points;
        EXPECT_EQ(expected.cy, frame->baseUnits.cy) << points;
        // A control's pixel bounds follow the font's units.
        DesignObject* button = designOf(frame, "HelloButton");
        ASSERT_NE(button, nullptr);
        // Index 1 holds the position in dialog units; dialogToPixels then converts corner in place
        // with the expected units.
        QarvoPoint corner(button->object->getIntProperty("X", 1),
                          button->object->getIntProperty("Y", 1));
        dialogToPixels(corner, expected);
        EXPECT_EQ(corner.x, button->bounds.left()) << points;
        EXPECT_EQ(corner.y, button->bounds.top()) << points;
        // 24 points must give taller units than 12, which proves that the second frame measured
        // its font again.
        EXPECT_GT(frame->baseUnits.cy, previous.cy) << points;
        previous = frame->baseUnits;
        // Closing the frame lets the next openObject create a new one for the same object.
        destroyDesignerFrames();
        drain();
    }
}

// Feeds the designer text that is not a usable number and one type it does not know. Passing means
// that opening and painting both come to an end, with the odd objects still present on the canvas.
TEST_F(DesignerTest, AWindowWithUnknownTypesAndDamagedPositionsOpensWithoutACrash) {
    ObjectInstance* window = starterObject("Windows", "MainWin");
    ObjectContainer* controls = window->container("Controls");
    struct Damage {
        const char* type;
        const char* x;
        const char* y;
        const char* w;
        const char* h;
    } damages[] = {
        {"Gadget", "10", "10", "20", "20"},
        {"Button", "", "", "", ""},
        {"Edit", "abc", "-", "x9", "1e9"},
        {"Static", "99999999999999", "-99999999999999", "2147483647", "2147483647"},
        {"ListBox", "-2147483648", "5", "-40", "-40"},
    };
    for (const Damage& d : damages) {
        // All five share the name Damaged, so they are later found by index and not by name.
        ObjectInstance* object = controls->addNew(d.type, "Damaged");
        object->setProperty("X", d.x, 1);
        object->setProperty("Y", d.y, 1);
        object->setProperty("W", d.w, 1);
        object->setProperty("H", d.h, 1);
    }
    // The designed window gets a width that does not fit 32 bits and a height that is no number,
    // so the frame's own sizing is tried too.
    window->setProperty("W", "99999999999", 1);
    window->setProperty("H", "zz", 1);
    DesignerFrame* frame = openObject(window);
    ASSERT_NE(frame, nullptr);
    ClientContainerWindow* client = clientOf(frame);
    // Damaged objects are kept, not dropped: five rows add five objects.
    EXPECT_EQ(kStarterControlCount + 5, client->objectCount());
    // New controls go to the end, so the first index after the starter controls is the Gadget row.
    auto* unknown = dynamic_cast<ControlDesignObject*>(client->objectAt(kStarterControlCount));
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->liveControl(), nullptr);
    // Storing the bounds of an unknown type changes nothing.
    unknown->bounds = QarvoRect(1, 2, 3, 4);
    unknown->storeBounds();
    // The left edge was set to 1 above, yet X still reads 10, the text from the table.
    EXPECT_EQ(std::string("10"), unknown->object->getProperty("X", 1).data());
    InvalidateRect(client->hwnd(), nullptr, TRUE);
    // UpdateWindow paints at once, so the drawing code meets the damaged rectangles before the
    // test ends.
    UpdateWindow(client->hwnd());
    drain();
}

// Reads pixels from the screen, because the marks have to appear on top of child windows that
// paint themselves. Sample points just inside and just outside the bounds tell a handle that
// straddles the corner from one that lies on one side.
TEST_F(DesignerTest, SelectionMarksAreDrawnOverTheLiveControls) {
    DesignerFrame* frame = open("Windows", "MainWin");
    ASSERT_NE(frame, nullptr);
    ClientContainerWindow* client = clientOf(frame);
    DesignObject* button = designOf(frame, starterControlName(2));
    ASSERT_NE(button, nullptr);
    // Opening a frame selects the window design object, so selections are cleared before the
    // button is chosen.
    frame->clearOtherSelections(nullptr);
    client->selectObject(button);
    InvalidateRect(client->hwnd(), nullptr, TRUE);
    // The marks must be painted before any pixel is read, hence the forced paint and the drain.
    UpdateWindow(client->hwnd());
    drain();
    const RgbColour caption = systemColor(2);
    // The expected colour comes from the system colours at run time, so the test does not depend
    // on one colour scheme.
    const COLORREF handle = RGB(caption.red, caption.green, caption.blue);
    const QarvoRect b = button->bounds;
    // Inside the top-left handle square, which lies half over the live button.
    EXPECT_EQ(handle, pixelAt(client->hwnd(), b.left() + 2, b.top() + 2));
    // The right and bottom edges are exclusive, so minus 3 is the third pixel inside, matching
    // plus 2 from the left and top.
    EXPECT_EQ(handle, pixelAt(client->hwnd(), b.right() - 3, b.bottom() - 3));
    EXPECT_EQ(handle, pixelAt(client->hwnd(), b.right() + 2, b.bottom() + 2));
    // The black inner frame one pixel inside the bounds, over the button's face.
    EXPECT_EQ(RGB(0, 0, 0), pixelAt(client->hwnd(), (b.left() + b.right()) / 2, b.top() + 1));
    // The middle of the button shows the button, not a mark.
    EXPECT_NE(handle, pixelAt(client->hwnd(), (b.left() + b.right()) / 2 + 7, b.top() + 6));
}

// Follows one window through scrolling and a rebuild by its top edge in canvas coordinates. The
// scroll position counts lines while the offset counts pixels: with a menu height of 20, two lines
// down give position 2 and offset 40.
TEST_F(DesignerTest, ATallWindowScrollsTheCanvasByMenuBarHeightsAndKeepsItsPlaceOnRebuild) {
    ObjectInstance* window = starterObject("Windows", "MainWin");
    window->setIntProperty("H", 900, 1);
    DesignerFrame* frame = openObject(window);
    ASSERT_NE(frame, nullptr);
    DesignerWindow* canvas = frame->canvas();
    ASSERT_NE(canvas->vertScrollBar(), nullptr);
    EXPECT_EQ(100, canvas->vertScrollBar()->max());
    // Only the height was enlarged, so there is nothing to scroll sideways.
    EXPECT_EQ(0, canvas->horzScrollBar()->max());
    HWND shown = frame->windowDesign()->frameWindow()->hwnd();
    // Taken before scrolling, as the reference for both later comparisons.
    const RECT before = rectIn(shown, canvas->hwnd());
    SendMessageA(canvas->hwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessageA(canvas->hwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
    drain();
    const int step = screenMetrics().menuHeight;
    EXPECT_EQ(2, canvas->vertScrollBar()->position());
    EXPECT_EQ(2 * step, canvas->scrollOffset().y);
    // Scrolling down moves the content up, so the top edge becomes smaller by the offset.
    EXPECT_EQ(before.top - 2 * step, rectIn(shown, canvas->hwnd()).top);
    // Built again from its object, the window lies where it showed.
    frame->windowDesign()->refresh();
    drain();
    // refresh builds the window again, so its handle must be fetched anew; the old one may belong
    // to a destroyed window.
    shown = frame->windowDesign()->frameWindow()->hwnd();
    EXPECT_EQ(before.top - 2 * step, rectIn(shown, canvas->hwnd()).top);
    // A press on a control finds it in scrolled coordinates.
    ClientContainerWindow* client = clientOf(frame);
    DesignObject* edit = client->objectAt(0);
    // Two pixels inside the corner, in the client's own coordinates, the same system that bounds
    // uses.
    press(client->hwnd(), edit->bounds.left() + 2, edit->bounds.top() + 2);
    release(client->hwnd(), edit->bounds.left() + 2, edit->bounds.top() + 2);
    EXPECT_EQ(edit, client->selection().first());
}

namespace {

// The action is a plain function without a link to the fixture, so it leaves its objects here. The
// list outlives a test and has to be cleared before use.
std::vector<ObjectInstance*> testedObjects;
int recordTest(void*, ObjectInstance* object, int) {
    testedObjects.push_back(object);
    return 1;
}

}  // namespace

// Calls onCommand directly where the answer matters, and sends WM_COMMAND where the effect on the
// mode, the host or the object matters.
TEST_F(DesignerTest, TheFrameHandlesItsCommandsAndLeavesTheOthers) {
    ObjectInstance* window = starterObject("Windows", "MainWin");
    // An empty name makes the first Design menu command take the path that creates a menu.
    window->setProperty("MenuName", "");
    DesignerFrame* frame = openObject(window);
    struct Case {
        int id;
        int answer;
    } cases[] = {{566, 0}, {567, 0}, {569, 0}, {571, 0}, {572, 0}, {573, 0}, {1, 0},
                 {IDC_GRID_SETTING, 1}, {IDC_EDIT_SOURCE, 1}, {IDC_SELECTION_TOOL, 1}};
    for (const Case& c : cases) {
        QarvoEvent event{0, WPARAM(c.id), WM_COMMAND, frame->hwnd()};
        EXPECT_EQ(c.answer, frame->onCommand(event)) << c.id;
    }
    // Any command but Tab order ends tab-order mode first; Tab order toggles it.
    SendMessageA(frame->hwnd(), WM_COMMAND, IDC_TAB_ORDER, 0);
    // 4 is the value of designerMode while tab-order mode is on, and 0 the value after it ends.
    EXPECT_EQ(4, designerMode);
    SendMessageA(frame->hwnd(), WM_COMMAND, IDC_DESIGN_COPY, 0);
    EXPECT_EQ(0, designerMode);
    // Two in a row switch the mode on and off again, so the end value is 0.
    SendMessageA(frame->hwnd(), WM_COMMAND, IDC_TAB_ORDER, 0);
    SendMessageA(frame->hwnd(), WM_COMMAND, IDC_TAB_ORDER, 0);
    EXPECT_EQ(0, designerMode);

    // Design menu: a window without a menu gets one named after it, then the style action.
    SendMessageA(frame->hwnd(), WM_COMMAND, IDC_DESIGN_MENU, 0);
    ASSERT_EQ(1u, host_.styled.size());
    EXPECT_EQ(std::string("MainWin"), window->getProperty("MenuName").data());
    EXPECT_EQ(std::string("MainWin"), host_.styled[0]->getProperty("Name").data());
    EXPECT_EQ(std::string("Menu"), host_.styled[0]->getProperty("isA").data());
    // MenuName is now filled, so the second command must find the same menu and not create
    // another.
    SendMessageA(frame->hwnd(), WM_COMMAND, IDC_DESIGN_MENU, 0);
    ASSERT_EQ(2u, host_.styled.size());
    EXPECT_EQ(host_.styled[0], host_.styled[1]);

    // Test runs the designed type's test action on the designed object.
    const ObjectActionEntry actions[] = {{"_WindowTest", recordTest}};
    bindObjectActions(actions, 1);
    testedObjects.clear();
    SendMessageA(frame->hwnd(), WM_COMMAND, IDC_DESIGN_TEST, 0);
    // The table is a local array, so it is unbound before the assertion below can leave the
    // function and end its life.
    bindObjectActions(nullptr, 0);
    ASSERT_EQ(1u, testedObjects.size());
    EXPECT_EQ(window, testedObjects[0]);
}

// Drags the lower right corner twice, first to a size that is allowed and then almost onto the
// upper left corner, where the system minimum takes over. After each drag the stored size is
// compared with the real window.
TEST_F(DesignerTest, SizingTheWindowByItsHandleStoresItsSizeAndKeepsTheSystemMinimum) {
    DesignerFrame* frame = open("Windows", "MainWin");
    DesignerWindow* canvas = frame->canvas();
    ObjectInstance* window = frame->designedObject();
    const QarvoRect b = frame->windowDesign()->bounds;
    struct Case {
        POINT to;
        bool minimum;
    } cases[] = {{{b.right() - 40, b.bottom() - 30}, false}, {{b.left() + 2, b.top() + 2}, true}};
    for (const Case& c : cases) {
        // Read again in each round, because the first drag has moved the corner.
        const QarvoRect from = frame->windowDesign()->bounds;
        // A move with no button held only sets the cursor; the check after it proves the point
        // lies on the sizing handle before the drag starts there.
        moveTo(canvas->hwnd(), from.right(), from.bottom(), 0);
        ASSERT_EQ(kCursorSizeNwse, canvas->cursorId());
        drag(canvas->hwnd(), POINT{from.right(), from.bottom()}, c.to);
        const QarvoRect now = frame->windowDesign()->bounds;
        RECT outer;
        GetWindowRect(frame->windowDesign()->frameWindow()->hwnd(), &outer);
        // Index 2 holds the size in pixels, which for a Window must equal the outer rectangle of
        // the real frame window.
        EXPECT_EQ(outer.right - outer.left, window->getIntProperty("W", 2));
        EXPECT_EQ(outer.bottom - outer.top, window->getIntProperty("H", 2));
        EXPECT_EQ(now.width(), window->getIntProperty("W", 0));  // a Window: its outer size
        if (c.minimum) {
            EXPECT_EQ(screenMetrics().minimumWidth, now.width());
            EXPECT_EQ(screenMetrics().minimumHeight, now.height());
        } else {
            // Above the minimum the corner ends exactly where the button was released.
            EXPECT_EQ(c.to.x, now.right());
            EXPECT_EQ(c.to.y, now.bottom());
        }
        // Index 1 holds the size in dialog units; it must be filled as well, even at the smallest
        // size.
        EXPECT_GT(window->getIntProperty("W", 1), 0);
    }
}
