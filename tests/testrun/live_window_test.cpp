// Live windows built in this process from projects made through the object model: tables, the
// tool bar's controls and pictures, fonts, backgrounds, icons and static icons. Windows stay
// hidden (a DisplayMode of 9) unless pixels are read, because destroying a shown top-level
// window costs Wine about two seconds.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "controlpack/frame/control_classes.h"
#include "controlpack/table/cell_store.h"
#include "foundation/yxstring.h"
#include "objects/object_container.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "qarvo/core/qarvo_app.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/system/qarvo_screen.h"
#include "qarvo/windows/qarvo_window.h"
#include "testrun/live_project.h"
#include "testrun/live_table.h"
#include "testrun/live_tool_bar.h"
#include "testrun/live_vocabulary.h"
#include "testrun/live_windows.h"
#include "testrun/static_icon_pane.h"
#include "testrun/test_frame.h"
#include "testrun/test_window.h"
#include "tests/support/message_pump.h"
#include "tests/testrun/test_definitions.h"
#include "ui/messages/message_box_recorder.h"
#include "ui/widgets/picture_control.h"

namespace {

constexpr const char* kHidden = "9";

// A 16 x 16 icon file of one colour, fully opaque.
void writeSolidIcon(const std::string& path, COLORREF colour) {
    // The sizes are needed before the data, because the header states them: 16 * 16 * 4 = 1024
    // bytes of pixels and 16 * 4 = 64 of mask. Four bytes hold a mask row of up to 32 pixels, so a
    // larger side needs another mask formula as well.
    const int side = 16;
    const int pixelBytes = side * side * 4;
    const int maskBytes = side * 4;  // rows of 16 bits, padded to 32
    std::vector<unsigned char> bytes;
    // The icon format is little-endian, so the low byte goes first; put32 builds on this and
    // writes its low half first.
    auto put16 = [&](unsigned v) {
        bytes.push_back(v & 0xFF);
        bytes.push_back((v >> 8) & 0xFF);
    };
    auto put32 = [&](unsigned v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    // The directory header of 6 bytes: a reserved zero, type 1 for an icon, and a count of one
    // image.
    put16(0);
    put16(1);
    put16(1);
    // The directory entry of 16 bytes. Width and height take one byte each, then come the palette
    // size (none) and a reserved byte, one plane and 32 bits a pixel.
    bytes.push_back(side);
    bytes.push_back(side);
    bytes.push_back(0);
    bytes.push_back(0);
    put16(1);
    put16(32);
    // The length of the image with its own header, 40 + 1024 + 64 = 1128 bytes, followed by its
    // offset in the file: 6 bytes of header and 16 of entry make 22.
    put32(40 + pixelBytes + maskBytes);
    put32(22);
    // The bitmap header starts here and gives its own length first.
    put32(40);
    put32(side);
    // In an icon the height counts the colour rows and the mask rows together, so 16 becomes 32.
    put32(side * 2);
    put16(1);
    put16(32);
    put32(0);
    put32(pixelBytes + maskBytes);
    put32(0);
    put32(0);
    put32(0);
    put32(0);
    // Pixels are stored as blue, green, red and alpha, the reverse of the order in RGB(). With one
    // colour throughout, the bottom-up order of the rows makes no difference.
    for (int i = 0; i < side * side; ++i) {
        bytes.push_back(GetBValue(colour));
        bytes.push_back(GetGValue(colour));
        bytes.push_back(GetRValue(colour));
        bytes.push_back(0xFF);
    }
    // A zero mask bit lets the colour pixel through, so the whole square is drawn.
    bytes.insert(bytes.end(), maskBytes, 0);
    FILE* file = std::fopen(path.c_str(), "wb");
    // A failed ASSERT leaves just this function, not the test that called it, and it compiles here
    // because the function returns void.
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    ASSERT_EQ(std::fclose(file), 0);
}

// Bounds in dialog units (value 1), by which live windows place windows and controls.
void setBounds(ObjectInstance* object, int x, int y, int w, int h) {
    object->setIntProperty("X", x, 1);
    object->setIntProperty("Y", y, 1);
    object->setIntProperty("W", w, 1);
    object->setIntProperty("H", h, 1);
}

// Looks at direct children only and keeps their order; a parent without a match gives an empty
// vector, which the tests check by size before they index it, or by using at().
template <class T>
std::vector<T*> childrenOf(QarvoWindow* parent) {
    std::vector<T*> found;
    for (QarvoWindow* child : parent->children()) {
        if (T* typed = dynamic_cast<T*>(child))
            found.push_back(typed);
    }
    return found;
}

// The rectangle of a window in the client coordinates of its parent, the system in which children
// are placed. GetWindowRect answers in screen coordinates; the null source window stands for the
// screen, and the RECT is converted as a pair of points.
QarvoRect placedRect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return QarvoRect(r.left, r.top, r.right, r.bottom);
}

// The base units of the window's font, in which its controls are placed.
QarvoSize unitsOf(TestWindow* live) {
    return QarvoDialogUnits::baseUnitsOf(live->font() ? static_cast<HFONT>(live->font()->handle())
                                                      : nullptr);
}

// WM_GETFONT answers null while a control uses the system font, and that case gives an empty name,
// as does a handle that GetObject cannot read.
std::string faceOf(HWND control) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    LOGFONTA log = {};
    if (!font || !GetObjectA(font, sizeof log, &log))
        return "";
    return log.lfFaceName;
}

