/*
 * Turns a window or dialog object of the project into a live window and answers its events.
 * openLiveWindow decides the mode, then the TestWindow constructor creates the window and adds
 * menu, client pane, bars, panes and controls, in an order where later steps read what earlier
 * ones set. Clicks and menu choices reach onCommand, which finds the id in commands_ and gives the
 * object's event property to runResponse; that may call openLiveWindow again. The windows share
 * one LiveProject with the working directory, style table, menu ids and the set of objects being
 * opened. Since a response can destroy its own window, callers watch a flag that the destructor
 * sets.
 */
#include "testrun/test_window.h"

#include <direct.h>

#include <string>

#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"
#include "objects/object_file.h"
#include "objects/property_value.h"
#include "properties/event_responses.h"
#include "qarvo/core/qarvo_app.h"
#include "qarvo/dialogs/qarvo_common_dialog.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/menus/qarvo_menu.h"
#include "qarvo/system/qarvo_screen.h"
#include "qarvo/windows/qarvo_window.h"
#include "controlpack/bars/radio_group.h"
#include "controlpack/bars/standard_status_line.h"
#include "controlpack/bars/status_pane.h"
#include "controlpack/controls/bitmap_button.h"
#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/windows/qarvo_docked_area.h"
#include "testrun/control_ids.h"
#include "testrun/live_project.h"
#include "testrun/object_text.h"
#include "testrun/live_image_loop.h"
#include "testrun/live_table.h"
#include "testrun/live_tool_bar.h"
#include "testrun/static_icon_pane.h"
#include "testrun/live_windows.h"
#include "testrun/menu_tree.h"
#include "testrun/testrun_message_ids.h"
#include "testrun/text_escapes.h"
#include "qarvo/draw/qarvo_icon.h"
#include "qarvo/format/qarvo_format.h"
#include "ui/messages/message_box.h"
#include "ui/system/window_routines.h"

namespace {

constexpr COLORREF kDialogGrey = 0xC0C0C0;
// Pane ids of a live status line: the main text (menu help goes there) and the status items.
constexpr int kMainTextPane = 0;
// The item panes all get this same id, so they can't be told apart by it; only the main text pane
// is written to by id, in onMenuSelect.
constexpr int kStatusItemPane = 10;

// isYes and isNo are not opposites: for a value that is neither Y nor N both are false. A test
// with isYes therefore makes a feature off by default, and a test with !isNo, as for "Visible",
// makes it on by default.
bool isYes(ObjectInstance* object, const char* name) {
    return object->getProperty(name) == "Y";
}

bool isNo(ObjectInstance* object, const char* name) {
    return object->getProperty(name) == "N";
}

// A directory of that name doesn't count. A relative path is looked up in the current directory,
// which the constructor sets to the project's before files are loaded.
bool fileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The colour of a "Color" text; false when the text is empty.
bool colourOf(ObjectInstance* object, QarvoColour& colour) {
    const std::string text = textOf(object, "Color");
    if (text.empty()) {
        return false;
    }
    const RgbColour rgb = parseColor(text.c_str());
    colour = QarvoColour(RGB(rgb.red, rgb.green, rgb.blue));
    return true;
}

// A null result makes baseUnitsOf measure with the system's units instead of a window font.
HFONT handleOf(QarvoFont* font) {
    return font ? static_cast<HFONT>(font->handle()) : nullptr;
}

QarvoPoint toPixels(int x, int y, QarvoSize base) {
    const QarvoSize pixels = QarvoDialogUnits::toPixels(x, y, base);
    return QarvoPoint(pixels.cx, pixels.cy);
}

}  // namespace

