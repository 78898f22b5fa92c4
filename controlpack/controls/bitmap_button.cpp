/*
 * Draws and runs push and toggle buttons that show a bitmap, with or without a caption. Each
 * constructor builds a container holding a BitmapFaceItem and a ButtonTextItem, then lays the tree
 * out. The face keeps the button state: the show methods compute the image position, set the state
 * and let finishLook() paint frame, image and caption in that order. Face and caption find each
 * other through the container and work out their positions separately, with matching sums. The two
 * control classes share the free functions at the top and differ mainly in image count: six in a
 * strip, or one.
 */
#include "controlpack/controls/bitmap_button.h"

#include <cstring>

#include "controlpack/frame/control_window_proc.h"
#include "controlpack/items/item_lock.h"
#include "controlpack/items/paint_tools.h"
#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_pen.h"
#include "qarvo/layout/qarvo_sizer.h"

using namespace look3d;

namespace {

// Strip image of each selector: {normal, disabled}.
const int stripImage[4][2] = {{4, 5}, {0, 1}, {3, 3}, {2, 2}};

DWORD imageMode(DWORD style) {
    return style & QBB_IMAGEMASK;
}

// Builds the body container, the face and the caption of a bitmap or tool-bar button.
void buildButtonTree(Button3d* button, DWORD style, const char* caption,
                     BitmapFaceItem* (*makeFace)(ContainerItem*, QarvoSizer*, void*), void* data,
                     int hasBitmap) {
    RootItem* root = button->root();
    auto* container = new BodyTextItem(root, new QarvoRelativeSizer(5, 0, button->sizer()));
    button->setBodyContainer(root, container, style);
    BitmapFaceItem* face =
        makeFace(container, new QarvoRelativeSizer(5, 0, container->sizer()), data);
    auto* text = new ButtonTextItem(container, new QarvoRelativeSizer(5, 0, container->sizer()),
                                    style, caption, hasBitmap);
    // Registering the items as body and text lets them find each other later: the face asks the
    // container for textItem(), the caption asks it for bodyItem().
    container->setBody(face);
    container->setText(text);
    container->addChild(face);
    container->addChild(text);
}

// Carries the face's constructor arguments through the void pointer of buildButtonTree() and is
// read only while the tree is being built.
struct FaceArgs {
    DWORD style;
    int id;
    QarvoBitmap* bitmap;
    int count;
    // Null chooses the counted form of the face; otherwise the rectangle is copied into the face,
    // so it need not outlive the constructor call.
    const QarvoRect* source;
};

BitmapFaceItem* makeBitmapFace(ContainerItem* parent, QarvoSizer* sizer, void* data) {
    auto* a = static_cast<FaceArgs*>(data);
    if (a->source)
        return new BitmapFaceItem(parent, sizer, a->style, a->id, a->bitmap, *a->source);
    return new BitmapFaceItem(parent, sizer, a->style, a->id, a->bitmap, a->count);
}

// setBitmap of both buttons: the face takes the bitmap; with fit the window is resized to
// the image plus the margin (toolImage: the whole bitmap and always 7) and the extras.
QarvoBitmap* replaceBitmap(Button3d* button, QarvoBitmap* bitmap, int fit, int extraW, int extraH,
                           bool toolImage) {
    auto* face = static_cast<BitmapFaceItem*>(button->face());
    if (!face)
        return nullptr;
    QarvoBitmap* previous = face->setBitmap(bitmap);
    if (auto* caption = static_cast<ButtonTextItem*>(button->captionItem()))
        caption->setHasBitmap(bitmap ? 1 : 0);
    if (fit) {
        int w = extraW, h = extraH;
        // With fit 2 the extras are the complete size. Otherwise a 96 by 16 strip with a border
        // and no extras gives 96 / 6 + 7 = 23 wide and 16 + 7 = 23 high.
        if (fit != 2) {
            QarvoSize s = bitmap ? bitmap->size() : QarvoSize();
            int margin = toolImage ? 7 : ((button->controlStyle() & QBB_BORDEROFF) ? 0 : 7);
            w = (toolImage ? s.cx : s.cx / 6) + margin + extraW;
            h = s.cy + margin + extraH;
        }
        HWND hwnd = button->hwnd();
        RECT wr = {};
        if (hwnd)
            GetWindowRect(hwnd, &wr);
        // GetWindowRect answers screen coordinates, but MoveWindow places a child relative to its
        // parent's client area, so the corner is converted; otherwise the resize would also shift
        // the button.
        POINT at = {wr.left, wr.top};
        if (hwnd && GetParent(hwnd))
            ScreenToClient(GetParent(hwnd), &at);
        QarvoSizer* sizer = button->sizer();
        sizer->setSize(w, h);
        if (sizer->kind() == 6 && hwnd)
            MoveWindow(hwnd, at.x, at.y, w, h, TRUE);
        if (sizer->parent())
            sizer->parent()->rearrange();
    }
    // Sizes and positions are brought up to date before the body is drawn, so that the new image
    // is not painted at the old one's place.
    button->sizer()->update();
    if (button->root())
        button->root()->layout();
    if (BodyTextItem* body = button->bodyContainer()) {
        ItemLock lock(button->display());
        body->draw(nullptr);
    }
    return previous;
}

int setGrayedOf(Button3d* button, int flag) {
    auto* face = static_cast<BitmapFaceItem*>(button->face());
    if (TextItem3d* caption = button->captionItem())
        caption->setGrayed(flag);
    if (!face)
        return 0;
    face->setGrayed(flag);
    ItemLock lock(button->display());
    face->draw(nullptr);
    return 1;
}

void applyStyleOf(Button3d* button, DWORD style) {
    if (ButtonFaceItem* f = button->face()) {
        f->setAuto((style & QBB_TWOSTATE) ? 1 : 0);
        f->setRelease((style & QBB_TWOSTATE) ? 1 : 0);
    }
}

// Wraps the handle from wParam in a new QarvoBitmap and passes it to the setter, a plain function
// taking a void pointer so that both button classes can share this code. A zero handle changes
// nothing and answers 0.
int setFromEvent(QarvoEvent& e, QarvoBitmap* (*set)(void*, QarvoBitmap*), void* button) {
    if (e.wParam == 0)
        return 0;
    // The button owns the bitmap it had; the one it hands back is deleted here.
    delete set(button, new QarvoBitmap(reinterpret_cast<HBITMAP>(e.wParam)));
    return 1;
}

// A button that replaces a destroyed one on the same dialog item keeps its focus look.
void takeLastFocus(Button3d* button) {
    if (TextItem3d* caption = button->captionItem())
        caption->setFocus(Button3d::lastButtonFocus());
    if (ButtonFaceItem* f = button->face())
        f->setFocus(Button3d::lastButtonFocus());
}

}  // namespace

