/*
 * Plain text is drawn at the item's own rectangle, while a 3-D caption is placed against its
 * parent's rectangle and painted as up to three offset copies. The style picks the copies through
 * applyShading, and extraSize enlarges the measured text to match. Measuring and painting both go
 * through displayText, which strips the markers from the stored caption. The text position must be
 * set before clear, drawFocusRect or paintText runs, since all three read it.
 */
#include "controlpack/items/text_item.h"

#include <windows.h>

#include <cstring>

#include "controlpack/items/item_lock.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/draw/qarvo_pen.h"
#include "qarvo/layout/qarvo_sizer.h"

namespace {

const unsigned long gray = 0x808080;
const unsigned long white = 0xFFFFFF;

}  // namespace

TextItem::TextItem(ContainerItem* parent, QarvoSizer* sizer, const char* text, int autoSize)
    : DisplayItem(parent, sizer), text_(text), autoSize_(autoSize) {}

TextItem::~TextItem() = default;

int TextItem::onChar(QarvoEvent&) {
    return 0;
}

// Only an auto-sized item whose sizer has a parent is rearranged; otherwise the new text is just
// stored and shows at the next draw.
void TextItem::setText(const char* text) {
    text_ = text;
    if (autoSize_ && sizer() && sizer()->parent()) {
        ItemLock lock(display());
        sizer()->parent()->rearrange();
    }
}

void TextItem::draw(const QarvoRect*) {
    QarvoDisplay* d = display();
    if (text_.isEmpty() || !d)
        return;
    ItemLock lock(d);
    applyDrawingHooks();
    QarvoRect r = rect();
    d->textOut(r.left(), r.top(), text_.c_str());
}

// Without a display nothing can be measured, and the record is left as the caller filled it.
void TextItem::measure(QarvoPlacementRecord& record) {
    QarvoDisplay* d = display();
    if (!d)
        return;
    ItemLock lock(d);
    record.setSizes(d->textExtent(text_.c_str()));
    record.kind = 2;
}

// ---- TextItem3d ----

TextItem3d::TextItem3d(ContainerItem* parent, QarvoSizer* sizer, DWORD style, const char* text)
    : TextItem(parent, sizer, text, 0), style_(style) {
    highlight_.clear();
    shadow_.clear();
    grayed_ = (style & WS_DISABLED) ? 1 : 0;
    applyShading();
}

void TextItem3d::applyShading() {
    switch (style_ & QTXT3D_SHADINGMASK) {
    case QTXT3D_NOSHADING:
        highlight_ = textColourNone;
        shadow_ = textColourNone;
        break;
    // Leaves both colours as they are: the cleared ones after construction, or those of the former
    // shading after setStyle.
    case QTXT3D_DEFFONT:
        break;
    case QTXT3D_INSET:
        highlight_ = textColourNone;
        shadow_ = white;
        break;
    case QTXT3D_INSETHEAVY:
        highlight_ = gray;
        shadow_ = white;
        break;
    case QTXT3D_RAISED:
        highlight_ = white;
        shadow_ = textColourNone;
        break;
    case QTXT3D_RAISEDHEAVY:
        highlight_ = white;
        shadow_ = gray;
        break;
    default:
        break;
    }
}

void TextItem3d::setStyle(DWORD style) {
    style_ = style;
    applyShading();
}

// The room the offset copies need beyond the plain text. The main copy sits at +1 and a shadow at
// +2, so the shadings with a shadow need 2 and the others 1.
int TextItem3d::extraSize() const {
    switch (style_ & QTXT3D_SHADINGMASK) {
    case QTXT3D_INSET:
    case QTXT3D_INSETHEAVY:
    case QTXT3D_RAISEDHEAVY:
        return 2;
    default:
        return 1;
    }
}

int TextItem3d::shadingOffset() const {
    DWORD shading = style_ & QTXT3D_SHADINGMASK;
    return (shading != 0 && shading != QTXT3D_INSET) ? 1 : 0;
}

// The font is rebuilt from the handle's description, so the handle itself is not kept. A null
// handle, or one that does not yield a full LOGFONTA, gives the system font. The display hands
// back its former font, which is deleted here.
void TextItem3d::setFont(HFONT font) {
    QarvoDisplay* d = display();
    if (!d)
        return;
    QarvoFont* made = nullptr;
    if (font) {
        LOGFONTA lf = {};
        if (GetObjectA(font, sizeof lf, &lf) == sizeof lf)
            made = new QarvoFont(lf);
    }
    if (!made)
        made = new QarvoFont(SYSTEM_FONT);
    delete d->setFont(made);
}

// Copies the caption into display_, dropping each single marker and turning a double one into one
// '&'. "Save &As" gives "Save As" with index 5, and "A&&B" gives "A&B" with no mnemonic. With
// several markers the last one wins. The result points into the item, so it is rewritten by the
// next call.
const char* TextItem3d::displayText() {
    // Recomputed from the stored caption each time, so a new caption without a marker also
    // loses the underline of the previous one.
    mnemonic_ = 0;
    mnemonicIndex_ = 0;
    const char* s = text_.c_str();
    int n = 0;
    // Stopping at 255 characters leaves the last byte of display_ for the terminating zero.
    for (int i = 0; s[i] && n < 255; ++i) {
        if (s[i] == '&') {
            if (s[i + 1] == '&') {
                display_[n++] = '&';
                ++i;
                continue;
            }
            mnemonic_ = 1;
            mnemonicIndex_ = n;
            continue;
        }
        display_[n++] = s[i];
    }
    display_[n] = 0;
    return display_;
}