// Builds the whole live window, shows it and runs its "Constructor" response. A null parent marks
// the main window. The object is not owned here and must outlive the window, because the menu,
// tool bar and event handling go on reading its properties.
TestWindow::TestWindow(LiveProject& run, TestWindow* parent, ObjectInstance* object,
                       uint32_t styleBits, const WindowModeDecision& decision)
    : run_(run), parent_(parent), object_(object), mode_(decision.mode), gone_(run.pendingGone) {
    // The flag belongs to the openLiveWindow call that is creating this object. It is cleared once
    // taken, so that no other window can pick it up by mistake.
    run_.pendingGone = nullptr;
    for (const char* name : {"ToolBars", "StatusLines", "Controls", "Bars", "Menus", "Panes"}) {
        object_->container(name);
    }
    // Icons and bitmaps are loaded below by the names in their properties, so relative names need
    // the project's directory to be current.
    _chdir(run_.workingDirectory.c_str());
    isDialog_ = object_->getProperty("isA") == "Dialog";
    isChild_ = decision.isChild;
    font_.reset(fontFromProperties(object_));
    // A window opened from another one is measured in its own font at once; the main window
    // first in the system's units, then again once it exists.
    baseUnits_ = QarvoDialogUnits::baseUnitsOf(parent_ ? handleOf(font_.get()) : nullptr);

    QarvoRect rect = designedRect(object_);
    // Moves a rectangle given relative to the parent's client area to screen coordinates. With the
    // parent's client corner at (100, 50), a rectangle from (10, 20) to (210, 120) becomes (110,
    // 70) to (310, 170).
    if (decision.shiftByParent && parent_ && parent_->window()) {
        POINT origin = {0, 0};
        ClientToScreen(parent_->window()->hwnd(), &origin);
        rect = QarvoRect(rect.left() + origin.x, rect.top() + origin.y, rect.right() + origin.x,
                         rect.bottom() + origin.y);
    }
    const uint32_t style = liveWindowStyle(styleBits, isDialog_, isYes(object_, "Resizable"),
                                           isNo(object_, "Resizable"));
    createWindow(rect, style);
    setWindowIcon();
    if (!parent_ && !isChild_) {
        // The main window is measured again with the units of its own font.
        baseUnits_ = QarvoDialogUnits::baseUnitsOf(handleOf(font_.get()));
        const QarvoRect measured = designedRect(object_);
        MoveWindow(window_->hwnd(), measured.left(), measured.top(), measured.width(),
                   measured.height(), TRUE);
    }
    // The order of the next steps matters. The menu comes first because tool bar buttons use
    // menuIdBase_, and the client pane comes before the bars because outside an MDI frame they are
    // placed inside it.
    buildMenuBar();
    buildClientPane();
    const std::string statusName = textOf(object_, "StatusLineName");
    if (ObjectInstance* line =
            statusName.empty()
                ? nullptr
                : object_->container("StatusLines")->findByName(statusName.c_str())) {
        buildStatusLine(line);
    }
    const std::string barName = textOf(object_, "ToolBarName");
    if (ObjectInstance* bar = barName.empty()
                                  ? nullptr
                                  : object_->container("ToolBars")->findByName(barName.c_str())) {
        buildToolBar(bar);
    }
    // The layout has to be up to date before the origin is read below, since the bars just added
    // take up space at the edges. clientRect adds that origin to designed positions: if the free
    // area starts at y = 28, an object designed at pixel row 10 goes to row 38.
    window_->sizer()->rearrange();
    if (clientPane_) {
        designOrigin_ = clientPane_->sizer()->areaBesideEdges().topLeft;
        buildPanes();
        ClickTargets clicks;
        QarvoWindow* focus =
            buildLiveControls(object_->container("Controls"), clientPane_, font_.get(), clicks);
        // Control ids join the menu ids in one map, so onCommand treats a click and a menu choice
        // alike. An id that is already present would be replaced by the later entry.
        for (const auto& click : clicks) {
            commands_[click.first] = CommandTarget{click.second, "clicked"};
        }
        if (focus && focus->hwnd()) {
            SetFocus(focus->hwnd());
        }
        buildStaticIcons();
        clientPane_->sizer()->rearrange();
        if (clientPane_ != window_) {
            clientPane_->show(SW_SHOWNORMAL);
        }
    }
    showByDisplayMode();
    // Comes last because a window opened by the response takes this one as its parent and needs
    // its window and client pane in place.
    runResponse(object_->findProperty("Constructor"));
}

TestWindow::~TestWindow() {
    radioGroups_.clear();
    // The window is destroyed by now; the icon it showed may go.
    icon_.reset();
    // Tells the openLiveWindow or onCommand call that is still running on the stack that this
    // object must not be touched again. The pointer is null when no call is watching.
    if (gone_) {
        *gone_ = true;
    }
}