// ---- BitmapFaceItem ----

BitmapFaceItem::BitmapFaceItem(ContainerItem* parent, QarvoSizer* sizer, DWORD style, int id,
                               QarvoBitmap* bitmap, int imageCount)
    : ButtonFaceItem(parent, sizer, id), style_(style), bitmap_(bitmap), imageCount_(imageCount) {
    setFrameStyle(style);
    if (style & QBB_TWOSTATE) {
        setAuto(1);
        setRelease(1);
    }
}

// Delegates with an image count of 1 and then marks the bitmap as shared, which makes imageSize()
// and the drawing use the source rectangle and keeps the destructor from deleting the caller's
// bitmap.
BitmapFaceItem::BitmapFaceItem(ContainerItem* parent, QarvoSizer* sizer, DWORD style, int id,
                               QarvoBitmap* bitmap, const QarvoRect& source)
    : BitmapFaceItem(parent, sizer, style, id, bitmap, 1) {
    shared_ = 1;
    source_ = source;
}

BitmapFaceItem::~BitmapFaceItem() {
    if (!shared_)
        delete bitmap_;
    delete disabled_;
}

// Drops the cached disabled picture, since it was copied from the old bitmap. Image count, shared
// mark and source rectangle stay as constructed, so the new bitmap must have the same arrangement.
// The old bitmap is handed back, not deleted.
QarvoBitmap* BitmapFaceItem::setBitmap(QarvoBitmap* bitmap) {
    QarvoBitmap* previous = bitmap_;
    bitmap_ = bitmap;
    delete disabled_;
    disabled_ = nullptr;
    return previous;
}

