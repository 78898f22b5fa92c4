/*
 * Draws the frames and captions of two static controls and builds the item trees behind them. Each
 * constructor makes a container with a body and a text item, registers it through setBodyContainer
 * and then lays the tree out. When drawn, a body's showUp paints the frame and looks up its
 * caption: the group frame clears a gap as wide as the text, and the panel hands over the box its
 * caption places itself in. The body must therefore be drawn before the caption, or the gap would
 * wipe the text and the box would be out of date.
 */
#include "controlpack/controls/group_panel.h"

#include "controlpack/items/item_lock.h"
#include "controlpack/items/paint_tools.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_pen.h"
#include "qarvo/layout/qarvo_sizer.h"

using namespace look3d;

namespace {

// Shadings other than none and inset move the caption down by one pixel.
int shadingOffsetOf(DWORD style) {
    DWORD shading = style & QTXT3D_SHADINGMASK;
    return (shading != 0 && shading != QTXT3D_INSET) ? 1 : 0;
}

// Extra arguments go between the style and the id in the body's constructor. The container is
// registered before its items exist, and each sizer is chained to the one above it, so the items
// follow the control's size. setBody and setText are what make bodyItem() and captionItem() work;
// addChild alone would not.
template <class Body, class Caption, class... Extra>
void buildTree(Control3d* control, RootItem* root, DWORD style, const char* caption, int id,
               Extra... extra) {
    auto* container = new BodyTextItem(root, new QarvoRelativeSizer(5, 0, control->sizer()));
    control->setBodyContainer(root, container, style);
    auto* body =
        new Body(container, new QarvoRelativeSizer(5, 0, container->sizer()), style, extra..., id);
    auto* text =
        new Caption(container, new QarvoRelativeSizer(5, 0, container->sizer()), style, caption);
    container->setBody(body);
    container->setText(text);
    container->addChild(body);
    container->addChild(text);
}

}  // namespace

// ---- group frame ----

GroupFrameItem::GroupFrameItem(ContainerItem* parent, QarvoSizer* sizer, DWORD style, int id)
    : FrameItem3d(parent, sizer, id) {
    style_ = style;
}

void GroupFrameItem::showUp() {
    state_ = faceUp;
    QarvoDisplay* d = display();
    if (!d)
        return;
    QarvoRect r = rect();
    // The frame starts 7 pixels down, so that the caption, drawn from the top of the item,
    // straddles its upper edge.
    int L = r.left(), T = r.top() + 7, R = r.right(), B = r.bottom();
    frame_ = QarvoRect(L, T, R, B);
    QarvoColour dark = (style_ & QGRP3D_GRAY) ? QarvoColour(gray) : QarvoColour(black);
    ItemLock lock(d);
    // Both looks pair a white rectangle with dark lines one pixel away. Raised puts the white at
    // L, T with the dark inside it; inset puts the dark at L, T and shifts the white by one. The
    // dark paths come second and win where they meet the white.
    if (style_ & QGRP3D_RAISED) {
        rectangle(d, new QarvoPen(WHITE_PEN), new QarvoBrush(HOLLOW_BRUSH), L, T, R - 1, B - 1);
        path(d, dark, {{R - 1, T}, {R - 1, B - 1}, {L - 1, B - 1}});
        path(d, dark, {{L + 1, B - 1}, {L + 1, T + 1}, {R - 2, T + 1}});
    } else {
        rectangle(d, new QarvoPen(WHITE_PEN), new QarvoBrush(HOLLOW_BRUSH), L + 1, T + 1, R, B);
        path(d, dark, {{R - 1, T}, {L, T}, {L, B}});
        path(d, dark, {{L + 2, B - 2}, {R - 2, B - 2}, {R - 2, T + 1}});
    }
    auto* container = static_cast<BodyTextItem*>(parent());
    auto* caption = container ? static_cast<TextItem3d*>(container->textItem()) : nullptr;
    DWORD align = style_ & QTXT3D_ALIGNMASK;
    // Without alignment bits GroupCaptionItem draws no text, so the edge stays unbroken. Otherwise
    // a gap is cut: with L = 0, R = 100 and a text 40 wide it runs from 5 to 47 at the left, 29 to
    // 71 in the centre and 53 to 95 at the right.
    if (caption && align && caption->displayText()[0]) {
        int w = caption->textWidth();
        int from = 0, to = 0;
        if (align == QTXT3D_LEFT) {
            from = L + 5;
            to = L + 5 + w + 2;
        } else if (align == QTXT3D_CENTER) {
            int c = (L + R) / 2, h = (w + 2) / 2;
            from = c - h;
            to = c + h;
        } else {
            from = R - 5 - w - 2;
            to = R - 5;
        }
        // Two rows are cleared because the etched edge is two lines thick.
        path(d, buttonFace(), {{from, T}, {to, T}});
        path(d, buttonFace(), {{from, T + 1}, {to, T + 1}});
    }
}