int TextItem3d::displayLength() {
    return static_cast<int>(std::strlen(displayText()));
}

int TextItem3d::textWidth() {
    QarvoDisplay* d = display();
    if (!d)
        return 0;
    ItemLock lock(d);
    return d->textExtent(displayText()).cx + extraSize();
}

int TextItem3d::textHeight() {
    QarvoDisplay* d = display();
    if (!d)
        return 0;
    ItemLock lock(d);
    return d->textExtent(displayText()).cy + extraSize();
}

void TextItem3d::clear() {
    QarvoDisplay* d = display();
    if (!d)
        return;
    ItemLock lock(d);
    int w = textWidth(), h = textHeight();
    d->pushPen(new QarvoPen(QarvoColour(GetSysColor(COLOR_BTNFACE))));
    d->pushBrush(new QarvoBrush(LTGRAY_BRUSH));
    d->rectangle(x_, y_, x_ + w, y_ + h);
    delete d->popPen();
    delete d->popBrush();
}

// Only pixels with an even coordinate are set, which makes the dots. Erasing therefore hits
// exactly the dots drawn before, provided the position and text size are unchanged. With x_ 21 and
// a text width of 31 the frame runs from 20 to 55, with dots at 20, 22 and so on to 54.
void TextItem3d::drawFocusRect(int erase) {
    QarvoDisplay* d = display();
    if (!d || displayText()[0] == 0)
        return;
    ItemLock lock(d);
    QarvoColour c = erase ? QarvoColour(GetSysColor(COLOR_BTNFACE)) : QarvoColour(gray);
    int l = x_ - 1, t = y_ - 1, r = x_ + textWidth() + 3, b = y_ + textHeight() + 1;
    for (int x = l; x <= r; ++x) {
        if (x % 2 == 0) {
            d->setPixel(x, t, c);
            d->setPixel(x, b, c);
        }
    }
    for (int y = t; y <= b; ++y) {
        if (y % 2 == 0) {
            d->setPixel(l, y, c);
            d->setPixel(r, y, c);
        }
    }
}

void TextItem3d::paintText() {
    QarvoDisplay* d = display();
    if (!d)
        return;
    clear();
    ItemLock lock(d);
    const char* text = displayText();
    int length = static_cast<int>(std::strlen(text));
    // Grayed text gets neither shading nor underline, and leaves before the back mode and text
    // colour are changed, so there is nothing to restore.
    if (grayed_) {
        GrayStringA(d->dc(), nullptr, nullptr, reinterpret_cast<LPARAM>(text), length, x_, y_, 0,
                    0);
        return;
    }
    // The copies overlap, so an opaque background would wipe out the copy drawn before.
    int formerMode = d->setBackMode(TRANSPARENT);
    if (mnemonic_) {
        int prefix = d->textExtent(text, mnemonicIndex_).cx;
        // A marker at the very end of the caption puts the index at the length, where there is no
        // character to measure.
        int charWidth = mnemonicIndex_ < length ? d->textExtent(text + mnemonicIndex_, 1).cx : 0;
        int y = y_ + textHeight() - 1;
        d->pushPen(new QarvoPen(BLACK_PEN));
        d->moveTo(x_ + prefix, y);
        d->lineTo(x_ + prefix + charWidth + 1, y);
        delete d->popPen();
    }
    QarvoColour former = d->textColour();
    if (highlight_.value() != textColourNone) {
        d->setTextColour(highlight_);
        d->textOut(x_, y_, text);
    }
    if (shadow_.value() != textColourNone) {
        d->setTextColour(shadow_);
        d->textOut(x_ + 2, y_ + 2, text);
    }
    // The black copy comes last so that it lies over the highlight and shadow.
    d->setTextColour(QarvoColour(0UL));
    d->textOut(x_ + 1, y_ + 1, text);
    d->setTextColour(former);
    d->setBackMode(formerMode);
}

void TextItem3d::draw(const QarvoRect*) {
    QarvoDisplay* d = display();
    if (!d || displayText()[0] == 0 || !parent())
        return;
    QarvoRect pr = parent()->rect();
    int x = pr.left() + ((style_ & 0x20) ? 1 : 19);
    ItemLock lock(d);
    d->setBackColour(QarvoColour(GetSysColor(COLOR_BTNFACE)));
    // Centres the text in the parent. With top 100, height 40 and a measured height of 14 in a
    // raised shading, y is 20 - 7 + 1 + 100 = 114.
    int y = pr.height() / 2 - textHeight() / 2 + shadingOffset() + pr.top();
    x_ = x;
    y_ = y;
    // The frame lies outside the area that clear fills, so paintText can follow without wiping the
    // dots.
    drawFocusRect(1);
    if (focus_)
        drawFocusRect(0);
    paintText();
}
