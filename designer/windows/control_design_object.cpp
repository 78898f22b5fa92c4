/*
 * Shows one control object on the canvas as a live window, an icon or a drawn frame, chosen by
 * liveControlPlan from kind, style and alignment. The properties are the source: createLiveControl
 * throws the old part away and builds bounds and part from them, and refresh does so again with
 * the canvas's current font. In the other direction storeBounds writes the bounds back and moves
 * the window. At most one of liveControl_, icon_ and frameOnly_ is set, and painting and storing
 * branch on which.
 */
#include "designer/windows/control_design_object.h"

#include "controlpack/controls/bitmap_button.h"
#include "controlpack/controls/check_radio.h"
#include "controlpack/controls/group_panel.h"
#include "controlpack/controls/static_text3d.h"
#include "designer/canvas/control_kind_table.h"
#include "designer/canvas/live_control_kinds.h"
#include "designer/canvas/position_bounds.h"
#include "designer/windows/designer_frame.h"
#include "designer/windows/designer_ids.h"
#include "objects/object_instance.h"
#include "objects/style_table.h"
#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/controls/qarvo_edits.h"
#include "qarvo/controls/qarvo_list_controls.h"
#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/draw/qarvo_cursor.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/draw/qarvo_icon.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "ui/common/text_routines.h"

namespace {

// One cursor, made at first use and shared by the live controls whose row asks for it; it is not
// deleted here.
QarvoCursor* arrowCursor() {
    static QarvoCursor* arrow = new QarvoCursor(32512);
    return arrow;
}

BOOL CALLBACK disableChild(HWND child, LPARAM) {
    EnableWindow(child, FALSE);
    return TRUE;
}

BOOL CALLBACK repaintChild(HWND child, LPARAM) {
    InvalidateRect(child, nullptr, TRUE);
    UpdateWindow(child);
    return TRUE;
}

}  // namespace

ControlDesignObject::ControlDesignObject(DesignerWindow* container, ObjectInstance* object,
                                         ObjectInstance* windowObject, QarvoFont* font)
    : DesignObject(container, QarvoRect(), 0xFFFF, kCategoryControl, object, windowObject) {
    // The object joins the container before its control is built; the bounds stay empty until
    // createLiveControl reads them from the properties.
    container->appendDesignObject(this);
    createLiveControl(font);
}

ControlDesignObject::~ControlDesignObject() {
    destroyLiveParts();
}

// Called from the destructor and from each rebuild, so the pointers are reset and a second call
// does nothing.
void ControlDesignObject::destroyLiveParts() {
    delete icon_;
    icon_ = nullptr;
    delete liveControl_;
    liveControl_ = nullptr;
    frameOnly_.reset();
}