QarvoSize BitmapFaceItem::bitmapSize() const {
    return bitmap_ ? bitmap_->size() : QarvoSize();
}

// A strip of 96 by 16 with six images gives 16 by 16; the division drops any remainder, so a width
// of 100 also gives 16. An image count of zero gives width 0 instead of a division by zero.
QarvoSize BitmapFaceItem::imageSize() const {
    if (shared_)
        return QarvoSize(source_.width(), source_.height());
    QarvoSize s = bitmapSize();
    return QarvoSize(imageCount_ > 0 ? s.cx / imageCount_ : 0, s.cy);
}

ButtonTextItem* BitmapFaceItem::caption() const {
    auto* container = dynamic_cast<BodyTextItem*>(parent());
    return container ? dynamic_cast<ButtonTextItem*>(container->textItem()) : nullptr;
}

void BitmapFaceItem::setGrayed(int flag) {
    grayed_ = flag;
    if (ButtonTextItem* c = caption())
        c->setGrayed(flag);
}

void BitmapFaceItem::setFocus(int flag) {
    focus_ = flag;
}
int BitmapFaceItem::hasFocus() {
    return focus_;
}

void BitmapFaceItem::layout() {
    if (!bitmap_)
        return;
    int m = (style_ & QBB_FOCUSRECT) ? 1 : 0;
    QarvoRect r = rect();
    QarvoRect area(r.left() + m, r.top() + m, r.right() - m, r.bottom() - m);
    QarvoSize img = imageSize();
    int cx = area.left() + area.width() / 2, cy = area.top() + area.height() / 2;
    ButtonTextItem* c = caption();
    bool hasText = c && c->displayText()[0];
    if (style_ & QBB_FULL) {
        if (area.height() < img.cy || area.width() < img.cx)
            imagePos_ = area.topLeft;
        else
            imagePos_ = QarvoPoint(cx - img.cx / 2, cy - img.cy / 2);
        return;
    }
    // Image and caption are centred as one block with a one-pixel gap, and ButtonTextItem::draw()
    // must use the same sums. With cy 50, image height 16 and text height 13 the block starts at
    // 50 - 30 / 2 = 35: QBB_TOP puts the image at 35 and the caption at 52, QBB_BOTTOM the caption
    // at 35 and the image at 49.
    if (hasText) {
        int tw = c->textWidth(), th = c->textHeight();
        DWORD place = style_ & QBB_PLACEMASK;
        if (place == QBB_TOP || place == QBB_BOTTOM) {
            int x = cx - img.cx / 2;
            int y = cy - (th + img.cy + 1) / 2;
            if (place == QBB_BOTTOM)
                y += th + 1;
            imagePos_ = QarvoPoint(x, y);
        } else {
            int y = cy - img.cy / 2;
            int x = cx - (tw + img.cx + 1) / 2;
            if (place == QBB_RIGHT)
                x += tw + 1;
            imagePos_ = QarvoPoint(x, y);
        }
        return;
    }
    if (img.cx <= area.width() && img.cy <= area.height())
        imagePos_ = QarvoPoint(cx - img.cx / 2 + m, cy - img.cy / 2 + m);
}