void GroupCaptionItem::draw(const QarvoRect*) {
    DWORD align = style_ & QTXT3D_ALIGNMASK;
    QarvoDisplay* d = display();
    if (!d || !parent() || !align || displayText()[0] == 0)
        return;
    QarvoRect pr = parent()->rect();
    int w = textWidth(), W = pr.width();
    // These offsets must match the gap cut by GroupFrameItem::showUp. In a width of 100, a text 40
    // wide starts at 6, 30 or 54, one pixel inside the gap in each case.
    int x = align == QTXT3D_LEFT ? 6 : align == QTXT3D_CENTER ? W / 2 - w / 2 : W - w - 6;
    x_ = x + pr.left();
    y_ = pr.top() + shadingOffsetOf(style_);
    ItemLock lock(d);
    d->setBackColour(buttonFace());
    drawFocusRect(1);
    paintText();
}

// ---- panel ----

PanelBevelItem::PanelBevelItem(ContainerItem* parent, QarvoSizer* sizer, DWORD style, const char*,
                               int id, int bevelWidth, int borderWidth, int innerBevel)
    : FrameItem3d(parent, sizer, id), bevel_(bevelWidth), border_(borderWidth), inner_(innerBevel) {
    style_ = style;
}

// Draws bevel_ nested rings, each one pixel further in, so a width of 0 draws nothing. The
// bottom-right pass comes second and decides the colour of the corners both passes touch. Swapping
// the two colours is all that separates raised from inset.
void PanelBevelItem::drawBevel(int L, int T, int R, int B, bool raised) {
    QarvoDisplay* d = display();
    QarvoColour dark = (style_ & QPNL3D_BLACK) ? QarvoColour(black) : QarvoColour(gray);
    QarvoColour topLeft = raised ? QarvoColour(white) : dark;
    QarvoColour bottomRight = raised ? dark : QarvoColour(white);
    for (int i = 0; i < bevel_; ++i)
        path(d, topLeft, {{R - i, T + i}, {L + i, T + i}, {L + i, B - i + 1}});
    for (int i = 0; i < bevel_; ++i)
        path(d, bottomRight, {{R - i, T + i}, {R - i, B - i}, {L + i, B - i}});
}

void PanelBevelItem::showUp() {
    state_ = faceUp;
    QarvoDisplay* d = display();
    if (!d)
        return;
    QarvoRect r = rect();
    // R and B are the last pixels inside the item, not one past them, since the bevel lines are
    // drawn on them.
    int L = r.left(), T = r.top(), R = r.left() + r.width() - 1, B = r.top() + r.height() - 1;
    ItemLock lock(d);
    drawBevel(L, T, R, B, (style_ & QPNL3D_OUTRAISED) != 0);
    // For an item 100 wide at 0, a bevel of 2 and a border of 3 put the inner bevel at 5 to 94,
    // and the caption box at 7 to 92.
    int in = bevel_ + border_;
    L += in;
    T += in;
    R -= in;
    B -= in;
    frame_ = QarvoRect(L, T, R, B);
    if (inner_)
        drawBevel(L, T, R, B, (style_ & QPNL3D_INRAISED) != 0);
    // The checked casts give null for another kind of parent or caption, and the box is then not
    // handed over.
    auto* container = dynamic_cast<BodyTextItem*>(parent());
    auto* caption = container ? dynamic_cast<PanelCaptionItem*>(container->textItem()) : nullptr;
    if (caption && caption->displayText()[0])
        caption->setCaptionBox(QarvoRect(L + bevel_, T + bevel_, R - bevel_, B - bevel_));
}

