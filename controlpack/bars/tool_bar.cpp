/*
 * Paints a docked button bar and carries out operations on its buttons by command id. Construction
 * gives the sizer a row arranger and settles the decoration: a bevel, or edge lines that can
 * follow from the docking side. Commands look up a child window by id and act on it as a
 * VisualCtrl or through Win32 calls; checkCommand first asks the radio groups whether one covers
 * the id. The bar owns its arranger, bevel, menu link and adopted groups.
 */
#include "controlpack/bars/tool_bar.h"

#include "controlpack/bars/menu_link.h"
#include "controlpack/bars/owner_forwarding.h"
#include "controlpack/bars/radio_group.h"
#include "controlpack/bars/row_arranger.h"
#include "controlpack/controls/group_panel.h"
#include "controlpack/controls/visual_ctrl.h"
#include "controlpack/items/item_lock.h"
#include "controlpack/items/paint_tools.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_sizer.h"

namespace {

// The edge line of a bar docked at each side (by its sizer's placement kind).
DWORD edgeForDock(int kind) {
    // The line goes on the side away from the dock: a bar docked at the top gets its line at the
    // bottom. Other placements get none.
    switch (kind) {
    case qarvoPlaceLeft:
        return barLineRight;
    case qarvoPlaceRight:
        return barLineLeft;
    case qarvoPlaceTop:
        return barLineBottom;
    case qarvoPlaceBottom:
        return barLineTop;
    default:
        return 0;
    }
}

}  // namespace

ToolBar::ToolBar(QarvoWindow* parent, QarvoSizer* sizer, DWORD barStyle, DWORD style)
    : ItemPane(parent, sizer, style), nested_(0) {
    construct(barStyle);
}

ToolBar::ToolBar(NestedForm, QarvoWindow* parent, QarvoSizer* sizer, DWORD barStyle, DWORD style)
    : ItemPane(parent, sizer, style), nested_(1) {
    construct(barStyle);
}

void ToolBar::construct(DWORD barStyle) {
    QarvoColour face(GetSysColor(COLOR_BTNFACE));
    setBackColour(face);
    display()->setBackColour(face);
    display()->setTextColour(QarvoColour(GetSysColor(COLOR_BTNTEXT)));
    arranger_ = new RowArranger();
    arranger_->setMargin(QarvoSize(4, 1));
    sizer()->setArranger(arranger_);
    frameHolder_ = new BodyTextItem(root_, nullptr);
    barStyle_ = barStyle;
    if (barStyle_ & barBevel) {
        QarvoSize s = sizer()->size();
        // Outer bevel inset, inner bevel raised on the same lines, gray.
        bevel_ = new PanelBevelItem(frameHolder_, new QarvoSizer(0, 0, s.cx, s.cy), QPNL3D_INRAISED,
                                    nullptr, 1, 1, -1, 1);
        arranger_->setMargin(QarvoSize(4, 1));
    }
    // The derived bit joins those the caller passed, so onPaint tests just the line bits: for a
    // bar docked at the top, 0x1 becomes 0x11.
    if (barStyle_ & barEdgeFromDock)
        barStyle_ |= edgeForDock(sizer()->kind());
}

ToolBar::~ToolBar() {
    delete bevel_;
    bevel_ = nullptr;
    delete link_;
    link_ = nullptr;
    // The bevel was made with this holder as its parent, so the bevel is deleted first.
    delete frameHolder_;
    frameHolder_ = nullptr;
    for (RadioGroup* g : groups_)
        delete g;
    groups_.clear();
    // The sizer must let go of the arranger before it is deleted, or a later layout would use a
    // dead object.
    sizer()->setArranger(nullptr);
    delete arranger_;
    arranger_ = nullptr;
}

QarvoWindow* ToolBar::owner() const {
    return barOwner(this, nested_);
}

LRESULT ToolBar::handleMessage(QarvoEvent& event) {
    LRESULT result = 0;
    if (forwardToOwner(owner(), event, result))
        return result;
    return ItemPane::handleMessage(event);
}

int ToolBar::onSize(QarvoEvent&) {
    // The bevel's sizer was given a fixed rectangle at construction, so it has to be brought to
    // the bar's new size here.
    if (bevel_) {
        QarvoSize s = sizer()->size();
        bevel_->sizer()->setRect(QarvoRect(0, 0, s.cx, s.cy), 0);
    }
    return 0;
}