void BitmapFaceItem::drawFrame(int look) {
    QarvoDisplay* d = display();
    if (!d)
        return;
    ItemLock lock(d);
    QarvoRect r = rect();
    // The fill wipes the earlier image and caption too, so finishLook() has to paint both again
    // after the frame.
    fill(d, buttonFace(), r.left(), r.top(), r.right(), r.bottom());
    if ((style_ & QBB_FOCUSRECT) && focus_)
        rectangle(d, new QarvoPen(BLACK_PEN), new QarvoBrush(buttonFace()), r.left(), r.top(),
                  r.right(), r.bottom());
    if (style_ & (QBB_BORDEROFF | QBB_FULL))
        return;
    int m = (style_ & QBB_FOCUSRECT) ? 1 : 0;
    rectangle(d, new QarvoPen(BLACK_PEN), new QarvoBrush(buttonFace()), r.left() + m, r.top() + m,
              r.right() - m, r.bottom() - m);
    drawBevel(look);
}

// Draws the bevel just inside the border. For a rectangle from 0 to 23 without focus outline L is
// 1 and R is 22, so the shadow lines on the right of a raised button lie at 21 and 20. The down
// look exchanges light and shadow; the pressed look has only the shadow at top and left.
void BitmapFaceItem::drawBevel(int look) {
    QarvoDisplay* d = display();
    QarvoRect r = rect();
    int dd = (style_ & QBB_FOCUSRECT) ? 2 : 1;
    int L = r.left() + dd, T = r.top() + dd, R = r.right() - dd, B = r.bottom() - dd;
    if (look == lookUp) {
        path(d, white, {{R - 1, T}, {L, T}, {L, B}});
        path(d, gray, {{L, B - 1}, {R - 1, B - 1}, {R - 1, T - 1}});
        path(d, gray, {{L + 1, B - 2}, {R - 2, B - 2}, {R - 2, T}});
    } else if (look == lookDown) {
        path(d, gray, {{R - 1, T}, {L, T}, {L, B}});
        path(d, white, {{L, B - 1}, {R - 1, B - 1}, {R - 1, T - 1}});
    } else {
        path(d, gray, {{R - 1, T}, {L, T}, {L, B}});
    }
}

// Builds the picture for a grayed single image: a copy with every second pixel overpainted in
// light gray. On failure disabled_ stays null and drawImage() draws no image.
void BitmapFaceItem::makeDisabledImage() {
    if (!bitmap_ || bitmap_->isEmpty())
        return;
    QarvoSize img = imageSize();
    int sx = shared_ ? source_.left() : 0, sy = shared_ ? source_.top() : 0;
    HDC screen = GetDC(nullptr);
    HDC src = CreateCompatibleDC(screen);
    HDC dst = CreateCompatibleDC(screen);
    HBITMAP made = CreateCompatibleBitmap(screen, img.cx, img.cy);
    if (src && dst && made) {
        HGDIOBJ oldSrc = SelectObject(src, bitmap_->handle());
        HGDIOBJ oldDst = SelectObject(dst, made);
        BitBlt(dst, 0, 0, img.cx, img.cy, src, sx, sy, SRCCOPY);
        // Starting x at y % 2 gives a checkerboard: row 0 changes x 0, 2, 4 and row 1 changes 1,
        // 3, 5.
        for (int y = 0; y < img.cy; ++y)
            for (int x = y % 2; x < img.cx; x += 2)
                SetPixel(dst, x, y, RGB(192, 192, 192));
        // Both bitmaps must leave the device contexts before further use, as GDI does not let a
        // bitmap be selected into two contexts at once.
        SelectObject(src, oldSrc);
        SelectObject(dst, oldDst);
        disabled_ = new QarvoBitmap(made);
        // The handle now belongs to disabled_, so clearing it here keeps the cleanup below from
        // deleting it.
        made = nullptr;
    }
    if (made)
        DeleteObject(made);
    if (src)
        DeleteDC(src);
    if (dst)
        DeleteDC(dst);
    ReleaseDC(nullptr, screen);
}