namespace {

using LiveMaker = QarvoWindow* (*)(DesignerWindow* container, QarvoSizer* sizer, DWORD style,
                                   const char* text, int id, ObjectInstance* object);

// The first c and true go to CanvasLive as container and erase flag; the rest goes to Base, with c
// again as the parent window.
template <class Base>
QarvoWindow* makeLive(DesignerWindow* c, QarvoSizer* sizer, DWORD style, const char* text,
                      int id, ObjectInstance*) {
    return new CanvasLive<Base>(c, true, c, sizer, style, text, id);
}

// A static erases through the default handling, so the container's colour shows behind it.
QarvoWindow* makeStatic(DesignerWindow* c, QarvoSizer* sizer, DWORD style, const char* text,
                        int id, ObjectInstance*) {
    return new CanvasLive<QarvoStatic>(c, false, c, sizer, style, text, id, 1, -1, -1);
}

// The bevel widths come from the style bits.
QarvoWindow* makePanel3d(DesignerWindow* c, QarvoSizer* sizer, DWORD style, const char* text,
                         int id, ObjectInstance*) {
    return new CanvasLive<qPanel3d>(c, true, c, sizer, style, text, id, 999, 999);
}

// An empty "BitmapFile" leaves the bitmap null, and the button is made all the same. The display
// is locked just for the load.
QarvoWindow* makeBitmapButton(DesignerWindow* c, QarvoSizer* sizer, DWORD style,
                              const char* text, int id, ObjectInstance* object) {
    const YxCString file = object->getProperty("BitmapFile");
    QarvoBitmap* bitmap = nullptr;
    if (!file.isEmpty()) {
        c->display()->lock();
        bitmap = new QarvoBitmap(c->display(), file.data());
        c->display()->unlock();
    }
    return new CanvasLive<qBitmapButton>(c, true, c, sizer, style, text, id, bitmap);
}

// One live class with its maker and the style bits it needs beyond the planned ones, which is how
// one combo box class serves three rows.
struct LiveClassRow {
    LiveClass liveClass;
    LiveMaker make;
    DWORD addedStyle;
    bool arrowCursor;  // shows the arrow instead of the text cursor
};

// Icon and frame-only controls have no row, since createLiveControl handles them without a window.
// A new window class needs a row here, or buildWindow answers null and the control does not show.
const LiveClassRow kLiveClasses[] = {
    {LiveClass::edit, makeLive<qEditLine>, 0, true},
    {LiveClass::staticText, makeStatic, 0, false},
    {LiveClass::button, makeLive<QarvoPushButton>, 0, false},
    {LiveClass::radioButton, makeLive<QarvoRadioButton>, 0, false},
    {LiveClass::checkBox, makeLive<QarvoCheckBox>, 0, false},
    {LiveClass::listBox, makeLive<QarvoListBox>, 0, false},
    {LiveClass::simpleComboBox, makeLive<QarvoComboBox>, CBS_SIMPLE, false},
    {LiveClass::dropDownComboBox, makeLive<QarvoComboBox>, CBS_DROPDOWN, true},
    {LiveClass::dropDownListComboBox, makeLive<QarvoComboBox>, CBS_DROPDOWNLIST, false},
    {LiveClass::vScrollBar, makeLive<QarvoScrollBarControl>, SBS_VERT, false},
    {LiveClass::hScrollBar, makeLive<QarvoScrollBarControl>, SBS_HORZ, false},
    {LiveClass::checkBox3d, makeLive<qCheckBox3d>, 0, false},
    {LiveClass::radioButton3d, makeLive<qRadioButton3d>, 0, false},
    {LiveClass::groupBox3d, makeLive<qGroupBox3d>, 0, false},
    {LiveClass::panel3d, makePanel3d, 0, false},
    {LiveClass::staticText3d, makeLive<qStaticText3d>, 0, false},
    {LiveClass::bitmapButton, makeBitmapButton, 0, false},
};

}  // namespace

QarvoWindow* ControlDesignObject::buildWindow(int liveClass, unsigned long style,
                                              const char* text, int id,
                                              bool containerBackground) {
    for (const LiveClassRow& row : kLiveClasses) {
        if (int(row.liveClass) != liveClass) {
            continue;
        }
        DesignerWindow* parent = container();
        // WS_CHILD is added whatever the style text says, since the window lives inside the
        // container. The object goes along for makers that need further properties, such as the
        // bitmap button.
        QarvoWindow* window = row.make(parent, new QarvoSizer(bounds),
                                       DWORD(style) | WS_CHILD | row.addedStyle, text, id, object);
        if (row.arrowCursor) {
            window->setCursor(arrowCursor());
        }
        if (containerBackground && parent->hasCanvasColour()) {
            window->setBackColour(parent->backColour());
        }
        return window;
    }
    return nullptr;
}