// Builds a small project in memory for each test, opens its windows in this process and closes
// them by caption afterwards. Tests with a table of cases call SetUp and TearDown themselves in
// the loop, while the framework calls both once more around the whole test, so both have to bear
// being repeated: SetUp replaces the objects, and a second TearDown finds no windows or files
// left.
class LiveWindowTest : public ::testing::Test, public MessagePump {
protected:
    static void SetUpTestSuite() {
        loadTestDefinitions();
        // The application object is made once for the process and then stays, with the control
        // classes registered alongside it. A second suite that finds one in place goes on with it.
        if (!qarvoApp) {
            // Static, because the application outlives this call.
            static char empty[] = "";
            qarvoApp = new QarvoApp(GetModuleHandleA(nullptr), nullptr, empty, SW_SHOWNORMAL);
            registerControlClasses();
        }
    }
    void SetUp() override {
        project_.reset(new ObjectInstance("Application"));
        project_->setProperty("Name", "Live");
        project_->setProperty("Type", "SDI");
        main_ = project_->container("Windows")->addNew("Window", "Main");
        main_->setProperty("Caption", "Live Main");
        // A test that reads pixels overrides this before it opens the window.
        main_->setProperty("DisplayMode", kHidden);
        setBounds(main_, 10, 10, 300, 200);
        // The main window is named by the text of its path in the project, so the name in the
        // brackets has to match the one given to addNew above.
        project_->setProperty("MainWindow", "Windows[\"Main\"]");
        run_.reset(new LiveProject());
        // The run gets a plain pointer and project_ stays the owner, so the project has to live
        // while its windows are open.
        run_->project = project_.get();
        // The run works in the current directory, which is also where fopen puts an icon file
        // given by bare name. The name a test writes to is thus the name it can set as an IconFile
        // property.
        char directory[MAX_PATH] = {};
        GetCurrentDirectoryA(MAX_PATH, directory);
        run_->workingDirectory = directory;
        buildStyleTable(run_->styles);
    }
    void TearDown() override {
        // The search starts again after each destroyed window, so several windows with one caption
        // all go. The captions are not cleared between cases; looking for one whose window is gone
        // simply finds nothing.
        for (const std::string& caption : opened_) {
            while (HWND hwnd = ownWindow(caption.c_str()))
                DestroyWindow(hwnd);
        }
        // Handles the messages that closing the windows left in the queue, so that they do not run
        // into the next case.
        drain();
        for (const std::string& file : files_)
            std::remove(file.c_str());
    }
    // A top-level window of this process with the caption (other programs share the display).
    static HWND ownWindow(const char* caption) {
        // The last match is handed back as the place to go on from. Without that, a window of
        // another process with the same caption would be found again and again and ours would
        // never be reached.
        HWND hwnd = nullptr;
        while ((hwnd = FindWindowExA(nullptr, hwnd, nullptr, caption)) != nullptr) {
            DWORD process = 0;
            GetWindowThreadProcessId(hwnd, &process);
            if (process == GetCurrentProcessId())
                return hwnd;
        }
        return nullptr;
    }
    TestWindow* openMain() {
        // Noted before the window opens, so that TearDown closes it even when an ASSERT ends the
        // test early. The caption is read at this moment, so a test has to set it before it calls
        // openMain.
        opened_.push_back(textOf(main_, "Caption"));
        TestWindow* live = openMainWindow(*run_);
        drain();
        return live;
    }
    // A hidden modeless dialog of the project, closed at the end of the test.
    ObjectInstance* hiddenDialog(const char* name, const char* caption, int w, int h) {
        ObjectInstance* dialog = project_->container("Dialogs")->addNew("Dialog", name);
        dialog->setProperty("Caption", caption);
        dialog->setProperty("DisplayMode", kHidden);
        dialog->setProperty("IsModal", "N");
        setBounds(dialog, 0, 0, w, h);
        // Noted here even though the dialog may never open: some tests expect it to stay closed.
        opened_.push_back(caption);
        return dialog;
    }
    // A hidden dialog of the project that a "Dialog" response opens; answers its link id.
    std::string dialogOpenedBy(ObjectInstance* object, const char* caption) {
        // The caption serves as the object's name too, so two dialogs of one project need
        // different captions. The caption is also what the function returns, and callers look for
        // the opened window by it.
        ObjectInstance* dialog = hiddenDialog(caption, caption, 80, 40);
        object->setProperty("clicked", "Dialog", 0);
        // The response takes two values of one property: the kind at index 0 and the link to the
        // dialog at index 1.
        object->setProperty("clicked", project_->addLink(dialog->path().data()), 1);
        return caption;
    }
    // Registers a file for removal and hands the name back, so that a test can wrap the name where
    // it first uses it. Registering before writing means a half-written file is removed as well.
    std::string file(const std::string& name) {
        files_.push_back(name);
        return name;
    }
    static std::string textOf(ObjectInstance* object, const char* name) {
        return object->getProperty(name).data();
    }