void BitmapFaceItem::drawImage(int selector, int x, int y) {
    QarvoDisplay* d = display();
    if (!d || !bitmap_)
        return;
    ItemLock lock(d);
    QarvoSize img = imageSize();
    bool disabled = grayed_ || (style_ & WS_DISABLED);
    // A strip carries its own disabled images. Selector 1 takes image 0, or 1 when disabled;
    // selector 0 takes image 4 or 5, so with 16-pixel images it starts at x 64 or 80.
    if (imageCount_ == 6) {
        int image = stripImage[selector & 3][disabled ? 1 : 0];
        d->drawBitmap(bitmap_, x, y, image * img.cx, 0, img.cx, img.cy);
        return;
    }
    if (grayed_) {
        if (!disabled_)
            makeDisabledImage();
        if (disabled_)
            d->drawBitmap(disabled_, x, y, 0, 0, img.cx, img.cy);
        return;
    }
    if (shared_)
        d->drawBitmap(bitmap_, x, y, source_.left(), source_.top(), img.cx, img.cy);
    else
        d->drawBitmap(bitmap_, x, y, 0, 0, img.cx, img.cy);
}

void BitmapFaceItem::drawFocusRect(int erase) {
    if (!(style_ & QBB_FOCUSRECT))
        return;
    QarvoDisplay* d = display();
    if (!d)
        return;
    ItemLock lock(d);
    QarvoRect r = rect();
    QarvoPen* pen = erase ? new QarvoPen(buttonFace()) : new QarvoPen(BLACK_PEN);
    rectangle(d, pen, new QarvoBrush(HOLLOW_BRUSH), r.left(), r.top(), r.right(), r.bottom());
}

void BitmapFaceItem::finishLook(int look, int selector, bool shifted) {
    ItemLock lock(display());
    drawFrame(look);
    if (bitmap_) {
        // A pressed image moves one pixel right and down to follow the bevel; the caption makes
        // the same move from the state passed to it.
        int dx = shifted && !(style_ & QBB_FULL) ? 1 : 0;
        drawImage(selector, imagePos_.x + dx, imagePos_.y + dx);
    }
    ButtonTextItem* c = caption();
    if (c && c->displayText()[0] && !(style_ & QBB_FULL)) {
        c->setFaceState(state_);
        c->draw(nullptr);
    }
}

void BitmapFaceItem::showUp() {
    layout();
    state_ = faceUp;
    finishLook(lookUp, 1, false);
}

void BitmapFaceItem::showDown() {
    if (!(style_ & QBB_TWOSTATE)) {
        showUp();
        return;
    }
    layout();
    state_ = faceDown;
    DWORD mode = imageMode(style_);
    // Selector 0 leads to the "on" image 4. In the other modes the image stays the "off" one and
    // only the bevel shows that the button is down.
    finishLook(lookDown, (mode == QBB_OFFDEPON || mode == QBB_OFFON) ? 0 : 1, false);
}

void BitmapFaceItem::showPressed() {
    layout();
    DWORD mode = imageMode(style_);
    int selector = 1;
    if (style_ & QBB_TWOSTATE) {
        // The pressed state remembers where the press began, so completeClick() can tell which way
        // to switch. This reads the old state_, so nothing may overwrite it earlier in the method.
        state_ = state_ != faceDown ? facePressedUp : facePressedDown;
        // The state number itself serves as the row of stripImage here, so the table and the
        // values of the face states must stay in step.
        if (mode == QBB_OFFDEP || mode == QBB_OFFDEPON)
            selector = state_;
        else if (mode == QBB_OFFON)
            selector = state_ != facePressedDown ? 1 : 0;
    } else {
        state_ = facePressedUp;
        selector = (mode == QBB_OFFDEP || mode == QBB_OFFDEPON) ? 3 : 1;
    }
    finishLook(lookPressed, selector, true);
}

