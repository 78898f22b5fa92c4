/*
 * Builds and runs the frame around one designed Window or Dialog: alignment bar, status line and
 * scrolling canvas, with a design object for the window itself. Toolbar, menu and routed edit
 * commands meet in onCommand, which switches the designer mode or passes the work to the
 * containers, each holding its own selection. Changes are reported through markChanged and the
 * designer host. Activation makes the frame the current designer, brings the shared menu items up
 * to date and schedules a rebuild if one is pending. The destructor takes the frame out of the
 * shared state before its children go.
 */
#include "designer/windows/designer_frame.h"

#include <algorithm>

#include "controlpack/bars/standard_status_line.h"
#include "controlpack/bars/status_pane.h"
#include "designer/canvas/align_commands.h"
#include "designer/windows/alignment_tool_bar.h"
#include "designer/windows/design_object.h"
#include "designer/windows/designer_entry.h"
#include "designer/windows/designer_ids.h"
#include "designer/windows/designer_registry.h"
#include "designer/windows/designer_window.h"
#include "designer/windows/window_design_object.h"
#include "help/viewer/help_viewer.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "qarvo/core/qarvo_timer.h"
#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "shell/state/program_state.h"
#include "ui/common/screen_metrics.h"

namespace {

constexpr DWORD kFrameStyle = 0xCF0000;
constexpr int kAlignmentBarHeight = 30;
constexpr int kMinimumFrameWidth = 415;

QarvoWindow* mainWindowObject() {
    HWND main = designerHost().mainWindow();
    return main ? QarvoWindow::fromHandle(main) : nullptr;
}

}  // namespace

// The order matters: the canvas must exist before the window's design object, whose bounds
// placeWindow then uses to size the frame.
DesignerFrame::DesignerFrame(QarvoWindow* parent, const char* caption, ObjectInstance* object)
    : QarvoFormWindow(parent, nullptr, kFrameStyle, caption, 0),
      undoSet_(this),
      object_(object) {
    alignmentBar_ = new AlignmentToolBar(
        this, new QarvoRelativeSizer(qarvoPlaceTop, kAlignmentBarHeight, sizer()),
        new QarvoBitmap(QarvoResId(IDB_ALIGNMENT_STRIP)));
    alignmentBar_->addCommandHandler(this, &DesignerFrame::onToolBarCommand);
    alignmentBar_->show(SW_SHOWNORMAL);

    statusLine_ = new StandardStatusLine(this, new QarvoRelativeSizer(qarvoPlaceBottom, 0, sizer()),
                                         0, WS_CHILD | WS_VISIBLE, nullptr);
    new TextPane(statusLine_, new QarvoRelativeSizer(qarvoPlaceFill, 0, statusLine_->sizer()),
                 IDP_POSITION_READOUT, 0x401);
    statusLine_->show(SW_SHOWNORMAL);

    // With nothing selected yet, a count of 0 is below the least count of each rule, so all the
    // buttons start greyed.
    updateAlignmentBar(0);

    canvas_ = new DesignerWindow(this, this, nullptr,
                                 new QarvoRelativeSizer(qarvoPlaceFill, 0, sizer()),
                                 WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL);
    canvas_->acceptsComponents = false;
    // The canvas scrolls by menu-bar heights, three of them a page.
    for (int orientation : {1, 0}) {
        QarvoScrollBar* bar = new QarvoScrollBar(canvas_, orientation);
        // The range starts empty; updateScrollRanges sets it once the frame has its size.
        bar->setRange(0, 0);
        bar->setLineStep(1);
        bar->setPageStep(3);
    }
    // The frame is created without an owner keeping its pointer, so it is set to delete itself;
    // code that deletes it explicitly turns this off first.
    setAutoDelete(true);

    windowObject_ = new WindowDesignObject(this, canvas_, object, QarvoRect());
    placeWindow();
    canvas_->updateScrollRanges();
    // Registration comes before the selection and the host call, so lookups through designerFrames
    // can already find this frame.
    designerFrames().push_back(this);

    canvas_->selectObject(windowObject_);
    canvas_->showPosition(windowObject_);
    designerHost().showObjectInManager(object);
}