    // Declared before run_, which points to it, so that on destruction the run goes first.
    std::unique_ptr<ObjectInstance> project_;
    ObjectInstance* main_ = nullptr;
    std::unique_ptr<LiveProject> run_;
    MessageBoxRecorder messages_;
    std::vector<std::string> opened_;
    std::vector<std::string> files_;
};

// Each number is clamped to 0 through 1999999, and a size that is zero both ways falls back to 100
// by 100. So -5 and -7 both become 0 and give the default, while -5 rows with 3 columns stay a
// table of 3 columns and no rows.
TEST_F(LiveWindowTest, ATableGetsTheClampedSizeOfItsRowsAndColsAndAnEditor) {
    struct Case {
        const char* rows;  // null: no property
        const char* cols;
        unsigned storeCols;
        unsigned storeRows;
    } cases[] = {
        {"5", nullptr, 100, 5},
        {nullptr, nullptr, 100, 100},
        {"3000000", "2", 2, 1999999},
        {"-5", "-7", 100, 100},
        {"-5", "3", 3, 0},
        {"12", "0", 0, 12},
        {"99999999999999999999", "4", 4, 1999999},
    };
    for (const Case& c : cases) {
        // A fresh project for each case; otherwise the tables of earlier cases would pile up in
        // the same window and the count below would not be 1.
        SetUp();
        ObjectInstance* table = main_->container("Panes")->addNew("Table", "Grid");
        setBounds(table, 4, 4, 120, 80);
        if (c.rows)
            table->setProperty("Rows", c.rows);
        if (c.cols)
            table->setProperty("Cols", c.cols);
        TestWindow* live = openMain();
        ASSERT_NE(live, nullptr);
        const std::vector<LiveTable*> tables = childrenOf<LiveTable>(live->clientPane());
        ASSERT_EQ(tables.size(), 1u) << c.rows;
        // The store counts columns and rows without the labels. The texts may be null here, which
        // gtest prints as "(null)".
        EXPECT_EQ(tables[0]->store()->columnCount(), c.storeCols) << c.rows << " " << c.cols;
        EXPECT_EQ(tables[0]->store()->rowCount(), c.storeRows) << c.rows << " " << c.cols;
        EXPECT_NE(tables[0]->editor(), nullptr);
        // Painting and scrolling to the far end of a vast or empty table is safe.
        SendMessageA(tables[0]->hwnd(), WM_VSCROLL, SB_BOTTOM, 0);
        // Both messages are sent rather than posted, so the table has dealt with them before
        // TearDown destroys it.
        SendMessageA(tables[0]->hwnd(), WM_KEYDOWN, VK_END, 0);
        TearDown();
    }
}

