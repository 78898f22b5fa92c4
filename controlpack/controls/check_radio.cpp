/*
 * Draws check boxes and radio buttons and ties their check state to an int variable. Each control
 * builds a container with a face and a caption; the face recomputes its box at every look change,
 * records the state and paints itself from lines and pixels, raised or sunken by style. A press
 * passes through a pressed look that remembers the earlier state, and completeClick() decides from
 * it which look follows. The controls read and set the check through the window procedure, and
 * storeData() and loadData() build on that.
 */
#include "controlpack/controls/check_radio.h"

#include "controlpack/frame/control_window_proc.h"
#include "controlpack/items/item_lock.h"
#include "controlpack/items/paint_tools.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_pen.h"
#include "qarvo/layout/qarvo_sizer.h"

using namespace look3d;

namespace {

// Both low bits must be set: BS_AUTOCHECKBOX (3) passes, BS_CHECKBOX (2) does not.
bool isAutoCheck(DWORD style) {
    return (style & 3) == 3;
}
// Needs bits 8 and 1 together: BS_AUTORADIOBUTTON (9) passes, BS_RADIOBUTTON (4) does not.
bool isAutoRadio(DWORD style) {
    return (style & 9) == 9;
}

// Places a box 12 units high at the vertical middle of the display's bounds, or of the item when
// there is no display. Bounds from 0 to 20 give top 10 - 6 = 4 and bottom 16. With BS_LEFTTEXT the
// box goes to the right end: for width 100 an inset of 14 gives 86 to 99 and an inset of 13 gives
// 87 to 99.
FaceBox boxFor(QarvoDisplay* d, const QarvoRect& item, DWORD style, int leftTextInset) {
    FaceBox b;
    QarvoRect extent = d ? d->bounds() : item;
    b.left = extent.left();
    b.top = (extent.bottom() - extent.top()) / 2 + extent.top() - 6;
    b.right = b.left + 12;
    b.bottom = b.top + 12;
    if (style & BS_LEFTTEXT) {
        b.left = item.width() - leftTextInset;
        b.right = item.width() - 1;
    }
    return b;
}

// Builds the control's item tree: a body container filling the control, the face and the
// caption each filling the container.
template <class Face>
void buildTree(Control3d* control, RootItem* root, DWORD style, const char* caption, int id) {
    auto* container = new BodyTextItem(root, new QarvoRelativeSizer(5, 0, control->sizer()));
    control->setBodyContainer(root, container, style);
    auto* face = new Face(container, new QarvoRelativeSizer(5, 0, container->sizer()), style, id);
    auto* text =
        new TextItem3d(container, new QarvoRelativeSizer(5, 0, container->sizer()), style, caption);
    container->setBody(face);
    container->setText(text);
    container->addChild(face);
    container->addChild(text);
}

}  // namespace

// ---- CheckItem ----

CheckItem::CheckItem(ContainerItem* parent, QarvoSizer* sizer, DWORD style, int id)
    : ButtonFaceItem(parent, sizer, id), style_(style) {
    setFrameStyle(style);
    setAuto(isAutoCheck(style) ? 1 : 0);
    // A check box can be clicked off again; RadioItem passes 0, and its completeClick() leaves a
    // radio button that was down in the down look.
    setRelease(1);
}

void CheckItem::computeBox() {
    box_ = boxFor(display(), rect(), style_, 14);
}

void CheckItem::drawSquare() {
    QarvoDisplay* d = display();
    if (!d)
        return;
    const int BL = box_.left, BT = box_.top, BR = box_.right, BB = box_.bottom;
    if (style_ & QCHK3D_RAISED) {
        rectangle(d, new QarvoPen(buttonFace()), new QarvoBrush(LTGRAY_BRUSH), BL + 1, BT + 1, BR,
                  BB);
        d->setPixel(BR, BT, buttonFace());
        d->setPixel(BL, BB, buttonFace());
        path(d, gray, {{BR, BT + 1}, {BR, BB}, {BL, BB}});
        path(d, white, {{BL, BB - 1}, {BL, BT}, {BR, BT}});
    } else {
        path(d, gray, {{BR - 1, BT}, {BL, BT}});
        path(d, gray, {{BL, BT + 1}, {BL, BB}});
        path(d, white, {{BL + 1, BB}, {BR, BB}});
        path(d, white, {{BR, BB - 1}, {BR, BT}});
        rectangle(d, new QarvoPen(WHITE_PEN), new QarvoBrush(WHITE_BRUSH), BL + 2, BT + 2, BR - 1,
                  BB - 1);
        path(d, black, {{BR - 1, BT + 1}, {BL + 1, BT + 1}, {BL + 1, BB}});
        path(d, buttonFace(), {{BL + 2, BB - 1}, {BR - 1, BB - 1}, {BR - 1, BT + 1}});
    }
}