// A pressed two-state button changes to the opposite of the state it was pressed in; a one-state
// button returns to up.
void BitmapFaceItem::completeClick() {
    if (!(style_ & QBB_TWOSTATE) || state_ == facePressedDown)
        showUp();
    else if (state_ == facePressedUp)
        showDown();
}

// ---- ButtonTextItem ----

ButtonTextItem::ButtonTextItem(ContainerItem* parent, QarvoSizer* sizer, DWORD style,
                               const char* text, int hasBitmap)
    : TextItem3d(parent, sizer, style, text), hasBitmap_(hasBitmap) {}

ButtonTextItem::~ButtonTextItem() = default;

void ButtonTextItem::draw(const QarvoRect*) {
    QarvoDisplay* d = display();
    if (!d || displayText()[0] == 0 || (style_ & QBB_FULL) || !parent())
        return;
    int m = 0;
    if (style_ & QBB_TEXTFOCUSRECTAUTO) {
        // This call runs while x_ and y_ still hold the last position; the one further down comes
        // after the new position is stored.
        drawFocusRect(1);
        m = 1;
    }
    m += 2;
    QarvoRect r = parent()->rect();
    QarvoRect area(r.left() + m, r.top() + m, r.right() - m, r.bottom() - m);
    // The margin is taken off both sides, so this centre equals the one in
    // BitmapFaceItem::layout() although the margins differ.
    int cx = area.left() + area.width() / 2, cy = area.top() + area.height() / 2;
    int tw = textWidth(), th = textHeight();
    int x, y;
    auto* container = dynamic_cast<BodyTextItem*>(parent());
    auto* face = container ? dynamic_cast<BitmapFaceItem*>(container->bodyItem()) : nullptr;
    if (hasBitmap_ && face && face->bitmap()) {
        QarvoSize img = face->imageSize();
        DWORD place = style_ & QBB_PLACEMASK;
        if (place == QBB_TOP || place == QBB_BOTTOM) {
            x = cx - tw / 2;
            y = cy - (img.cy + th + 1) / 2;
            if (place == QBB_TOP)
                y += img.cy + 1;
        } else {
            y = cy - th / 2;
            x = cx - (tw + img.cx + 1) / 2;
            if (place == QBB_LEFT)
                x += img.cx + 1;
        }
    } else {
        x = cx - tw / 2;
        y = cy - th / 2;
        if (th > r.height() - m || tw > r.width() - m) {
            x_ = area.left();
            y_ = area.top();
            return;
        }
    }
    if (faceState_ == facePressedDown || faceState_ == facePressedUp) {
        ++x;
        ++y;
    }
    x_ = x;
    y_ = y;
    ItemLock lock(d);
    d->setBackColour(buttonFace());
    if ((style_ & QBB_TEXTFOCUSRECTAUTO) && focus_)
        drawFocusRect(0);
    paintText();
}

// ---- qBitmapButton ----

qBitmapButton::qBitmapButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                             const char* caption, int id, QarvoBitmap* bitmap)
    : Button3d(parent, sizer, style, caption, id) {
    FaceArgs args = {style, id, bitmap, 6, nullptr};
    buildButtonTree(this, style, captionCopy(caption), makeBitmapFace, &args, bitmap ? 1 : 0);
    bitmapFace_ = 1;
    layoutTree();
}

qBitmapButton::qBitmapButton(QarvoDialog* dialog, int id, QarvoBitmap* bitmap)
    : Button3d(dialog, id) {
    FaceArgs args = {style(), id, bitmap, 6, nullptr};
    buildButtonTree(this, style(), captionCopy(attachedText_), makeBitmapFace, &args,
                    bitmap ? 1 : 0);
    layoutTree();
    takeLastFocus(this);
    bitmapFace_ = 1;
}

qBitmapButton::~qBitmapButton() = default;