TEST_F(LiveWindowTest, ATableTakesItsLabelsMoveDirectionSwitchesAndBorderFromItsObject) {
    // A Table of the definitions moves right after Enter and has a border; a bare object holds
    // only what the case sets, so the table keeps its own direction (down, 3).
    struct Case {
        const char* name;
        const char* value;
        bool bare;
        int labelStyle;  // of the columns
        int moveDirection;
        int multiSelect;
        bool border;
    } cases[] = {
        {"ColLabels", "One", false, 2, 1, 1, true},
        {"ActiveMoveDirection", "up", false, 0, 2, 1, true},
        {"ActiveMoveDirection", "None", false, 0, 4, 1, true},
        {"ActiveMoveDirection", "Down", false, 0, 3, 1, true},
        {"EnableMultiSelect", "N", false, 0, 1, 0, true},
        {"HasBorder", "N", false, 0, 1, 1, false},
        {"Style", "WS_BORDER", true, 0, 3, 1, true},
        {"Style", "WS_VISIBLE", true, 0, 3, 1, false},
    };
    for (const Case& c : cases) {
        SetUp();
        ObjectInstance* table = nullptr;
        // An object made without a class name brings no values from the definitions, so its class
        // is set by hand for the window to build a table from it.
        if (c.bare) {
            table = new ObjectInstance();
            table->setProperty("isA", "Table");
            main_->container("Panes")->add(table);
        } else {
            table = main_->container("Panes")->addNew("Table", "Grid");
        }
        setBounds(table, 4, 4, 120, 80);
        // This replaces the value of the definitions. "Down" is not among the names that set a
        // direction, so the table falls back to its own 3, not to the 1 that a Table of the
        // definitions would give.
        table->setProperty(c.name, c.value);
        // The property counts its values from 0 and the table its columns from 1: the value at
        // index 2, "Three", is the label of column 3.
        if (std::string(c.name) == "ColLabels") {
            table->setProperty("ColLabels", "Two", 1);
            table->setProperty("ColLabels", "Three", 2);
        }
        TestWindow* live = openMain();
        ASSERT_NE(live, nullptr);
        const std::vector<LiveTable*> tables = childrenOf<LiveTable>(live->clientPane());
        ASSERT_EQ(tables.size(), 1u) << c.name;
        LiveTable* grid = tables[0];
        EXPECT_EQ(grid->labelStyle(1), c.labelStyle) << c.name << " " << c.value;
        // Style 2 shows the given texts and 0 the numbered labels, so texts are compared only for
        // 2.
        if (c.labelStyle == 2) {
            EXPECT_STREQ(grid->labelText(1, 1).c_str(), "One");
            EXPECT_STREQ(grid->labelText(1, 3).c_str(), "Three");
        }
        EXPECT_EQ(grid->activeMoveDirection(), c.moveDirection) << c.name << " " << c.value;
        EXPECT_EQ(grid->multiSelect(), c.multiSelect) << c.name << " " << c.value;
        EXPECT_EQ((GetWindowLongA(grid->hwnd(), GWL_STYLE) & WS_BORDER) != 0, c.border)
            << c.name << " " << c.value;
        TearDown();
    }
}

TEST_F(LiveWindowTest,
       AnEmptyFirstColumnLabelKeepsTheNumberedLabelsAndATableCommandReachesItsWindow) {
    ObjectInstance* table = main_->container("Panes")->addNew("Table", "Grid");
    setBounds(table, 4, 4, 120, 80);
    // The first label decides for all of them: it is empty, so "Later" at index 1 is not used and
    // the style stays 0.
    table->setProperty("ColLabels", "", 0);
    table->setProperty("ColLabels", "Later", 1);
    // Takes precedence over the bounds set above: the table is expected to fill the client pane
    // from its corner.
    table->setProperty("SizeWithParent", "Y");
    ObjectInstance* button = main_->container("Controls")->addNew("Button", "Go");
    setBounds(button, 200, 150, 40, 14);
    const std::string caption = dialogOpenedBy(button, "From Table");
    TestWindow* live = openMain();
    ASSERT_NE(live, nullptr);
    LiveTable* grid = childrenOf<LiveTable>(live->clientPane()).at(0);
    EXPECT_EQ(grid->labelStyle(1), 0);
    // Filling the client pane.
    RECT pane;
    GetClientRect(live->clientPane()->hwnd(), &pane);
    EXPECT_EQ(placedRect(grid->hwnd()), QarvoRect(0, 0, pane.right, pane.bottom));
    // The button is the window's first control and so has the id 3000. The command is sent to the
    // table instead of the button's parent, with a zero high word, which is the code of a click.
    // The dialog opens only if the table passes the command on.
    SendMessageA(grid->hwnd(), WM_COMMAND, 3000, 0);
    drain();
    EXPECT_NE(ownWindow(caption.c_str()), nullptr);
}