// Both corners are converted from dialog units, not the width and height. An object with X 10 and
// W 20 thus ends at the same pixel where one with X 30 begins, whatever the rounding does.
QarvoRect TestWindow::designedRect(ObjectInstance* object) const {
    const int x = object->getIntProperty("X", 1);
    const int y = object->getIntProperty("Y", 1);
    const int w = object->getIntProperty("W", 1);
    const int h = object->getIntProperty("H", 1);
    const QarvoPoint topLeft = toPixels(x, y, baseUnits_);
    const QarvoPoint bottomRight = toPixels(x + w, y + h, baseUnits_);
    return QarvoRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

// Like designedRect, but shifted by designOrigin_, so it gives useful positions only after the
// constructor has set that origin.
QarvoRect TestWindow::clientRect(ObjectInstance* object) const {
    QarvoRect rect = designedRect(object);
    rect.offset(designOrigin_.x, designOrigin_.y);
    return rect;
}

// Chooses the window class from mode_ and isChild_ and stores the new window in window_, which the
// steps after it rely on. MDI children are handled first, then other children, then frames, and
// whatever is left becomes a popup dialog window.
void TestWindow::createWindow(const QarvoRect& rect, uint32_t style) {
    const std::string caption = unescapeText(textOf(object_, "Caption"));
    const bool defaultPlace = !isDialog_ && isYes(object_, "DefaultSize");
    // Each call makes a new sizer, so a branch calls it once for its one window. A null sizer
    // stands for "DefaultSize", which is honoured for windows but not for dialogs.
    auto placement = [&]() -> QarvoSizer* { return defaultPlace ? nullptr : new QarvoSizer(rect); };
    QarvoWindow* mainWindow = qarvoApp ? qarvoApp->mainWindow() : nullptr;
    if (isChild_ && (mode_ == modeMdiChildWindow || mode_ == modeMdiChildDialog)) {
        QarvoMdiFrame* frame = dynamic_cast<QarvoMdiFrame*>(mainWindow);
        QarvoRect outer = rect;
        // The designed size of a dialog is that of its client area, so the rectangle is enlarged
        // by the frame. With a border of 3 and a caption of 19 pixels, (10, 10) to (110, 60)
        // becomes (7, -12) to (113, 63).
        if (isDialog_) {
            RECT frameRect = {outer.left(), outer.top(), outer.right(), outer.bottom()};
            AdjustWindowRect(&frameRect, style, FALSE);
            outer = QarvoRect(frameRect.left, frameRect.top, frameRect.right, frameRect.bottom);
        }
        if (mode_ == modeMdiChildWindow) {
            window_ = new LiveMdiChild(frame, defaultPlace ? nullptr : new QarvoSizer(outer), style,
                                       caption.c_str(), this);
        } else {
            window_ = new LiveMdiDialog(frame, new QarvoSizer(outer), style, caption.c_str(), this);
        }
        return;
    }
    // Requires a parent. The child goes into the parent's client pane where there is one, so that
    // it lies beside the parent's bars; an MDI frame has no such pane and its own window is used.
    if (isChild_) {
        window_ =
            new LiveChildWindow(parent_->clientPane() ? parent_->clientPane() : parent_->window(),
                                placement(), style | WS_CHILD, caption.c_str(), this);
        return;
    }
    switch (mode_) {
    case modeSdiFrame:
        // Recorded for later openLiveWindow calls, which pass it to decideWindowMode when they
        // choose the mode of the next window.
        run_.mdiFrameOpen = false;
        window_ = new LiveFrame(placement(), caption.c_str(), this);
        break;
    case modeMdiFrame:
        run_.mdiFrameOpen = true;
        window_ = new LiveMdiFrame(placement(), caption.c_str(), this);
        break;
    default:
        window_ = new LiveDialogWindow(parent_ ? parent_->window() : nullptr, placement(),
                                       style | WS_POPUP, caption.c_str(), this);
        break;
    }
}

namespace {

// Appends the nodes to the menu; a popup's own object is released once the menu holds it.
void appendMenuNodes(QarvoMenu* menu, const std::vector<MenuNode>& nodes) {
    for (const MenuNode& node : nodes) {
        switch (node.kind) {
        case MenuNode::popup: {
            QarvoMenu* popup = new QarvoMenu();
            // The recursion fills the popup completely before it is attached, so submenus of any
            // depth are built from the innermost outwards.
            appendMenuNodes(popup, node.children);
            menu->appendPopup(popup, node.text.c_str());
            delete popup;
            break;
        }
        case MenuNode::command:
            menu->appendItem(node.id, node.text.c_str(),
                             (node.checked ? MF_CHECKED : 0) | (node.grayed ? MF_GRAYED : 0));
            break;
        case MenuNode::separator:
            menu->appendItem(node.id, nullptr, MF_SEPARATOR);
            break;
        }
    }
}

}  // namespace

// Builds the menu named by "MenuName" and registers its items as click targets. Without a name, a
// matching menu or free ids, the window simply gets no menu, and menuObject_ stays unset, which
// onMenuSelect checks.
void TestWindow::buildMenuBar() {
    const std::string name = textOf(object_, "MenuName");
    ObjectInstance* menu =
        name.empty() ? nullptr : object_->container("Menus")->findByName(name.c_str());
    if (!menu) {
        return;
    }
    ObjectContainer* items = menu->container("MenuItems");
    std::vector<MenuEntry> entries;
    for (unsigned i = 0; i < items->count(); ++i) {
        ObjectInstance* item = items->at(i);
        MenuEntry entry;
        entry.type = item->getIntProperty("MenuItemType");
        entry.text = unescapeText(textOf(item, "Text"));
        entry.accelText = textOf(item, "AccelText");
        entry.checked = isYes(item, "IsChecked") || isYes(item, "Checkbox");
        entry.grayed = isYes(item, "IsGrayed");
        entries.push_back(std::move(entry));
    }
    // Menu ids stop before the controls' range: a menu that no longer fits is left out.
    const int base = run_.menuIds.allocate(int(entries.size()));
    if (base < 0) {
        return;
    }
    menuObject_ = menu;
    menuIdBase_ = base;
    const MenuTree tree = buildMenuTree(entries, base);
    // An item's id is the base plus its position in "MenuItems", with separators and popups
    // counted too: with base 200 the third entry has id 202. onMenuSelect and buildToolBar rely on
    // the same rule, and buildMenuTree has to number its nodes the same way.
    for (unsigned i = 0; i < items->count(); ++i) {
        commands_[base + int(i)] = CommandTarget{items->at(i), "selection"};
    }
    QarvoMenu* bar = new QarvoMenu(window_);
    appendMenuNodes(bar, tree.bar);
    const int last = base + tree.idCount;
    bar->setCommandHandler(this, &TestWindow::onCommand, base, last);
    // The range starts at 0, not at base, because for a popup Windows reports its position in the
    // menu instead of an id. Those messages have to arrive as well, so that onMenuSelect can clear
    // the help text.
    bar->setMenuSelectHandler(this, &TestWindow::onMenuSelect, 0, last);
    window_->setMenu(bar);
    if (mode_ == modeMdiFrame) {
        QarvoMenu* windowMenu = new QarvoMenu(QarvoResId(kMdiWindowMenu));
        bar->insertPopup(tree.windowMenuPosition, windowMenu, "&Window");
        // Tells the MDI client which popup is the window menu, where it then lists the open
        // children. The popup's object is deleted only after this, because its handle is read
        // here.
        if (LiveMdiFrame* frame = dynamic_cast<LiveMdiFrame*>(window_)) {
            SendMessageA(frame->clientHwnd(), WM_MDISETMENU, WPARAM(bar->handle()),
                         LPARAM(windowMenu->handle()));
        }
        delete windowMenu;
    }
    // Windows doesn't repaint a menu bar by itself when it changes after being attached, as
    // happens with the "&Window" popup.
    bar->redraw();
}

// Decides which window holds the panes and controls. An MDI frame gets none, as its client area
// belongs to the MDI client, and clientPane_ stays null. Otherwise it is the first pane with
// "SizeWithParent", else the dialog itself, else a new pane that fills the window.
void TestWindow::buildClientPane() {
    if (mode_ == modeMdiFrame) {
        return;
    }
    ObjectContainer* panes = object_->container("Panes");
    for (unsigned i = 0; i < panes->count(); ++i) {
        ObjectInstance* pane = panes->at(i);
        if (pane->getProperty("isA") == "Pane" && isYes(pane, "SizeWithParent")) {
            const uint32_t bits = styleBitsFromText(textOf(pane, "Style").c_str(), run_.styles);
            clientPane_ = new LivePane(window_, this,
                                       new QarvoRelativeSizer(qarvoPlaceFill, 0, window_->sizer()),
                                       bits | WS_CHILD | WS_VISIBLE);
            // The pane's own "Color" applies here; the window object's colour is used only when no
            // such pane exists.
            QarvoColour own;
            clientPane_->setBackColour(colourOf(pane, own) ? own : defaultBackground());
            break;
        }
    }
    if (!clientPane_) {
        if (isDialog_) {
            clientPane_ = window_;
            if (!isChild_) {
                // Without WS_CLIPCHILDREN the dialog's painting is no longer cut out around its
                // controls. Only dialogs that aren't children and hold their controls directly are
                // changed.
                window_->setStyle(window_->style() & ~DWORD(WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
                window_->applyStyle();
            }
        } else {
            clientPane_ = new LivePane(window_, this,
                                       new QarvoRelativeSizer(qarvoPlaceFill, 0, window_->sizer()),
                                       WS_CHILD | WS_VISIBLE);
        }
        QarvoColour own;
        clientPane_->setBackColour(colourOf(object_, own) ? own : defaultBackground());
    }
    window_->sizer()->rearrange();
}

QarvoColour TestWindow::defaultBackground() const {
    return QarvoColour(isDialog_ ? kDialogGrey : GetSysColor(COLOR_WINDOW));
}

// A missing name or file leaves the window without an icon of its own. The icon is kept in icon_
// because the window goes on using it after this call.
void TestWindow::setWindowIcon() {
    const std::string file = textOf(object_, "IconFile");
    if (file.empty() || !fileExists(file)) {
        return;
    }
    icon_.reset(new QarvoIcon(file.c_str()));
    if (icon_->handle()) {
        window_->setIcon(icon_.get());
    }
}

// Adds the "StaticIcon" objects from the list that buildLiveControls has already gone through.
// Those without an existing icon file are left out.
void TestWindow::buildStaticIcons() {
    ObjectContainer* controls = object_->container("Controls");
    for (unsigned i = 0; i < controls->count(); ++i) {
        ObjectInstance* child = controls->at(i);
        const std::string file = textOf(child, "IconFile");
        if (!yxNamesEqual(textOf(child, "isA"), "StaticIcon") || file.empty() ||
            !fileExists(file)) {
            continue;
        }
        // Only the position is converted from dialog units and shifted; "W" and "H" are passed on
        // as pixels.
        const QarvoPoint at = clientRect(child).topLeft;
        new StaticIconPane(clientPane_,
                           new QarvoSizer(at.x, at.y, child->getIntProperty("W", 0),
                                          child->getIntProperty("H", 0)),
                           new QarvoIcon(file.c_str()), clientPane_->backColour());
    }
}

// "DisplayMode" 0 shows the window as placed, 1 centres it over its parent, 2 centres it on the
// screen, 3 minimizes and 4 maximizes it. Any other value leaves the window's visibility as it is.
void TestWindow::showByDisplayMode() {
    HWND hwnd = window_->hwnd();
    switch (object_->getIntProperty("DisplayMode")) {
    case 0:
        window_->show(SW_SHOWNORMAL);
        break;
    case 1:
    case 2: {
        RECT own;
        GetWindowRect(hwnd, &own);
        // The screen is the default area to centre in, so mode 1 without a parent behaves like
        // mode 2.
        RECT around = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        if (object_->getIntProperty("DisplayMode") == 1 && parent_ && parent_->window()) {
            GetWindowRect(parent_->window()->hwnd(), &around);
        }
        const int w = own.right - own.left;
        const int h = own.bottom - own.top;
        // A window 200 wide over a parent that starts at 100 and is 400 wide gets x = 100 + (400 -
        // 200) / 2 = 200. If the window is wider than the area, the offset is negative and it
        // sticks out equally on both sides.
        int x = around.left + (around.right - around.left - w) / 2;
        int y = around.top + (around.bottom - around.top - h) / 2;
        // SetWindowPos expects a child's position in its parent's client coordinates, while the
        // values so far are screen coordinates.
        if (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) {
            POINT p = {x, y};
            ScreenToClient(GetParent(hwnd), &p);
            x = p.x;
            y = p.y;
        }
        SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        window_->show(SW_SHOWNORMAL);
        break;
    }
    case 3:
        window_->show(SW_SHOWMINIMIZED);
        break;
    case 4:
        window_->show(SW_SHOWMAXIMIZED);
        break;
    default:
        break;
    }
}

// Asked by openLiveWindow after construction. Children and frames never run a modal loop, even if
// their object has "IsModal" set.
bool TestWindow::wantsModalLoop() const {
    return !isChild_ && mode_ == modePopup && isYes(object_, "IsModal");
}

// Handles menu choices, button clicks and control notifications. A result of 1 means the command
// is dealt with, 0 that it isn't. After the response has run, the window and this object may no
// longer exist.
int TestWindow::onCommand(QarvoEvent& event) {
    const int id = LOWORD(event.wParam);
    if (id >= qarvoCmdCascade && id <= qarvoCmdArrangeIcons &&
        (mode_ == modeMdiFrame || mode_ == modeMdiChildWindow || mode_ == modeMdiChildDialog)) {
        // A child passes the window-arranging commands on to the main window. The frame itself
        // calls the base class version by its qualified name, which skips any override and so
        // can't lead back here.
        QarvoWindow* frame = mode_ == modeMdiFrame ? window_ : qarvoApp->mainWindow();
        if (frame && frame != window_) {
            SendMessageA(frame->hwnd(), WM_COMMAND, id, 0);
        } else if (QarvoMdiFrame* mdi = dynamic_cast<QarvoMdiFrame*>(frame)) {
            return mdi->QarvoMdiFrame::onCommand(event);
        }
        return 1;
    }
    // Only a click (or a menu choice) fires an event; edits and lists notify with other codes.
    bool handled = false;
    const auto target = commands_.find(id);
    if (target != commands_.end() && HIWORD(event.wParam) == 0) {
        const bool dialogEnd = (id == IDOK || id == IDCANCEL) && isDialog_;
        // The response may destroy this object, so a local flag is watched in place of the current
        // one. If it gets set, only locals may still be used, and the outer flag is set too,
        // because the destructor wrote only to this one. That matters when a modal loop started by
        // openLiveWindow is waiting further up the stack. If the window survives, the outer flag
        // is put back.
        bool gone = false;
        bool* const outerGone = gone_;
        gone_ = &gone;
        runResponse(target->second.object->findProperty(target->second.eventName));
        if (gone) {
            if (outerGone) {
                *outerGone = true;
            }
            return 1;
        }
        gone_ = outerGone;
        handled = true;
        // For OK and Cancel in a dialog the response runs first, and then control goes on to close
        // the dialog.
        if (!dialogEnd) {
            return 1;
        }
    }
    if ((id == IDOK || id == IDCANCEL) && isDialog_) {
        closeDialog();
        return 1;
    }
    // Ids in the controls' range are consumed even when nothing is attached to them, for example
    // an edit field's change notification. Lower ids without a target are reported as not handled.
    if (handled || id >= kFirstControlId) {
        return 1;
    }
    return 0;
}

// A modal dialog only has its loop ended here; openLiveWindow deletes the window once runModal
// returns. IDOK serves for Cancel too, because that result is not used. A dialog without a loop is
// deleted at once, so callers must not touch this object afterwards.
void TestWindow::closeDialog() {
    LiveDialogWindow* form = dynamic_cast<LiveDialogWindow*>(window_);
    if (form && form->isModal()) {
        form->endModal(IDOK);
        return;
    }
    // Deleting the window deletes this object too.
    QarvoWindow* window = window_;
    // The explicit delete below is meant to be the one that frees the window, so automatic
    // deletion is switched off first.
    window->setAutoDelete(false);
    delete window;
}

// Creates the bitmaps, tables, image loops and panes listed in "Panes" inside the client pane;
// objects of other kinds are passed over. Needs clientPane_ and designOrigin_ to be set.
void TestWindow::buildPanes() {
    ObjectContainer* panes = object_->container("Panes");
    for (unsigned i = 0; i < panes->count(); ++i) {
        ObjectInstance* pane = panes->at(i);
        const QarvoRect rect = clientRect(pane);
        const std::string kind = textOf(pane, "isA");
        auto is = [&](const char* name) { return yxNamesEqual(kind, name); };
        const int w0 = pane->getIntProperty("W", 0);
        const int h0 = pane->getIntProperty("H", 0);
        // A bitmap or image loop with "Visible" N is not created at all, whereas a hidden pane is
        // created and kept hidden. For bitmaps and image loops "W" and "H" are pixels, while
        // tables and panes use the converted rectangle.
        if (is("Bitmap") && !isNo(pane, "Visible")) {
            PictureControl* picture =
                new PictureControl(clientPane_, new QarvoSizer(rect.left(), rect.top(), w0, h0));
            picture->loadPicture(textOf(pane, "BitmapFile").c_str(),
                                 isYes(pane, "StretchToFit") ? 1 : 0, 1);
            picture->show(SW_SHOWNORMAL);
        } else if (is("Table")) {
            // A border when the object asks for one; without "HasBorder", when its Style names one.
            const bool border = pane->findProperty("HasBorder")
                                    ? isYes(pane, "HasBorder")
                                    : textOf(pane, "Style").find("BORDER") != std::string::npos;
            // A table that sizes with its parent ignores its designed rectangle and fills the
            // client pane.
            QarvoSizer* placement = isYes(pane, "SizeWithParent")
                                        ? static_cast<QarvoSizer*>(new QarvoRelativeSizer(
                                              qarvoPlaceFill, 0, clientPane_->sizer()))
                                        : new QarvoSizer(rect);
            new LiveTable(clientPane_, placement, WS_CHILD | WS_VISIBLE | (border ? WS_BORDER : 0),
                          pane, this);
        } else if (is("ImageLoop") && !isNo(pane, "Visible")) {
            LiveImageLoop* loop =
                new LiveImageLoop(clientPane_, new QarvoSizer(rect.left(), rect.top(), w0, h0),
                                  textOf(pane, "InitialImage").c_str(),
                                  pane->getIntProperty("NumImages"), pane->getLongProperty("FPS"));
            // Panes with "SizeWithParent" are excluded from the branch below because
            // buildClientPane deals with them.
            loop->show(SW_SHOWNORMAL);
        } else if (is("Pane") && !isYes(pane, "SizeWithParent")) {
            uint32_t bits = styleBitsFromText(textOf(pane, "Style").c_str(), run_.styles);
            // An existing "Border" property overrides the border bit from "Style" in both
            // directions; without the property the bit from "Style" stands.
            if (pane->findProperty("Border")) {
                bits &= ~uint32_t(WS_BORDER);
                if (isYes(pane, "Border"))
                    bits |= WS_BORDER;
            }
            LivePane* live = new LivePane(clientPane_, this, new QarvoSizer(rect), bits | WS_CHILD);
            QarvoColour own;
            if (colourOf(pane, own)) {
                live->setBackColour(own);
            }
            live->show(isNo(pane, "Visible") ? SW_HIDE : SW_SHOWNORMAL);
        }
    }
}

// Places the status line at the bottom, in a docked area for an MDI frame and in the client pane
// otherwise. It therefore has to run after buildClientPane.
void TestWindow::buildStatusLine(ObjectInstance* line) {
    DWORD flags = 0;
    if (isYes(line, "HasCapsLock"))
        flags |= 0x4000;
    if (isYes(line, "HasClock"))
        flags |= 0x1000;
    if (isYes(line, "HasNumLock"))
        flags |= 0x800;
    if (mode_ == modeMdiFrame) {
        LiveMdiFrame* frame = dynamic_cast<LiveMdiFrame*>(window_);
        if (!frame) {
            return;
        }
        QarvoDockedArea* area = frame->addDockedArea(3);
        statusLine_ = new StandardStatusLine(
            NestedForm{}, area, new QarvoRelativeSizer(qarvoPlaceBottom, 0, area->sizer()), flags,
            WS_CHILD | WS_VISIBLE, nullptr);
        area->show(SW_SHOWNORMAL);
    } else if (clientPane_) {
        statusLine_ = new StandardStatusLine(
            clientPane_, new QarvoRelativeSizer(qarvoPlaceBottom, 0, clientPane_->sizer()), flags,
            WS_CHILD | WS_VISIBLE, nullptr);
    } else {
        return;
    }
    // Built from the last item to the first, so that the first item ends up leftmost.
    ObjectContainer* items = line->container("StatusItems");
    // The test comes before the decrement, so the unsigned index never goes below zero inside the
    // loop: three items give 2, 1, 0, and an empty list gives no pass.
    for (unsigned i = items->count(); i-- > 0;) {
        ObjectInstance* item = items->at(i);
        const int alignment = item->getIntProperty("TextAlignment");
        const int paneFlags = alignment == 1 ? 4 : alignment == 2 ? 2 : 1;
        new TextPane(statusLine_,
                     new QarvoRelativeSizer(qarvoPlaceRight, item->getIntProperty("W", 0),
                                            statusLine_->sizer()),
                     kStatusItemPane, paneFlags);
    }
    // Added after the items because it fills whatever width they have left over.
    new TextPane(statusLine_, new QarvoRelativeSizer(qarvoPlaceFill, 0, statusLine_->sizer()),
                 kMainTextPane, 0);
    statusLine_->show(SW_SHOWNORMAL);
}

// Builds the bar, its buttons, radio groups, controls and pictures. Buttons send the ids of menu
// items, so the menu must have been built before.
void TestWindow::buildToolBar(ObjectInstance* bar) {
    const std::string bitmapFile = textOf(bar, "BitmapFile");
    // The menu whose items the buttons send: looked up in the window that owns the bar.
    ObjectContainer* linkedItems = nullptr;
    if (ObjectInstance* owner = bar->parentObject()) {
        if (ObjectContainer* menus = owner->findContainer("Menus", kExistingContainer)) {
            if (ObjectInstance* menu = menus->findByName(textOf(bar, "MenuName").c_str())) {
                linkedItems = menu->container("MenuItems");
            }
        }
    }
    // This one image is shared by the buttons that have no bitmap of their own; each of them shows
    // a section of it.
    QarvoBitmap* strip =
        bitmapFile.empty() ? nullptr : new QarvoBitmap(window_->display(), bitmapFile.c_str());
    const DWORD barStyle = isYes(bar, "Use3dBorder") ? 0x201 : 1;
    const int thickness = bar->getIntProperty("Size", 0);
    static const int kSides[] = {qarvoPlaceTop, qarvoPlaceLeft, qarvoPlaceRight, qarvoPlaceBottom};
    const int barType = bar->getIntProperty("BarType");
    LiveToolBar* live = nullptr;
    if (mode_ == modeMdiFrame) {
        LiveMdiFrame* frame = dynamic_cast<LiveMdiFrame*>(window_);
        // The bar type is used as an index into kSides, so it is checked first. An MDI frame gets
        // no bar for a type outside 0 to 3, while in a client pane such a bar fills the free area.
        if (!frame || barType < 0 || barType > 3) {
            // No bar has been created to receive the image at this point, so it is released here.
            delete strip;
            return;
        }
        QarvoDockedArea* area = frame->addDockedArea(kSides[barType]);
        live = new LiveToolBar(NestedForm{}, area,
                               new QarvoRelativeSizer(kSides[barType], thickness, area->sizer()),
                               strip, this, barStyle);
        area->show(SW_SHOWNORMAL);
    } else if (clientPane_) {
        const bool edge = barType >= 0 && barType <= 3;
        live = new LiveToolBar(clientPane_,
                               new QarvoRelativeSizer(edge ? kSides[barType] : qarvoPlaceFill,
                                                      edge ? thickness : 0, clientPane_->sizer()),
                               strip, this, barStyle);
    } else {
        delete strip;
        return;
    }
    const int itemWidth = bar->getIntProperty("ItemWidth");
    const int itemHeight = bar->getIntProperty("ItemHeight");
    std::vector<RadioButtonEntry> radios;
    ObjectContainer* tools = bar->container("ToolItems");
    for (unsigned i = 0; i < tools->count(); ++i) {
        ObjectInstance* tool = tools->at(i);
        std::string styleText =
            tool->findProperty("Type") ? textOf(tool, "Type") : textOf(tool, "Style");
        // Puts the group mark into the text in the form the search for "GROUP" further down
        // recognizes, so both ways of describing a button lead to the same radio grouping.
        if (tool->findProperty("Type") && isYes(tool, "IsGroup")) {
            styleText += "|WS_GROUP";
        }
        const bool radio = yxFindName(styleText, "RadioButton") != std::string::npos;
        const bool toggles = radio || yxFindName(styleText, "CheckBox") != std::string::npos;
        // One below the menu's first id, so a button without a linked item matches no item of this
        // menu.
        int id = menuIdBase_ - 1;
        const std::string linked = textOf(tool, "MenuItem");
        if (linkedItems && !linked.empty()) {
            for (unsigned m = 0; m < linkedItems->count(); ++m) {
                if (linkedItems->at(m)->getProperty("Name") == linked.c_str()) {
                    // Gives the button the id of the menu item at the same position: base 200 and
                    // the third item make 202. A click then finds the same commands_ entry as the
                    // menu choice, provided that the bar names the window's own menu.
                    id = menuIdBase_ + int(m);
                    break;
                }
            }
        }
        const int x = tool->getIntProperty("X", 0);
        const int y = tool->getIntProperty("Y", 0);
        QarvoWindow* button = nullptr;
        if (tool->getIntProperty("BitmapType") != 0) {
            const std::string own = textOf(tool, "BitmapFile");
            QarvoBitmap* image =
                own.empty() ? nullptr : new QarvoBitmap(window_->display(), own.c_str());
            button = new ToolBarButton(live,
                                       new QarvoSizer(x, y, tool->getIntProperty("ItemWidth") + 8,
                                                      tool->getIntProperty("ItemHeight") + 7),
                                       toggles ? 0x200 : 0, id, image);
        } else {
            // The index selects a section of the shared image. With items 16 by 15 pixels, index 2
            // takes columns 32 to 48, and the button measures 24 by 22 because of the added
            // margins.
            const int index = tool->getIntProperty("ItemIndex");
            button = new ToolBarButton(
                live, new QarvoSizer(x, y, itemWidth + 8, itemHeight + 7), toggles ? 0x200 : 0, id,
                strip, QarvoRect(index * itemWidth, 0, (index + 1) * itemWidth, itemHeight));
        }
        button->show(SW_SHOWNORMAL);
        if (radio) {
            radios.push_back({id, yxFindName(styleText, "GROUP") != std::string::npos});
        }
    }
    // Buttons in a group are identified by a range of ids, so the grouping depends on the order of
    // the linked menu items as well as on the group marks.
    for (const RadioGroupRange& range : radioGroupsOf(radios)) {
        live->adoptRadioGroup(new RadioGroup(AdoptedByBar{}, live, range.firstId, range.lastId));
    }
    // The bar's own controls click the objects of its "Controls"; their ids may equal those of
    // the window's controls, so the bar keeps them apart.
    ClickTargets clicks;
    // The returned focus window is ignored, so a control in the bar isn't given the focus here;
    // the constructor chooses it from the window's own controls later.
    buildLiveControls(bar->container("Controls"), live, nullptr, clicks);
    live->setClickTargets(std::move(clicks));
    buildToolBarPictures(bar, live);
    toolBar_ = live;
    live->show(SW_SHOWNORMAL);
}

// The pictures are children of the bar, so their positions are converted from dialog units but not
// shifted by designOrigin_. "W" and "H" are taken as pixels.
void TestWindow::buildToolBarPictures(ObjectInstance* bar, QarvoWindow* live) {
    ObjectContainer* pictures = bar->container("Bitmaps");
    for (unsigned i = 0; i < pictures->count(); ++i) {
        ObjectInstance* item = pictures->at(i);
        const QarvoPoint at =
            toPixels(item->getIntProperty("X", 1), item->getIntProperty("Y", 1), baseUnits_);
        PictureControl* picture = new PictureControl(
            live,
            new QarvoSizer(at.x, at.y, item->getIntProperty("W", 0), item->getIntProperty("H", 0)));
        picture->loadPicture(textOf(item, "BitmapFile").c_str(),
                             isYes(item, "StretchToFit") ? 1 : 0, 1);
    }
}

// Shows the help text of the highlighted menu item in the main pane of the status line. An MDI
// child uses its parent's status line, but the texts still come from the child's own menu.
int TestWindow::onMenuSelect(QarvoEvent& event) {
    TestWindow* owner =
        (mode_ == modeMdiChildWindow || mode_ == modeMdiChildDialog) && parent_ ? parent_ : this;
    StandardStatusLine* line = owner->statusLine_;
    if (!line || !menuObject_) {
        return 1;
    }
    const int index = int(LOWORD(event.wParam)) - menuIdBase_;
    const unsigned flags = HIWORD(event.wParam);
    // Popups, separators and the system menu have no help text, and flags of 0xFFFF with a zero
    // lParam mean that the menu has closed. In these cases the old text is cleared.
    if ((flags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU)) || (flags == 0xFFFF && !event.lParam) ||
        index < 0) {
        line->setPaneText(kMainTextPane, "");
        return 1;
    }
    ObjectContainer* items = menuObject_->container("MenuItems");
    // An index past the object's items, such as one from an entry added later, leaves the current
    // text unchanged.
    if (unsigned(index) < items->count()) {
        line->setPaneText(kMainTextPane,
                          unescapeText(textOf(items->at(index), "StatusLine")).c_str());
    }
    return 1;
}

// Carries out an event property whose values are a keyword, an object path and a file name, in
// that order. A null or empty event does nothing, so callers can pass the result of findProperty
// directly. This object may be destroyed during the call.
void TestWindow::runResponse(PropertyValue* event) {
    if (!event || event->valueCount() == 0) {
        return;
    }
    const std::string keyword = toStdString(event->values()[0]);
    // Missing values read as empty text, so a short list needs no separate check in the cases
    // below.
    auto value = [&](unsigned index) {
        return index < event->valueCount() ? toStdString(event->values()[index]) : std::string();
    };
    switch (eventActionCode(keyword)) {
    case responseInternalObject:
    case responseWindow:
    case responseDialog: {
        const std::string target = value(1);
        if (target.empty()) {
            return;
        }
        if (ObjectInstance* found = run_.project->findByPath(target.c_str(), 1)) {
            openLiveWindow(run_, this, found);
        }
        return;
    }
    case responseExternalObject: {
        const std::string file = value(2);
        if (file.empty()) {
            return;
        }
        // The tree stays alive while windows opened from it may exist: until the program ends.
        ObjectInstance* root = loadObjectFile(file.c_str(), kTextObjectFile);
        if (!root) {
            return;
        }
        // The tree is stored before the window opens, since the object found in it is a part of
        // the tree. It is kept even if the path finds nothing.
        run_.externalTrees.emplace_back(root);
        if (ObjectInstance* found = root->findByPath(value(1).c_str(), 1)) {
            openLiveWindow(run_, this, found);
        }
        return;
    }
    case responseOpenFileDialog:
    case responseSaveFileDialog: {
        char name[QarvoCommonDialog::nameSize] = {};
        const char* const noFilters[] = {nullptr, nullptr};
        // The dialog is only shown for the test: the chosen name is not used afterwards, and no
        // file is opened or saved.
        if (eventActionCode(keyword) == responseOpenFileDialog) {
            QarvoCommonDialog::openFile(window_, "Open File", nullptr, noFilters, name);
        } else {
            QarvoCommonDialog::saveFile(window_, "Save File As", nullptr, noFilters, name);
        }
        // The file dialogs may have moved the current directory.
        _chdir(run_.workingDirectory.c_str());
        return;
    }
    case responsePrintDialog: {
        QarvoPrintDialog print;
        if (!print.notReady()) {
            HWND own = window_->hwnd();
            // The window takes no input while the print dialog runs. It is enabled again before it
            // is brought to the top, because a disabled window can't be activated by the user.
            EnableWindow(own, FALSE);
            print.run();
            EnableWindow(own, TRUE);
            BringWindowToTop(own);
        }
        return;
    }
    case responseColorDialog:
        QarvoCommonDialog::chooseColour(window_, QarvoColour(RGB(0, 0, 0)));
        return;
    case responseFontDialog: {
        QarvoFontChoice choice =
            QarvoCommonDialog::chooseFont(window_, QarvoColour(RGB(0, 0, 0)), nullptr);
        // The choice has no further use, so the font that came with it is freed; deleting null
        // does nothing.
        delete choice.font;
        return;
    }
    case responseCustom:
        // "AppExit" in any letter case ends the application; other custom keywords have no effect
        // in the test run.
        if (yxNamesEqual(keyword, "AppExit", YxCString::foldCase) && qarvoApp) {
            qarvoApp->quit();
        }
        return;
    default:
        return;
    }
}

// Opens an object as a live window. The result is null if the object is already being opened, if
// its modal loop has run to its end, or if the window was destroyed during construction, so null
// doesn't always mean failure.
TestWindow* openLiveWindow(LiveProject& run, TestWindow* parent, ObjectInstance* object) {
    if (run.opening.count(object)) {
        return nullptr;
    }
    WindowModeInput input;
    input.hasParent = parent != nullptr;
    input.isDialog = object->getProperty("isA") == "Dialog";
    input.applicationMdi = run.project->getProperty("Type") == "MDI";
    input.styleHasChild = textOf(object, "Style").find("WS_CHILD") != std::string::npos;
    input.mdiFrameOpen = run.mdiFrameOpen;
    const WindowModeDecision decision = decideWindowMode(input);
    // Written back to the project so that later calls read "SDI" and no longer treat the
    // application as MDI.
    if (decision.applicationBecomesSdi) {
        run.project->setProperty("Type", "SDI");
    }
    const uint32_t bits = styleBitsFromText(textOf(object, "Style").c_str(), run.styles);
    // The object counts as being opened only while its constructor runs. If the Constructor
    // response of A opens B and that of B opens A, the second request for A returns null and the
    // chain ends. Afterwards the same object may be opened again.
    run.opening.insert(object);
    bool gone = false;
    run.pendingGone = &gone;
    TestWindow* live = new TestWindow(run, parent, object, bits, decision);
    run.opening.erase(object);
    // The flag has to be tested first, because after destruction the pointer no longer refers to a
    // valid object.
    if (!gone && live->wantsModalLoop()) {
        QarvoFormWindow* form = dynamic_cast<QarvoFormWindow*>(live->window());
        form->runModal();
        // If the window still exists after the loop, it is deleted here, and the TestWindow goes
        // with it. This is the counterpart of closeDialog, which only ends the loop.
        if (!gone) {
            QarvoWindow* window = live->window();
            window->setAutoDelete(false);
            delete window;
        }
        return nullptr;
    }
    if (gone) {
        return nullptr;
    }
    // The flag is a local variable of this call, so the window must stop pointing to it before the
    // function returns.
    live->watchGone(nullptr);
    return live;
}

// Looks up the object named by the project's "MainWindow" and opens it without a parent. If there
// is no such object, a message is shown and null is returned.
TestWindow* openMainWindow(LiveProject& run) {
    ObjectInstance* main = run.project->findByPath(textOf(run.project, "MainWindow").c_str(), 0);
    if (!main) {
        messageBoxById(applicationMainWindow(), msgNoValidMainWindow, kMessageCaption,
                       MessageStyleExclamation);
        return nullptr;
    }
    return openLiveWindow(run, nullptr, main);
}