int ToolBar::onPaint(QarvoEvent&) {
    QarvoDisplay* d = display();
    ItemLock lock(d);
    // A bevel takes the place of the edge lines, even if line bits are set.
    if (bevel_) {
        bevel_->draw(nullptr);
        return 1;
    }
    // The bar's own area: its drawing coordinates start at (0, 0) wherever it is docked.
    QarvoSize s = sizer()->size();
    // r and b lie one past the last pixel, hence the - 1 below: in a bar 30 high the bottom line
    // is at y 29.
    const int l = 0, t = 0, r = s.cx, b = s.cy;
    if (barStyle_ & barLineBottom)
        look3d::stockPath(d, BLACK_PEN, {{l, b - 1}, {r, b - 1}});
    if (barStyle_ & barLineTop)
        look3d::stockPath(d, BLACK_PEN, {{l, t}, {r, t}});
    if (barStyle_ & barLineRight)
        look3d::stockPath(d, BLACK_PEN, {{r - 1, t}, {r - 1, b - 1}});
    if (barStyle_ & barLineLeft)
        look3d::stockPath(d, BLACK_PEN, {{l, t}, {l, b - 1}});
    return 1;
}

// ---- layout ----

QarvoSize ToolBar::margin() const {
    return arranger_->margin();
}
void ToolBar::setMargin(QarvoSize margin) {
    arranger_->setMargin(margin);
}
QarvoSize ToolBar::gap() const {
    return arranger_->gap();
}
void ToolBar::setGap(QarvoSize gap) {
    arranger_->setGap(gap);
}
int ToolBar::horizontal() const {
    return arranger_->horizontal();
}
void ToolBar::setHorizontal(int flag) {
    arranger_->setHorizontal(flag);
}

// ---- commands by id ----

QarvoWindow* ToolBar::buttonById(const QarvoWindow* window, int id) {
    if (!window)
        return nullptr;
    for (QarvoWindow* child : window->children()) {
        if (child->id() == id)
            return child;
    }
    return nullptr;
}

void ToolBar::enableButton(QarvoWindow* button, int enable) {
    if (!button)
        return;
    if (auto* control = dynamic_cast<VisualCtrl*>(button)) {
        if (enable)
            control->enable();
        else
            control->disable();
    } else if (button->hwnd()) {
        EnableWindow(button->hwnd(), enable ? TRUE : FALSE);
    }
}

void ToolBar::enableCommand(int id, int enable) {
    enableButton(buttonById(this, id), enable);
}

int ToolBar::isCommandEnabled(int id) const {
    QarvoWindow* button = buttonById(this, id);
    // An unknown id gets the same answer as a disabled button.
    if (!button)
        return 0;
    if (auto* control = dynamic_cast<VisualCtrl*>(button))
        return control->isEnabled();
    return button->hwnd() && IsWindowEnabled(button->hwnd()) ? 1 : 0;
}

int ToolBar::buttonCheck(QarvoWindow* button) {
    if (!button || !button->hwnd())
        return 0;
    return static_cast<int>(SendMessageA(button->hwnd(), BM_GETCHECK, 0, 0));
}

int ToolBar::setButtonCheck(QarvoWindow* button, int check) {
    if (!button || !button->hwnd())
        return 0;
    if (check == 1 && buttonCheck(button) == 1)
        return 0;
    // The procedure now set on the window is the one called, so a subclassed button sees the
    // message in its subclass too.
    auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(button->hwnd(), GWLP_WNDPROC));
    if (!procedure)
        return 0;
    return static_cast<int>(
        CallWindowProcA(procedure, button->hwnd(), BM_SETCHECK, static_cast<WPARAM>(check), 0));
}

// The first group that covers the id decides. Unchecking inside a group selects the next id
// instead and wraps at the end: with ids 10 to 12, unchecking 10 selects 11 and unchecking 12
// selects 10. The answer is 1 for a group, otherwise that of setButtonCheck.
int ToolBar::checkCommand(int id, int check) {
    for (RadioGroup* g : groups_) {
        if (!g->covers(id))
            continue;
        if (check)
            g->select(id);
        else
            g->select(id == g->lastId() ? g->firstId() : id + 1);
        return 1;
    }
    return setButtonCheck(buttonById(this, id), check);
}

int ToolBar::isCommandChecked(int id) const {
    return buttonCheck(buttonById(this, id));
}

void ToolBar::adoptRadioGroup(RadioGroup* group) {
    if (group)
        groups_.push_back(group);
}

// ---- menu link ----

void ToolBar::linkMenu() {
    linkMenu(0, 0xFFFF);
}

// Any earlier link is replaced. The owner's menu is looked up once, at this call, and the link is
// given null if there is none, so the menu should be in place first.
void ToolBar::linkMenu(int firstId, int lastId) {
    delete link_;
    link_ = nullptr;
    QarvoWindow* o = owner();
    link_ = new MenuLink(this, linkEnabled | linkChecked, o ? o->menu() : nullptr, firstId, lastId);
}

void ToolBar::unlinkMenu() {
    delete link_;
    link_ = nullptr;
}