TEST_F(LiveWindowTest, TheToolBarsControlsClickTheirOwnObjectsAndItsPicturesStandInIt) {
    ObjectInstance* bar = main_->container("ToolBars")->addNew("Toolbar", "Tools");
    main_->setProperty("ToolBarName", "Tools");
    // Gives the window a font of its own, so that the check below can tell it from the font of the
    // tool bar's button.
    main_->setProperty("FontName", "Courier");
    bar->setIntProperty("Size", 40, 0);
    ObjectInstance* barButton = bar->container("Controls")->addNew("Button", "BarButton");
    setBounds(barButton, 2, 2, 30, 12);
    const std::string fromBar = dialogOpenedBy(barButton, "From Bar");
    ObjectInstance* picture = bar->container("Bitmaps")->addNew("Bitmap", "BarPicture");
    // Position and size use different units here. Index 1 holds dialog units, index 0 pixels, so
    // the picture stands at (40, 2) in units but is 24 by 18 pixels whatever the font.
    setBounds(picture, 40, 2, 0, 0);
    picture->setIntProperty("W", 24, 0);
    picture->setIntProperty("H", 18, 0);
    // The window's own first control has the same default id, 3000.
    ObjectInstance* windowButton = main_->container("Controls")->addNew("Button", "WindowButton");
    setBounds(windowButton, 10, 60, 40, 14);
    const std::string fromWindow = dialogOpenedBy(windowButton, "From Window");

    TestWindow* live = openMain();
    ASSERT_NE(live, nullptr);
    LiveToolBar* toolBar = live->toolBar();
    ASSERT_NE(toolBar, nullptr);
    // Ids are looked up among the children of one parent, so the same 3000 finds the bar's button
    // here and the window's button in the client pane further down.
    HWND barControl = GetDlgItem(toolBar->hwnd(), 3000);
    ASSERT_NE(barControl, nullptr);
    // Placed in the window's units, but without the window's font.
    const QarvoSize base = unitsOf(live);
    const QarvoSize at = QarvoDialogUnits::toPixels(2, 2, base);
    EXPECT_EQ(placedRect(barControl).left(), at.cx);
    EXPECT_EQ(placedRect(barControl).top(), at.cy);
    EXPECT_NE(HFONT(SendMessageA(barControl, WM_GETFONT, 0, 0)), live->font()->handle());
    const std::vector<PictureControl*> pictures = childrenOf<PictureControl>(toolBar);
    ASSERT_EQ(pictures.size(), 1u);
    const QarvoSize pictureAt = QarvoDialogUnits::toPixels(40, 2, base);
    EXPECT_EQ(placedRect(pictures[0]->hwnd()),
              QarvoRect(pictureAt.cx, pictureAt.cy, pictureAt.cx + 24, pictureAt.cy + 18));

    struct Case {
        HWND parent;
        HWND control;
        std::string opens;
        std::string stays;
    } cases[] = {
        {toolBar->hwnd(), barControl, fromBar, fromWindow},
        {live->clientPane()->hwnd(), GetDlgItem(live->clientPane()->hwnd(), 3000), fromWindow,
         fromBar},
    };
    // Both parents get the same id, so only the dialog that opens shows whose object was clicked.
    for (const Case& c : cases) {
        ASSERT_NE(c.control, nullptr) << c.opens;
        // A notification other than a click fires nothing.
        SendMessageA(c.parent, WM_COMMAND, MAKEWPARAM(3000, BN_SETFOCUS), LPARAM(c.control));
        drain();
        EXPECT_EQ(ownWindow(c.opens.c_str()), nullptr) << c.opens;
        SendMessageA(c.parent, WM_COMMAND, MAKEWPARAM(3000, BN_CLICKED), LPARAM(c.control));
        drain();
        HWND opened = ownWindow(c.opens.c_str());
        EXPECT_NE(opened, nullptr) << c.opens;
        EXPECT_EQ(ownWindow(c.stays.c_str()), nullptr) << c.opens;
        // The next case expects this dialog to be closed, so it cannot wait for TearDown.
        if (opened)
            DestroyWindow(opened);
        drain();
    }
}

// A window's controls and panes are designed in the area beside its tool bar and status line,
// so they stand there live too: below a top bar, right of a left bar, never under a bar.
TEST_F(LiveWindowTest, TheWindowsControlsAndPanesCountFromBesideItsBars) {
    // Bar type 0 moves the origin down by the bar's size and type 1 moves it right, while types 2
    // and 3 leave it in the corner. A status line does not move it either: the top bar of 30 gives
    // (0, 30) with and without one.
    const struct Case {
        const char* barType;  // null: no tool bar
        int size;
        bool statusLine;
        bool asDialog;  // a dialog opened from the main window, its own client pane
        int dx, dy;     // where the designed (0, 0) stands in the client pane
    } cases[] = {
        {nullptr, 0, false, false, 0, 0}, {"0", 30, false, false, 0, 30},
        {"0", 30, true, false, 0, 30},    {"1", 40, false, false, 40, 0},
        {"3", 25, true, false, 0, 0},     {"2", 35, false, false, 0, 0},
        {"0", 26, false, true, 0, 26},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(std::string(c.barType ? c.barType : "none") + (c.asDialog ? " dialog" : ""));
        // The same steps then serve both kinds: whichever object is chosen gets the bar, the
        // status line, the field and the pane.
        ObjectInstance* object =
            c.asDialog ? hiddenDialog("Barred", "Barred Dialog", 200, 120) : main_;
        if (c.barType) {
            ObjectInstance* bar = object->container("ToolBars")->addNew("Toolbar", "Tools");
            object->setProperty("ToolBarName", "Tools");
            bar->setProperty("BarType", c.barType);
            bar->setIntProperty("Size", c.size, 0);
        }
        if (c.statusLine) {
            object->container("StatusLines")->addNew("StatusLine", "Status");
            object->setProperty("StatusLineName", "Status");
        }
        ObjectInstance* field = object->container("Controls")->addNew("Edit", "Field");
        field->setProperty("MultiLine", "N");
        setBounds(field, 0, 0, 60, 12);
        ObjectInstance* pane = object->container("Panes")->addNew("Pane", "Side");
        setBounds(pane, 70, 4, 30, 20);

        TestWindow* live = openMain();
        ASSERT_NE(live, nullptr);
        // The dialog needs an open window to be opened from, so the main window comes first and
        // live then changes over to the dialog.
        if (c.asDialog)
            live = openLiveWindow(*run_, live, object);
        ASSERT_NE(live, nullptr);
        const QarvoSize base = unitsOf(live);
        // Both corners are converted and the size follows from them. Converting the width by
        // itself could differ by a pixel, because each conversion ends in whole pixels. The shift
        // is added afterwards, as it is already in pixels.
        auto designed = [&](int x, int y, int w, int h) {
            const QarvoSize topLeft = QarvoDialogUnits::toPixels(x, y, base);
            const QarvoSize bottomRight = QarvoDialogUnits::toPixels(x + w, y + h, base);
            return QarvoRect(topLeft.cx + c.dx, topLeft.cy + c.dy, bottomRight.cx + c.dx,
                             bottomRight.cy + c.dy);
        };
        HWND control = GetDlgItem(live->clientPane()->hwnd(), 3000);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(placedRect(control), designed(0, 0, 60, 12));
        const std::vector<LivePane*> panes = childrenOf<LivePane>(live->clientPane());
        ASSERT_EQ(panes.size(), 1u);
        EXPECT_EQ(placedRect(panes[0]->hwnd()), designed(70, 4, 30, 20));
        if (c.barType) {
            ASSERT_NE(live->toolBar(), nullptr);
            // Both rectangles are relative to their parents, and they are compared as if they
            // shared one origin.
            EXPECT_FALSE(placedRect(live->toolBar()->hwnd()).intersects(placedRect(control)));
        }
        TearDown();
    }
}