void CheckItem::drawMark(bool whiteMark) {
    QarvoDisplay* d = display();
    if (!d)
        return;
    // The box shrinks by 3 on each side: from 4 to 16 it leaves 7 to 13 for the mark.
    int L = box_.left + 3, T = box_.top + 3, R = box_.right - 3, B = box_.bottom - 3;
    QarvoColour c = whiteMark ? QarvoColour(white) : QarvoColour(black);
    if (style_ & QCHK3D_CHECK) {
        int pen = whiteMark ? WHITE_PEN : BLACK_PEN;
        stockPath(d, pen, {{L, B}, {L, B - 5}});
        stockPath(d, pen, {{L + 1, B}, {L + 1, B - 6}});
        for (int i = 0; i <= B - T; ++i) {
            d->setPixel(L + i, B - i, c);
            d->setPixel(L + i + 1, B - i, c);
        }
        return;
    }
    // Draws the cross as 2 by 2 blocks at four corners that close in on the middle: with L 7 and R
    // 13 the blocks start at x 7 and 12, then 8 and 11, then 9 and 10.
    for (int pass = 0; pass < 3; ++pass) {
        const int xs[] = {L, R - 1};
        const int ys[] = {T, B - 1};
        for (int x : xs)
            for (int y : ys) {
                d->setPixel(x, y, c);
                d->setPixel(x + 1, y, c);
                d->setPixel(x, y + 1, c);
                d->setPixel(x + 1, y + 1, c);
            }
        ++L;
        ++T;
        --R;
        --B;
    }
}

void CheckItem::showUp() {
    ItemLock lock(display());
    computeBox();
    state_ = faceUp;
    drawSquare();
}

void CheckItem::showDown() {
    ItemLock lock(display());
    computeBox();
    state_ = faceDown;
    drawSquare();
    drawMark(false);
}

void CheckItem::showPressed() {
    QarvoDisplay* d = display();
    ItemLock lock(d);
    computeBox();
    // Reads the old state before replacing it, so that completeClick() knows whether the box was
    // checked when the press began.
    state_ = state_ != faceDown ? facePressedUp : facePressedDown;
    drawSquare();
    const int BL = box_.left, BT = box_.top, BR = box_.right, BB = box_.bottom;
    if (style_ & QCHK3D_RAISED) {
        rectangle(d, new QarvoPen(BLACK_PEN), new QarvoBrush(LTGRAY_BRUSH), BL, BT, BR + 1, BB + 1);
        rectangle(d, new QarvoPen(BLACK_PEN), new QarvoBrush(LTGRAY_BRUSH), BL + 1, BT + 1, BR, BB);
    } else {
        rectangle(d, new QarvoPen(NULL_PEN), new QarvoBrush(GRAY_BRUSH), BL + 2, BT + 2, BR, BB);
    }
    if (state_ == facePressedDown)
        drawMark(true);
}

// Only an auto check box switches by itself. Any other returns to the look it had before the
// press, which leaves the change to the program.
void CheckItem::completeClick() {
    bool autoStyle = isAutoCheck(style_);
    if (state_ == facePressedDown) {
        if (autoStyle)
            showUp();
        else
            showDown();
    } else if (state_ == facePressedUp) {
        if (autoStyle)
            showDown();
        else
            showUp();
    }
}

// ---- RadioItem ----

RadioItem::RadioItem(ContainerItem* parent, QarvoSizer* sizer, DWORD style, int id)
    : ButtonFaceItem(parent, sizer, id), style_(style) {
    setFrameStyle(style);
    setAuto(isAutoRadio(style) ? 1 : 0);
    setRelease(0);
}