DesignerFrame::~DesignerFrame() {
    // Leaving the list and the current-designer slot first keeps other code from reaching a
    // half-destroyed frame while the children are deleted.
    std::vector<DesignerFrame*>& frames = designerFrames();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
    if (currentDesigner() == this) {
        currentDesigner() = nullptr;
    }
    // The undo set may hold pointers at design objects, so it is emptied before they are
    // destroyed.
    undoSet_.clear();
    // The child windows go now, while the frame they report to still exists: the containers
    // leave the container list and the design objects their live windows. One at a time from
    // the list itself: deleting one (the alignment bar's tips) may take others with it.
    while (!children().empty()) {
        // Each deletion must take the child out of children(), or this loop would not end.
        delete children().front();
    }
    containers_.clear();
}

// Sizes the frame so that the designed window fits below the bar with equal margins, then
// positions it on the screen.
void DesignerFrame::placeWindow() {
    const ScreenMetrics& metrics = screenMetrics();
    const QarvoRect b = windowObject_ ? windowObject_->bounds : QarvoRect();
    // Adding left to right repeats the left margin on the other side: left 10 and right 310 ask
    // for a client width of 320. The height does the same with top and bottom, plus the menu and
    // the alignment bar.
    RECT r = {0, 0, b.left() + b.right(),
              b.top() + b.bottom() + metrics.menuHeight + kAlignmentBarHeight};
    AdjustWindowRect(&r, kFrameStyle, FALSE);
    int width = r.right - r.left;
    const int height = r.bottom - r.top + 1;
    if (width < kMinimumFrameWidth) {
        width = kMinimumFrameWidth;
    }
    // The main window's cascade; a place still off the screen falls back to its origin.
    const POINT at = designerHost().nextFramePosition(width, height);
    int x = at.x;
    int y = at.y;
    // Ten units of overhang are tolerated at the left, right and bottom, but none at the top. On a
    // screen 1024 wide, x 500 with width 600 reaches 1100, beyond 1034, so both coordinates return
    // to 0.
    if (x < -10 || x + width > metrics.screenWidth + 10 || y < 0 ||
        y + height > metrics.usableScreenHeight + 10) {
        x = 0;
        y = 0;
    }
    MoveWindow(hwnd(), x, y, width, height, TRUE);
    show(SW_SHOWNORMAL);
}

void DesignerFrame::updateAlignmentBar(size_t n) {
    if (!alignmentBar_) {
        return;
    }
    // Each button needs a least number of selected objects: centring works on one, aligning needs
    // two, and even spacing needs three because it has to compare gaps.
    struct Rule {
        int id;
        size_t least;
    };
    static const Rule rules[] = {
        {IDC_ALIGN_LEFT, 2},  {IDC_ALIGN_TOP, 2},    {IDC_ALIGN_BOTTOM, 2},
        {IDC_ALIGN_RIGHT, 2}, {IDC_ROW_SPACE, 3},    {IDC_COL_SPACE, 3},
        {IDC_USER_SPACE, 2},  {IDC_HORZ_CENTER, 1},  {IDC_VERT_CENTER, 1},
        {IDC_HORZ_SHRINK, 2}, {IDC_VERT_GROW, 2},    {IDC_VERT_SHRINK, 2},
        {IDC_HORZ_GROW, 2},
    };
    for (const Rule& rule : rules) {
        alignmentBar_->enableCommand(rule.id, n >= rule.least ? 1 : 0);
    }
}

// These menu items belong to the main window and are shared by the frames, so they are set again
// on activation. Delete, copy and cut are enabled whatever the selection; paste and undo follow
// their stores.
void DesignerFrame::updateEditCommands() {
    DesignerHost& host = designerHost();
    host.enableCommand(IDC_DESIGN_DELETE, true);
    host.enableCommand(IDC_DESIGN_COPY, true);
    host.enableCommand(IDC_DESIGN_CUT, true);
    host.enableCommand(IDC_DESIGN_PASTE, !designClipboard().empty());
    host.enableCommand(IDC_DESIGN_UNDO, undoSet_.undoAvailable());
}

void DesignerFrame::undoEnabled(bool enabled) {
    designerHost().enableCommand(IDC_DESIGN_UNDO, enabled);
}