int qBitmapButton::setGrayed(int flag) {
    return setGrayedOf(this, flag);
}
void qBitmapButton::applyButtonStyle(DWORD style) {
    applyStyleOf(this, style);
}
QarvoBitmap* qBitmapButton::setBitmap(QarvoBitmap* bitmap, int fit, int extraW, int extraH) {
    return replaceBitmap(this, bitmap, fit, extraW, extraH, false);
}

int qBitmapButton::setBitmapFromEvent(QarvoEvent& e) {
    // The lambda captures nothing, which lets it convert to the plain function pointer that
    // setFromEvent() takes; fit 0 keeps the window size.
    return setFromEvent(
        e,
        [](void* b, QarvoBitmap* bm) {
            return static_cast<qBitmapButton*>(b)->setBitmap(bm, 0, 0, 0);
        },
        this);
}

// ---- ToolBarButton ----

ToolBarButton::ToolBarButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, int id,
                             QarvoBitmap* bitmap)
    : Button3d(parent, sizer, style | QBB_TEXTFOCUSRECTAUTO, "", id) {
    // The flag is added for the base, the face and the caption alike, so that all three work from
    // one style. The empty caption leaves the image centred alone.
    FaceArgs args = {style | QBB_TEXTFOCUSRECTAUTO, id, bitmap, 1, nullptr};
    buildButtonTree(this, style | QBB_TEXTFOCUSRECTAUTO, "", makeBitmapFace, &args, bitmap ? 1 : 0);
    layoutTree();
}

ToolBarButton::ToolBarButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, int id,
                             QarvoBitmap* bitmap, QarvoRect source)
    : Button3d(parent, sizer, style | QBB_TEXTFOCUSRECTAUTO, "", id) {
    FaceArgs args = {style | QBB_TEXTFOCUSRECTAUTO, id, bitmap, 1, &source};
    buildButtonTree(this, style | QBB_TEXTFOCUSRECTAUTO, "", makeBitmapFace, &args, bitmap ? 1 : 0);
    layoutTree();
}

ToolBarButton::ToolBarButton(QarvoDialog* dialog, int id, QarvoBitmap* bitmap)
    : Button3d(dialog, id) {
    FaceArgs args = {style(), id, bitmap, 1, nullptr};
    buildButtonTree(this, style(), captionCopy(attachedText_), makeBitmapFace, &args,
                    bitmap ? 1 : 0);
    layoutTree();
    takeLastFocus(this);
}

ToolBarButton::~ToolBarButton() = default;

int ToolBarButton::setGrayed(int flag) {
    return setGrayedOf(this, flag);
}
void ToolBarButton::applyButtonStyle(DWORD style) {
    applyStyleOf(this, style);
}
QarvoBitmap* ToolBarButton::setBitmap(QarvoBitmap* bitmap, int fit, int extraW, int extraH) {
    return replaceBitmap(this, bitmap, fit, extraW, extraH, true);
}

int ToolBarButton::setBitmapFromEvent(QarvoEvent& e) {
    return setFromEvent(
        e,
        [](void* b, QarvoBitmap* bm) {
            return static_cast<ToolBarButton*>(b)->setBitmap(bm, 0, 0, 0);
        },
        this);
}

// ---- focus look of the bitmap face (Button3d::onFocus) ----

void Button3d::showBitmapFocus(int gained) {
    // Faces of other kinds fail the cast and are left alone.
    if (auto* f = dynamic_cast<BitmapFaceItem*>(face()))
        f->drawFocusRect(gained ? 0 : 1);
}

int qBitmapButton::isChecked() {
    return static_cast<int>(controlWindowProc(hwnd(), BM_GETCHECK, 0, 0));
}
void qBitmapButton::setCheck(int state) {
    controlWindowProc(hwnd(), BM_SETCHECK, state, 0);
}
int ToolBarButton::isChecked() {
    return static_cast<int>(controlWindowProc(hwnd(), BM_GETCHECK, 0, 0));
}
void ToolBarButton::setCheck(int state) {
    controlWindowProc(hwnd(), BM_SETCHECK, state, 0);
}