// Unlike the check box version this also paints the box area light gray, which wipes the former
// button and dot. The show methods therefore call it before drawing, under the lock.
void RadioItem::computeBox() {
    box_ = boxFor(display(), rect(), style_, 13);
    rectangle(display(), new QarvoPen(buttonFace()), new QarvoBrush(LTGRAY_BRUSH), box_.left,
              box_.top, box_.right, box_.bottom);
}

// Mode 0 is the normal button; mode 1 is the down look of the raised style or the pressed look of
// the sunken one; mode 2 is the pressed look of the raised style.
void RadioItem::drawButton(int mode) {
    QarvoDisplay* d = display();
    if (!d)
        return;
    const int BL = box_.left, BT = box_.top, BR = box_.right, BB = box_.bottom;
    // A box from 0 to 12 gives the centre 6. The pixel offsets below count from this centre, so
    // they fit only the 12-unit box of boxFor().
    const int CX = BL + (BR - BL) / 2, CY = BT + (BB - BT) / 2;
    if (style_ & QRDO3D_RAISED) {
        QarvoColour a = mode == 0   ? QarvoColour(gray)
                        : mode == 1 ? QarvoColour(white)
                                    : QarvoColour(black);
        QarvoColour b = mode == 0   ? QarvoColour(white)
                        : mode == 1 ? QarvoColour(gray)
                                    : QarvoColour(black);
        path(d, a, {{CX, BB}, {BR, CY}, {CX, BT}});
        path(d, b, {{CX, BT}, {BL, CY}, {CX, BB}});
        if (mode == 2)
            path(d, black, {{CX, BB - 1}, {BR - 1, CY}, {CX, BT + 1}, {BL + 1, CY}, {CX, BB - 1}});
        return;
    }
    QarvoColour inner = mode == 0 ? QarvoColour(white) : QarvoColour(gray);
    if (mode == 0)
        rectangle(d, new QarvoPen(WHITE_PEN), new QarvoBrush(WHITE_BRUSH), BL + 3, BT + 3, BR - 2,
                  BB - 2);
    else
        rectangle(d, new QarvoPen(QarvoColour(gray)), new QarvoBrush(GRAY_BRUSH), BL + 3, BT + 3,
                  BR - 2, BB - 2);
    path(d, inner, {{CX - 1, CY - 4}, {CX + 2, CY - 4}});
    path(d, inner, {{CX + 4, CY - 1}, {CX + 4, CY + 2}});
    path(d, inner, {{CX + 1, CY + 4}, {CX - 2, CY + 4}});
    path(d, inner, {{CX - 4, CY + 1}, {CX - 4, CY - 2}});
    path(d, white, {{CX + 6, CY - 2}, {CX + 6, CY + 3}});
    path(d, white, {{CX + 5, CY + 3}, {CX + 5, CY + 5}});
    path(d, white, {{CX + 4, CY + 5}, {CX + 2, CY + 5}});
    path(d, white, {{CX + 2, CY + 6}, {CX - 3, CY + 6}});
    path(d, gray, {{CX - 1, CY - 6}, {CX + 2, CY - 6}});
    path(d, gray, {{CX - 6, CY - 2}, {CX - 6, CY + 2}});
    path(d, gray, {{CX + 5, CY - 2}, {CX + 5, CY + 3}});
    path(d, gray, {{CX - 2, CY + 5}, {CX + 3, CY + 5}});
    static const int grayPixels[][2] = {{-4, -5}, {3, -5}, {-5, -4}, {-3, -4}, {4, -4}, {4, -3},
                                        {-4, -3}, {-5, 3}, {-4, 4},  {-3, 4},  {3, 4},  {4, 3}};
    for (const auto& p : grayPixels)
        d->setPixel(CX + p[0], CY + p[1], QarvoColour(gray));
    static const int blackPixels[][2] = {{3, -4}, {-4, -4}, {-4, 3}};
    for (const auto& p : blackPixels)
        d->setPixel(CX + p[0], CY + p[1], QarvoColour(black));
    static const int cornerPixels[][2] = {{-2, -4}, {2, -4}, {-4, -2}, {4, -2}, {-4, 2},
                                          {4, 2},   {-2, 4}, {2, 4},   {4, 4}};
    QarvoColour corner = mode == 0 ? buttonFace() : QarvoColour(black);
    for (const auto& p : cornerPixels)
        d->setPixel(CX + p[0], CY + p[1], corner);
    path(d, black, {{CX - 5, CY - 3}, {CX - 5, CY + 3}});
    path(d, black, {{CX - 3, CY - 5}, {CX + 3, CY - 5}});
}