// The font names of a project stand for Windows faces: Helvetica becomes Arial and TimesRoman
// becomes Times New Roman. A dialog with no name and size gets MS Sans Serif.
TEST_F(LiveWindowTest, ControlsTakeTheFontOfTheirWindowAndArePlacedInItsUnits) {
    struct Case {
        const char* fontName;
        const char* fontSize;
        const char* face;
        bool asDialog;  // opened from the main window
    } cases[] = {
        {"Courier", "10", "Courier New", false},
        {"TimesRoman", "14", "Times New Roman", false},
        {"Helvetica", "9", "Arial", true},
        {"", "", "MS Sans Serif", true},
    };
    for (const Case& c : cases) {
        SetUp();
        ObjectInstance* object =
            c.asDialog ? hiddenDialog("Fonts", "Font Dialog", 200, 100) : main_;
        object->setProperty("FontName", c.fontName);
        object->setProperty("FontSize", c.fontSize);
        ObjectInstance* field = object->container("Controls")->addNew("Edit", "Field");
        field->setProperty("MultiLine", "N");
        setBounds(field, 20, 30, 80, 12);
        TestWindow* live = openMain();
        ASSERT_NE(live, nullptr);
        if (c.asDialog)
            live = openLiveWindow(*run_, live, object);
        ASSERT_NE(live, nullptr) << c.face;
        ASSERT_NE(live->font(), nullptr);
        HWND control = GetDlgItem(live->clientPane()->hwnd(), 3000);
        ASSERT_NE(control, nullptr) << c.face;
        // The handle itself has to match, not just the face: the control borrows the window's
        // font, so that font must outlive it.
        EXPECT_EQ(HFONT(SendMessageA(control, WM_GETFONT, 0, 0)), live->font()->handle());
        EXPECT_EQ(faceOf(control), c.face);
        const QarvoSize base = unitsOf(live);
        const QarvoSize topLeft = QarvoDialogUnits::toPixels(20, 30, base);
        // The far corner of the bounds: 20 + 80 = 100 across and 30 + 12 = 42 down.
        const QarvoSize bottomRight = QarvoDialogUnits::toPixels(100, 42, base);
        EXPECT_EQ(placedRect(control),
                  QarvoRect(topLeft.cx, topLeft.cy, bottomRight.cx, bottomRight.cy))
            << c.face;
        TearDown();
    }
}

TEST_F(LiveWindowTest, EditsWithoutOneLineOrSeveralShowTheirTextThroughTheirPicture) {
    struct Case {
        const char* multiLine;
        const char* formatType;  // null: none
        const char* picture;
        const char* guides;
        const char* text;
        const char* shown;
    } cases[] = {
        {"", "qStringEdit", "999-AA", "Y", "", "___-__"},
        {"", "qStringEdit", "999-AA", "N", "12", "12"},
        {"", "qIntEdit", "#,##0", "N", "1234", "1,234"},
        {"", nullptr, "#,##0.00", "N", "1234.5", "1,234.50"},
        {"", "qLongEdit", "", "N", "77", "77"},
        // One line comes first: a plain edit line shows the text as it stands.
        {"N", "qStringEdit", "999-AA", "Y", "", ""},
        {"N", "qIntEdit", "#,##0", "N", "1234", "1234"},
    };
    for (const Case& c : cases) {
        SetUp();
        ObjectInstance* field = main_->container("Controls")->addNew("Edit", "Field");
        field->setProperty("MultiLine", c.multiLine);
        // The property is written in either case, so that no value from the definitions stands in
        // for a missing type.
        field->setProperty("FormatType", c.formatType ? c.formatType : "");
        field->setProperty("FormatPicture", c.picture);
        field->setProperty("Guides", c.guides);
        field->setProperty("Text", c.text);
        setBounds(field, 4, 4, 80, 12);
        TestWindow* live = openMain();
        ASSERT_NE(live, nullptr);
        char shown[64] = {};
        GetWindowTextA(GetDlgItem(live->clientPane()->hwnd(), 3000), shown, sizeof shown);
        EXPECT_STREQ(shown, c.shown) << c.picture << " " << c.text;
        TearDown();
    }
}