// Restored bounds count as a change like any other, so an undo leaves the project marked as
// modified.
void DesignerFrame::boundsRestored() {
    markChanged();
    if (designerHost().objectManagerOpen()) {
        designerHost().invalidatePropertyGrid();
    }
}

// Records the change at three levels: the project, this frame and, through the host, the designed
// object. The host hears of the Window or Dialog, not of the single control that changed.
void DesignerFrame::markChanged() {
    projectModified = 1;
    changed = true;
    if (windowObject_ && windowObject_->object) {
        designerHost().markObjectChanged(windowObject_->object);
    }
}

void DesignerFrame::removeContainer(DesignerWindow* container) {
    auto it = std::find(containers_.begin(), containers_.end(), container);
    if (it != containers_.end()) {
        containers_.erase(it);
    }
}

// Hides the marks before clearing, since afterwards the selection no longer knows which items had
// them. Passing null for keep clears all containers.
void DesignerFrame::clearOtherSelections(DesignerWindow* keep) {
    for (DesignerWindow* container : containers_) {
        if (container != keep) {
            container->hideSelection();
            container->selection().clear();
        }
    }
}

// The result is null or a container with a non-empty selection, so callers may use
// selection().first() without another check.
DesignerWindow* DesignerFrame::firstSelection() const {
    for (DesignerWindow* container : containers_) {
        if (!container->selection().empty()) {
            return container;
        }
    }
    return nullptr;
}

DesignObject* DesignerFrame::findDesignObject(const ObjectInstance* object) const {
    for (DesignerWindow* container : containers_) {
        if (DesignObject* found = container->findDesignObject(object)) {
            return found;
        }
    }
    return nullptr;
}

void DesignerFrame::removeSelection(int toClipboard) {
    if (toClipboard) {
        // The clipboard is emptied once, before the loop, so that the containers' clips can gather
        // in it. A plain delete leaves its contents alone.
        designClipboard().clear();
    }
    const std::vector<DesignerWindow*> containers = containers_;
    for (DesignerWindow* container : containers) {
        container->removeSelection(toClipboard);
    }
    designerHost().enableCommand(IDC_DESIGN_PASTE, !designClipboard().empty());
    updateAlignmentBar(0);
}

void DesignerFrame::copySelection() {
    // The old contents go even if nothing is selected; if no container adds a clip, paste is
    // greyed below.
    designClipboard().clear();
    for (DesignerWindow* container : containers_) {
        container->copySelection();
    }
    designerHost().enableCommand(IDC_DESIGN_PASTE, !designClipboard().empty());
}

void DesignerFrame::beginTabOrder() {
    for (DesignerWindow* container : containers_) {
        container->numberTabStops(true);
    }
}

void DesignerFrame::endTabOrder() {
    // The loop walks a copy, so an erase by removeContainer during the calls cannot invalidate the
    // iteration.
    const std::vector<DesignerWindow*> containers = containers_;
    for (DesignerWindow* container : containers) {
        container->orderTabs();
        if (container->hwnd()) {
            InvalidateRect(container->hwnd(), nullptr, TRUE);
        }
    }
}

int DesignerFrame::refreshFromObject() {
    // Cleared before the properties are applied, so a request raised meanwhile is kept for the
    // next activation.
    needsRefresh = false;
    if (windowObject_) {
        windowObject_->applyProperties();
        if (canvas_ && canvas_->hwnd()) {
            InvalidateRect(canvas_->hwnd(), nullptr, TRUE);
        }
    }
    return 0;
}

void DesignerFrame::setPositionText(const char* text) {
    if (statusLine_) {
        statusLine_->setPaneText(IDP_POSITION_READOUT, text);
    }
}

std::string DesignerFrame::positionText() const {
    TextPane* pane = statusLine_ ? statusLine_->paneById(IDP_POSITION_READOUT) : nullptr;
    return pane ? std::string(pane->text().c_str()) : std::string();
}

// Toolbar buttons take the same path as menu commands, including the ending of tab-order mode.
int DesignerFrame::onToolBarCommand(QarvoEvent& event) {
    return onCommand(event);
}