void RadioItem::drawDot(bool whiteDot) {
    QarvoDisplay* d = display();
    if (!d)
        return;
    const int BL = box_.left, BT = box_.top, BR = box_.right, BB = box_.bottom;
    const int CX = BL + (BR - BL) / 2, CY = BT + (BB - BT) / 2;
    QarvoColour c = whiteDot ? QarvoColour(white) : QarvoColour(black);
    if (style_ & QRDO3D_RAISED) {
        // Builds a small diamond from single pixels and three short rows. Each line's end point
        // lies one past the wanted pixel, as a GDI line leaves out its last point: the middle row
        // covers CX - 2 to CX + 2.
        d->setPixel(CX, CY - 2, c);
        d->setPixel(CX, CY + 2, c);
        // The lines use the pen the display has in use.
        d->moveTo(CX - 1, CY + 1);
        d->lineTo(CX + 2, CY + 1);
        d->moveTo(CX - 1, CY - 1);
        d->lineTo(CX + 2, CY - 1);
        d->moveTo(CX - 2, CY);
        d->lineTo(CX + 3, CY);
        return;
    }
    // The sunken dot is a small square with a short line added on each side to round it; gray
    // edges soften the black dot.
    rectangle(d, new QarvoPen(whiteDot ? WHITE_PEN : BLACK_PEN),
              new QarvoBrush(whiteDot ? WHITE_BRUSH : BLACK_BRUSH), CX - 2, CY - 2, CX + 3, CY + 3);
    QarvoColour edge = whiteDot ? QarvoColour(white) : QarvoColour(gray);
    path(d, edge, {{CX - 1, CY - 3}, {CX + 2, CY - 3}});
    path(d, edge, {{CX + 3, CY - 1}, {CX + 3, CY + 2}});
    path(d, edge, {{CX + 1, CY + 3}, {CX - 2, CY + 3}});
    path(d, edge, {{CX - 3, CY + 1}, {CX - 3, CY - 2}});
}

void RadioItem::showUp() {
    ItemLock lock(display());
    computeBox();
    state_ = faceUp;
    drawButton(0);
}

void RadioItem::showDown() {
    ItemLock lock(display());
    computeBox();
    state_ = faceDown;
    if (style_ & QRDO3D_RAISED) {
        drawButton(1);
        drawDot(false);
    } else {
        drawButton(0);
        drawDot(false);
    }
}

void RadioItem::showPressed() {
    ItemLock lock(display());
    computeBox();
    state_ = state_ != faceDown ? facePressedUp : facePressedDown;
    drawButton((style_ & QRDO3D_RAISED) ? 2 : 1);
    if (state_ == facePressedDown)
        drawDot(true);
}

// A radio button that was already down stays down. One that was up goes down when its style has
// bit 1 or bit 8, as BS_AUTORADIOBUTTON (9) has; BS_RADIOBUTTON (4) goes back up.
void RadioItem::completeClick() {
    if (state_ == facePressedDown)
        showDown();
    else if (state_ == facePressedUp) {
        if (style_ & 0x9)
            showDown();
        else
            showUp();
    }
}

// ---- qCheckBox3d ----

qCheckBox3d::qCheckBox3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                         int id)
    : Button3d(parent, sizer, style, caption, id) {
    DWORD kept = style | 0x8000;
    buildTree<CheckItem>(this, root_, kept, captionCopy(caption), id);
    style3d_ = kept;
    layoutTree();
}