TEST_F(LiveWindowTest, ClientPanesAndPanesTakeTheirColourOrTheDefaultOfTheirKind) {
    struct Case {
        const char* isA;         // of the main object
        const char* colour;      // its "Color"
        const char* clientPane;  // "Color" of a pane that fills it, null: none
        COLORREF expected;
    } cases[] = {
        {"Window", "RGB(0,128,255)", nullptr, RGB(0, 128, 255)},
        {"Window", "", nullptr, GetSysColor(COLOR_WINDOW)},
        {"Dialog", "", nullptr, 0xC0C0C0},
        {"Dialog", "GREEN", nullptr, RGB(0, 255, 0)},
        {"Window", "RED", "BLUE", RGB(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SetUp();
        ObjectInstance* object = main_;
        // The dialog takes the place of the main window, so openMain opens it directly and needs
        // no window before it.
        if (std::string(c.isA) == "Dialog") {
            object = project_->container("Dialogs")->addNew("Dialog", "Coloured");
            object->setProperty("Caption", "Coloured Dialog");
            object->setProperty("DisplayMode", kHidden);
            setBounds(object, 0, 0, 200, 100);
            project_->setProperty("MainWindow", "Dialogs[\"Coloured\"]");
            // openMain notes the caption of main_ for TearDown, although the dialog is what opens.
            // With the same caption on both, the dialog is found and closed.
            main_->setProperty("Caption", "Coloured Dialog");
        }
        object->setProperty("Color", c.colour);
        // A pane that fills the window acts as its client pane, and its colour wins: RED on the
        // window with BLUE on the pane gives blue.
        if (c.clientPane) {
            ObjectInstance* fill = object->container("Panes")->addNew("Pane", "Fill");
            fill->setProperty("SizeWithParent", "Y");
            fill->setProperty("Color", c.clientPane);
        }
        ObjectInstance* inner = object->container("Panes")->addNew("Pane", "Inner");
        // A colour that no case uses for the client pane, so a child that has it can only be this
        // pane.
        inner->setProperty("Color", "RGB(1,2,3)");
        setBounds(inner, 4, 4, 20, 20);
        TestWindow* live = openMain();
        ASSERT_NE(live, nullptr) << c.colour;
        // The mask leaves the three colour bytes and ignores the top byte of the value.
        EXPECT_EQ(live->clientPane()->backColour().value() & 0xFFFFFF, c.expected & 0xFFFFFF)
            << c.isA << " " << c.colour;
        bool innerFound = false;
        for (QarvoWindow* child : live->clientPane()->children()) {
            innerFound |= child->backColour().value() == RGB(1, 2, 3);
        }
        EXPECT_TRUE(innerFound) << c.isA << " " << c.colour;
        TearDown();
    }
}

TEST_F(LiveWindowTest, IconFilesGiveWindowsAndStaticIconsTheirIconsWhenTheFileExists) {
    const std::string icon = file("live_window_red.ico");
    writeSolidIcon(icon, RGB(255, 0, 0));
    struct Case {
        const char* iconFile;
        bool hasIcon;
    } cases[] = {{"live_window_red.ico", true}, {"no_such_icon.ico", false}, {"", false}};
    // The case that needs the file has to come first: TearDown at the end of each case removes the
    // registered files, and the icon is written just once, before the loop.
    for (const Case& c : cases) {
        SetUp();
        main_->setProperty("IconFile", c.iconFile);
        ObjectInstance* dialog = project_->container("Dialogs")->addNew("Dialog", "Iconic");
        dialog->setProperty("Caption", "Iconic Dialog");
        dialog->setProperty("DisplayMode", kHidden);
        dialog->setProperty("IconFile", c.iconFile);
        dialog->setProperty("IsModal", "N");
        setBounds(dialog, 0, 0, 100, 60);
        opened_.push_back("Iconic Dialog");
        ObjectInstance* staticIcon = main_->container("Controls")->addNew("StaticIcon", "Pic");
        staticIcon->setProperty("IconFile", c.iconFile);
        setBounds(staticIcon, 30, 20, 0, 0);
        // The size is given in pixels at index 0, while the position above is in dialog units, so
        // the expected rectangle adds a plain 16 to the converted corner.
        staticIcon->setIntProperty("W", 16, 0);
        staticIcon->setIntProperty("H", 16, 0);
        TestWindow* live = openMain();
        ASSERT_NE(live, nullptr);
        TestWindow* popup = openLiveWindow(*run_, live, dialog);
        ASSERT_NE(popup, nullptr);
        for (TestWindow* window : {live, popup}) {
            // The icon is asked of the outer window, which carries the caption, and not of the
            // client pane. Zero means that no big icon was set.
            EXPECT_EQ(SendMessageA(window->window()->hwnd(), WM_GETICON, ICON_BIG, 0) != 0,
                      c.hasIcon)
                << c.iconFile;
        }
        const std::vector<StaticIconPane*> icons = childrenOf<StaticIconPane>(live->clientPane());
        // Without a readable file there is no static icon at all, rather than an empty pane.
        ASSERT_EQ(icons.size(), c.hasIcon ? 1u : 0u) << c.iconFile;
        if (c.hasIcon) {
            const QarvoSize at = QarvoDialogUnits::toPixels(30, 20, unitsOf(live));
            EXPECT_EQ(placedRect(icons[0]->hwnd()),
                      QarvoRect(at.cx, at.cy, at.cx + 16, at.cy + 16));
            EXPECT_NE(icons[0]->icon()->handle(), nullptr);
        }
        TearDown();
    }
}

TEST_F(LiveWindowTest, AShownWindowPaintsItsColourAndItsStaticIcon) {
    const std::string icon = file("live_window_blue.ico");
    writeSolidIcon(icon, RGB(0, 0, 255));
    // Pixels are read from the screen here, so this window has to be shown.
    main_->setProperty("DisplayMode", "0");
    main_->setProperty("Color", "RGB(0,160,0)");
    ObjectInstance* staticIcon = main_->container("Controls")->addNew("StaticIcon", "Pic");
    staticIcon->setProperty("IconFile", icon.c_str());
    setBounds(staticIcon, 40, 30, 0, 0);
    staticIcon->setIntProperty("W", 20, 0);
    staticIcon->setIntProperty("H", 20, 0);
    TestWindow* live = openMain();
    ASSERT_NE(live, nullptr);
    HWND pane = live->clientPane()->hwnd();
    // RDW_UPDATENOW paints before the call returns, and RDW_ALLCHILDREN takes in the static icon.
    // The pump afterwards lets messages that are still queued run before any pixel is read.
    RedrawWindow(pane, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    pumpFor(100);
    StaticIconPane* iconPane = childrenOf<StaticIconPane>(live->clientPane()).at(0);
    // These coordinates are relative to the pane, as are those of its device context, so they can
    // be used for GetPixel without conversion.
    const QarvoRect at = placedRect(iconPane->hwnd());
    HDC dc = GetDC(pane);
    // The pane's background, the icon's own pixels at both ends of the static icon's area (the
    // icon is drawn at the system's icon size, larger than the area), and the background beside.
    EXPECT_EQ(GetPixel(dc, 2, 2) & 0xFFFFFF, RGB(0, 160, 0));
    EXPECT_EQ(GetPixel(dc, at.left() + 1, at.top() + 1) & 0xFFFFFF, RGB(0, 0, 255));
    // The right and bottom edges lie just outside the area, so minus 2 is a pixel inside it, and
    // plus 2 in the next check is beside it.
    EXPECT_EQ(GetPixel(dc, at.right() - 2, at.bottom() - 2) & 0xFFFFFF, RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, at.right() + 2, at.top() + 4) & 0xFFFFFF, RGB(0, 160, 0));
    ReleaseDC(pane, dc);
}

// Needs nothing from the project of the fixture, only the application object made for the suite.
// The frame is made and deleted here, since TearDown closes only windows whose captions were
// noted.
TEST_F(LiveWindowTest, TheTestFrameIsAShownOverlappedWindowWithItsTitle) {
    TestFrame* frame = new TestFrame();
    ASSERT_NE(frame->hwnd(), nullptr);
    char title[64] = {};
    GetWindowTextA(frame->hwnd(), title, sizeof title);
    EXPECT_STREQ(title, "Velsant Test App");
    // WS_OVERLAPPEDWINDOW is several style bits together, so the masked value is compared with the
    // whole of it; a test for non-zero would pass with a single bit set.
    EXPECT_EQ(DWORD(GetWindowLongA(frame->hwnd(), GWL_STYLE)) & WS_OVERLAPPEDWINDOW,
              DWORD(WS_OVERLAPPEDWINDOW));
    EXPECT_TRUE(IsWindowVisible(frame->hwnd()));
    delete frame;
}

}  // namespace