void PanelCaptionItem::draw(const QarvoRect*) {
    QarvoDisplay* d = display();
    if (!d || !parent())
        return;
    QarvoRect pr = parent()->rect();
    int y = pr.top() + box_.top() + shadingOffsetOf(style_) + 1;
    if (displayText()[0] == 0)
        return;
    int w = textWidth(), W = pr.width();
    // Bit 0x1 is tested first, so centring wins if both bits are set. With the container at 0, a
    // width of 100, a box from 7 to 92 and a text 40 wide, x is 30 centred, 51 at the right and 8
    // at the left.
    int x = (style_ & 0x1)   ? W / 2 - w / 2
            : (style_ & 0x2) ? box_.right() - w - 1
                             : box_.left() + 1;
    x_ = x + pr.left();
    y_ = y;
    ItemLock lock(d);
    d->setBackColour(buttonFace());
    drawFocusRect(1);
    paintText();
}

// ---- controls ----

qGroupBox3d::qGroupBox3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                         int id)
    : Control3d(parent, sizer, style, caption, id) {
    // The caption copy is a temporary that lives until buildTree returns.
    buildTree<GroupFrameItem, GroupCaptionItem>(this, root_, style, captionCopy(caption), id);
    layoutTree();
}

qGroupBox3d::qGroupBox3d(QarvoDialog* dialog, int id) : Control3d(dialog, id) {
    buildTree<GroupFrameItem, GroupCaptionItem>(this, root_, style(), captionCopy(attachedText_),
                                                id);
    layoutTree();
}

LRESULT qGroupBox3d::handleMessage(QarvoEvent& e) {
    // HTTRANSPARENT makes Windows offer the mouse to the windows underneath, so controls placed
    // inside the frame can still be clicked.
    if (e.message == WM_NCHITTEST)
        return HTTRANSPARENT;
    return Control3d::handleMessage(e);
}

int qGroupBox3d::onEraseBackground(QarvoEvent&) {
    return 1;
}

qPanel3d::qPanel3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id,
                   int bevelWidth, int borderWidth)
    : Control3d(parent, sizer, style, caption, id) {
    // Both widths must be 999 to be read from the style; a single 999 is used as a real width. A
    // style of 0x1010 gives a bevel of 2 and a border of 2, and neither field can exceed 7.
    if (bevelWidth == 999 && borderWidth == 999) {
        bevelWidth = (style >> 3) & 7;
        borderWidth = (style >> 11) & 7;
    }
    buildTree(style, captionCopy(caption), id, bevelWidth, borderWidth);
}

qPanel3d::qPanel3d(QarvoDialog* dialog, int id) : Control3d(dialog, id) {
    buildTree(style(), captionCopy(attachedText_), id, (style() >> 3) & 7, (style() >> 11) & 7);
}

void qPanel3d::buildTree(DWORD style, const char* caption, int id, int bevelWidth,
                         int borderWidth) {
    auto* container = new BodyTextItem(root_, new QarvoRelativeSizer(5, 0, this->sizer()));
    setBodyContainer(root_, container, style);
    // The final 1 turns the inner bevel on. This member hides the template of the same name, which
    // the panel cannot use because its body also takes a caption argument.
    auto* body = new PanelBevelItem(container, new QarvoRelativeSizer(5, 0, container->sizer()),
                                    style, nullptr, id, bevelWidth, borderWidth, 1);
    auto* text = new PanelCaptionItem(container, new QarvoRelativeSizer(5, 0, container->sizer()),
                                      style, caption);
    container->setBody(body);
    container->setText(text);
    container->addChild(body);
    container->addChild(text);
    layoutTree();
}

LRESULT qPanel3d::handleMessage(QarvoEvent& e) {
    if (e.message == WM_NCHITTEST)
        return HTTRANSPARENT;
    return Control3d::handleMessage(e);
}

int qPanel3d::onEraseBackground(QarvoEvent&) {
    return 1;
}

void qPanel3d::setStyle(DWORD style, int redraw) {
    // The widths are set before the base call, since that may redraw at once. They replace any
    // widths given to the constructor, so a style that leaves these bits clear sets both to 0.
    if (PanelBevelItem* b = bevel()) {
        b->setBevelWidth((style >> 3) & 7);
        b->setBorderWidth((style >> 11) & 7);
    }
    Control3d::setStyle(style, redraw);
}