qCheckBox3d::qCheckBox3d(QarvoDialog* dialog, int id, int* variable, int fourth)
    : Button3d(dialog, id), variable_(variable), bindingKind_(variable ? 1 : 0), fourth_(fourth) {
    QarvoWindow::setStyle(style() | 0x8000);
    DWORD kept = style();
    buildTree<CheckItem>(this, root_, kept, captionCopy(attachedText_), id);
    style3d_ = kept;
    layoutTree();
    // Comes after layoutTree() so that the check is set on a complete tree.
    loadData();
    if (TextItem3d* caption = captionItem())
        caption->setFocus(lastButtonFocus());
}

// Keeps only the pointer, so the variable must outlive the binding. The check does not change
// until loadData() is called.
void qCheckBox3d::bind(int* variable) {
    variable_ = variable;
    bindingKind_ = 1;
}

int qCheckBox3d::storeData() {
    if (bindingKind_ == 1 && variable_)
        *variable_ = isChecked();
    return 1;
}

int qCheckBox3d::loadData() {
    if (bindingKind_ == 1 && variable_)
        setCheck(*variable_);
    return 1;
}

void qCheckBox3d::applyButtonStyle(DWORD style) {
    if (ButtonFaceItem* f = face())
        f->setAuto(isAutoCheck(style) ? 1 : 0);
}

// ---- qRadioButton3d ----

qRadioButton3d::qRadioButton3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                               const char* caption, int id)
    : Button3d(parent, sizer, style, caption, id) {
    buildTree<RadioItem>(this, root_, style, captionCopy(caption), id);
    layoutTree();
    clicked_ = 1;
}

qRadioButton3d::qRadioButton3d(QarvoDialog* dialog, int id, int* variable, int fourth)
    : Button3d(dialog, id), variable_(variable), bindingKind_(1), fourth_(fourth) {
    buildTree<RadioItem>(this, root_, style(), captionCopy(attachedText_), id);
    layoutTree();
    loadData();
    if (TextItem3d* caption = captionItem())
        caption->setFocus(lastButtonFocus());
    clicked_ = 1;
}

void qRadioButton3d::bind(int* variable) {
    variable_ = variable;
    bindingKind_ = 1;
}

// Radio buttons can share one variable, because only the checked one writes its id. With ids 101
// to 103 and the second checked the variable becomes 102; with none checked it keeps its value.
int qRadioButton3d::storeData() {
    if (bindingKind_ == 1 && isChecked() && variable_)
        *variable_ = id_;
    return 1;
}

int qRadioButton3d::loadData() {
    // The button is checked exactly when the variable holds its id; a null variable clears it.
    if (bindingKind_)
        setCheck(bindingKind_ == 1 && variable_ && *variable_ == id_ ? 1 : 0);
    return 1;
}

void qRadioButton3d::applyButtonStyle(DWORD style) {
    if (ButtonFaceItem* f = face())
        f->setAuto(isAutoRadio(style) ? 1 : 0);
}

int qRadioButton3d::onButtonDown(QarvoEvent& e) {
    // Cleared before the base handler runs, so that a focus change caused by the mouse press does
    // not make onFocus() send a command as well.
    clicked_ = 0;
    return Button3d::onButtonDown(e);
}

int qRadioButton3d::onButtonUp(QarvoEvent& e) {
    int answer = Button3d::onButtonUp(e);
    clicked_ = 1;
    return answer;
}

int qRadioButton3d::onFocus(QarvoEvent& e) {
    // Focus that arrives without a mouse press, for example from the keyboard, is reported to the
    // parent as a click: the high word 0 is BN_CLICKED.
    if (clicked_ == 1 && e.message == WM_SETFOCUS && hwnd())
        SendMessageA(GetParent(hwnd()), WM_COMMAND, MAKEWPARAM(id_, 0),
                     reinterpret_cast<LPARAM>(hwnd()));
    return Button3d::onFocus(e);
}

int qCheckBox3d::isChecked() {
    return static_cast<int>(controlWindowProc(hwnd(), BM_GETCHECK, 0, 0));
}
void qCheckBox3d::setCheck(int state) {
    controlWindowProc(hwnd(), BM_SETCHECK, state, 0);
}
int qRadioButton3d::isChecked() {
    return static_cast<int>(controlWindowProc(hwnd(), BM_GETCHECK, 0, 0));
}
void qRadioButton3d::setCheck(int state) {
    controlWindowProc(hwnd(), BM_SETCHECK, state, 0);
}