// Serves the first build and each rebuild: the old part goes first, then bounds, style, text and
// id are read anew. A negative kind leaves bounds but no part, and paintContents then draws
// nothing.
void ControlDesignObject::createLiveControl(QarvoFont* font) {
    font_ = font;
    destroyLiveParts();
    DesignerFrame* frame = container()->frame();
    const QarvoSize baseUnits = frame ? frame->baseUnits : QarvoSize(8, 16);
    bounds = controlBoundsFromProperties(*object, baseUnits);
    const int kind = controlKindOf(object->getProperty("isA").data());
    if (kind >= 0) {
        kindCode_ = kind;
        const YxCString styleText = object->getProperty("Style");
        const YxCString text = unescapeText(object->getProperty("Text").data());
        uint32_t style = styleBitsFromText(styleText.data());
        tabNumber = 0;
        if (kind == 5) {
            // This style keeps a list box's scroll bar visible but disabled while all items fit.
            style |= LBS_DISABLENOSCROLL;
        }
        const int id = controlIdFromText(object->getProperty("Id").data());
        const LiveControlPlan plan = liveControlPlan(
            kind, style, styleText.data(), object->getProperty("Alignment").data());
        if (plan.liveClass == LiveClass::frameOnly) {
            frameOnly_.reset(new FrameOnlyControl{kind});
        } else if (plan.liveClass == LiveClass::icon) {
            const YxCString file = object->getProperty("IconFile");
            icon_ = file.isEmpty() ? new QarvoIcon(QarvoResId(IDI_STATIC_ICON))
                                   : new QarvoIcon(file.data());
            handleMask = kKeptOnCanvas | kGridBound;
        } else {
            liveControl_ = buildWindow(int(plan.liveClass), plan.style, text.data(), id,
                                       plan.containerBackground);
        }
        if (liveControl_) {
            if (kind == kindComboBox && liveControl_->hwnd()) {
                // The parts inside a combo box are windows of their own that bypass the CanvasLive
                // handlers; disabled, they take no mouse input and it goes to the combo box
                // itself.
                EnumChildWindows(liveControl_->hwnd(), disableChild, 0);
            }
            if (font && liveControl_->hwnd()) {
                SendMessageA(liveControl_->hwnd(), WM_SETFONT, WPARAM(font->handle()), FALSE);
            }
            // The hook leads to the container's key handler, so keys pressed while a live control
            // has the focus still reach the designer.
            liveControl_->addMessageHook(container(), &DesignerWindow::onKeyDown, WM_KEYDOWN);
            liveControl_->show(SW_SHOWNORMAL);
        }
    }
    container()->invalidateWithHandles(bounds);
}

void ControlDesignObject::paintContents() {
    if (liveControl_ && liveControl_->hwnd()) {
        if (kindCode_ == kindComboBox) {
            // The children are invalidated as well as updated, since UpdateWindow paints nothing
            // when no update region is pending.
            EnumChildWindows(liveControl_->hwnd(), repaintChild, 0);
        }
        UpdateWindow(liveControl_->hwnd());
    } else if (icon_) {
        icon_->draw(container()->display(), bounds.left(), bounds.top());
    } else if (frameOnly_) {
        frameOnly_->draw(this, font_);
    }
}

// Also called by UndoSet::undo once it has put old bounds back. The old area must be found before
// storeControlBounds overwrites the properties it may be read from.
void ControlDesignObject::storeBounds() {
    DesignerWindow* owner = container();
    QarvoRect old;
    if (liveControl_) {
        if (liveControl_->hwnd()) {
            RECT r;
            GetWindowRect(liveControl_->hwnd(), &r);
            MapWindowPoints(nullptr, owner->hwnd(), reinterpret_cast<POINT*>(&r), 2);
            old = QarvoRect(r.left, r.top, r.right, r.bottom);
        }
    } else if (!icon_ && !frameOnly_) {
        return;
    } else {
        const int x = readLimited(*object, "X", 0);
        const int y = readLimited(*object, "Y", 0);
        // Both terms are within 1 << 20, so a sum is at most 1 << 21 and cannot overflow.
        old = QarvoRect(x, y, x + readLimited(*object, "W", 0), y + readLimited(*object, "H", 0));
    }
    DesignerFrame* frame = owner->frame();
    // The result replaces bounds, so the window moves to the rectangle snapped to whole dialog
    // units.
    bounds = storeControlBounds(*object, bounds, frame ? frame->baseUnits : QarvoSize(8, 16));
    owner->invalidateWithHandles(old);
    if (liveControl_ && liveControl_->hwnd()) {
        MoveWindow(liveControl_->hwnd(), bounds.left(), bounds.top(), bounds.width(),
                   bounds.height(), TRUE);
    }
    owner->invalidateWithHandles(bounds);
}

void ControlDesignObject::textChanged() {
    if (liveControl_) {
        liveControl_->setText(unescapeText(object->getProperty("Text").data()).data());
    } else if (frameOnly_) {
        // The caption is read from the property at each draw, so a repaint is enough.
        container()->invalidateWithHandles(bounds);
    }
}

void ControlDesignObject::refresh() {
    DesignerFrame* frame = container()->frame();
    // Without a canvas the font of the last build is used again.
    QarvoFont* font = font_;
    if (frame && frame->canvas()) {
        QarvoDisplay* d = frame->canvas()->display();
        d->lock();
        font = d->font();
        createLiveControl(font);
        d->unlock();
    } else {
        createLiveControl(font);
    }
    container()->invalidateWithHandles(bounds);
}