int DesignerFrame::onActivate(QarvoEvent& event) {
    // For WM_MDIACTIVATE, lParam names the window being activated; otherwise the low word of
    // wParam is zero when the window loses activation.
    const bool active = event.message == WM_MDIACTIVATE ? HWND(event.lParam) == hwnd()
                                                        : LOWORD(event.wParam) != 0;
    if (!active) {
        // Tab-order mode does not survive a change of window: the order clicked so far is applied
        // and the mode returns to 0.
        if (designerMode == 4) {
            endTabOrder();
            designerMode = 0;
        }
        return 0;
    }
    currentDesigner() = this;
    if (needsRefresh) {
        // The rebuild is delayed rather than run inside the activation message. The undo set and
        // the Object Manager let go of their objects at once, before the rebuild can replace them.
        qarvoDelayedCall(50, this, &DesignerFrame::refreshFromObject);
        undoSet_.clear();
        designerHost().showObjectInManager(nullptr);
    } else {
        DesignerWindow* selected = firstSelection();
        designerHost().showObjectInManager(selected ? selected->selection().first()->object
                                                    : nullptr);
    }
    updateEditCommands();
    return 0;
}

// Answers 1 for a handled command and 0 for an unknown one. Here designerMode 0 is selecting, 1
// placing a control, 4 setting the tab order and 5 pasting.
int DesignerFrame::onCommand(QarvoEvent& event) {
    const int id = LOWORD(event.wParam);
    // Any other command first finishes tab ordering, even one this method does not know. The
    // tab-order command is exempt because its own case below toggles the mode.
    if (designerMode == 4 && id != IDC_TAB_ORDER) {
        endTabOrder();
        designerMode = 0;
    }
    // The tool ids are tested as a range, so an unrelated id placed between these limits would be
    // taken for a control kind.
    if (id >= IDC_SELECTION_TOOL && id <= 329) {
        // The palette tools: the selection tool, or a control kind armed for placing.
        if (id == IDC_SELECTION_TOOL) {
            designerMode = 0;
        } else {
            currentPaletteCommand = id;
            designerMode = 1;
        }
        return 1;
    }
    // The alignment ids must stay together between these two limits; User Space is tested on its
    // own.
    if ((id >= IDC_ALIGN_LEFT && id <= IDC_HORZ_CENTER) || id == IDC_USER_SPACE) {
        const std::vector<DesignerWindow*> containers = containers_;
        for (DesignerWindow* container : containers) {
            container->alignSelection(id);
        }
        return 1;
    }
    switch (id) {
    case IDC_DESIGN_TEST:
        if (canvas_ && canvas_->objectCount() > 0) {
            // The test action comes from the definition named by the "isA" property of the
            // canvas's first object. Without a definition or a test action nothing happens, yet
            // the command counts as handled.
            ObjectInstance* designed = canvas_->objectAt(0)->object;
            const ObjectDefinition* type =
                findObjectDefinition(designed->getProperty("isA").data());
            if (type && type->testAction()) {
                type->testAction()(this, designed, 0);
            }
        }
        return 1;
    case IDC_DESIGN_MENU:
        if (windowObject_) {
            windowObject_->editMenu();
        }
        return 1;
    case IDC_DESIGN_HELP:
        showHelpTopic(580);
        return 1;
    case IDC_GRID_SETTING:
    case IDC_QUICK_TOOL_BUTTONS:
    case IDC_EDIT_SOURCE:
        // The grid and quick tool button dialogs and the source editor come with the tools.
        return 1;
    case IDC_TAB_ORDER:
        if (designerMode == 4) {
            endTabOrder();
            designerMode = 0;
        } else {
            designerMode = 4;
            beginTabOrder();
        }
        return 1;
    case IDC_DESIGN_CUT:
        removeSelection(1);
        return 1;
    case IDC_DESIGN_COPY:
        copySelection();
        return 1;
    case IDC_DESIGN_PASTE:
        if (designerMode == 4) {
            designerMode = 0;
        }
        // Paste just sets the mode here; no clip is read and no object is created in this handler.
        designerMode = 5;
        return 1;
    case IDC_DESIGN_DELETE:
        removeSelection(0);
        return 1;
    case IDC_DESIGN_UNDO:
        undoSet_.undo();
        return 1;
    default:
        return 0;
    }
}
