/*
 * Draws framed text panes inside a status line. A text pane joins the line's item tree and pane
 * list when built and leaves the list when destroyed. A new text is stored and the pane
 * invalidated; draw later puts it on screen, and drawn_ remembers where, so that eraseText can
 * wipe just that area.
 */
#include "controlpack/bars/status_pane.h"

#include "controlpack/bars/status_line.h"
#include "controlpack/controls/group_panel.h"
#include "controlpack/items/item_lock.h"
#include "controlpack/items/paint_tools.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_sizer.h"

namespace {

// The frame's thickness: two bevels of width 1 and no border.
constexpr int frameThickness = 2;

QarvoRect shrunk(const QarvoRect& r, int by) {
    return QarvoRect(r.left() + by, r.top() + by, r.right() - by, r.bottom() - by);
}

// A sample 30 pixels wide gives a distance of 38. The width is measured once with the line's
// current font, so a later font change does not recompute it.
QarvoSizer* sampleSizer(StatusLine* line, int kind, const char* sample) {
    int distance = 0;
    if (kind != qarvoPlaceFill)
        distance = line->display()->textExtent(sample ? sample : "").cx + 8;
    return new QarvoRelativeSizer(kind, distance, line->sizer());
}

}  // namespace

// ---- StatusPane ----

StatusPane::StatusPane(StatusLine* line, QarvoSizer* sizer)
    : DisplayItem(line->root(), sizer),
      line_(line),
      frame_(new PanelBevelItem(line->frameHolder(), new QarvoSizer(), 0, nullptr, -1, 1, 0, 0)) {
    line->root()->addChild(this);
}

StatusPane::~StatusPane() {
    delete frame_;
}

void StatusPane::draw(const QarvoRect*) {
    // The frame has a sizer of its own, so it is moved to the pane's rectangle before it is drawn.
    frame_->sizer()->setRect(rect(), 0);
    frame_->draw(nullptr);
}

// ---- TextPane ----

TextPane::TextPane(StatusLine* line, QarvoSizer* sizer, int paneId, int paneFlags)
    : StatusPane(line, sizer), flags_(paneFlags), id_(paneId) {
    line->addPane(this);
    if (!(flags_ & paneNoGap))
        makeGapSizer();
}

TextPane::TextPane(StatusLine* line, int kind, const char* sample, int paneId, int paneFlags)
    : TextPane(line, sampleSizer(line, kind, sample), paneId, paneFlags) {}

TextPane::~TextPane() {
    line_->removePane(this);
    delete gap_;
    gap_ = nullptr;
}

// A pane at the left or right edge keeps 4 pixels between itself and the next pane there.
void TextPane::makeGapSizer() {
    QarvoSizer* own = sizer();
    if (!own || (own->kind() != qarvoPlaceLeft && own->kind() != qarvoPlaceRight))
        return;
    gap_ = new QarvoRelativeSizer(own->kind(), 4, line_->sizer());
}

QarvoRect TextPane::innerRect() const {
    return shrunk(rect(), 1);
}

void TextPane::invalidate() {
    QarvoRect r = rect();
    if (line_->display())
        line_->display()->invalidate(&r, false);
}

void TextPane::setText(const char* text) {
    if (!text) {
        ItemLock lock(line_->display());
        eraseText();
        text_ = "";
        return;
    }
    if (text_ == QarvoString(text))
        return;
    text_ = text;
    invalidate();
}

void TextPane::eraseText() {
    QarvoRect area = innerRect();
    // The last text's rectangle serves if it is known and not too wide; otherwise the whole
    // interior is wiped. Resetting drawn_ afterwards tells the next drawText that nothing is left
    // to erase.
    if (!drawn_.isEmpty() && drawn_.width() <= area.width())
        area = drawn_;
    look3d::fill(line_->display(), line_->backColour(), area.left(), area.top(), area.right(),
                 area.bottom());
    drawn_ = QarvoRect();
}

void TextPane::drawText() {
    if (text_.isEmpty()) {
        eraseText();
        return;
    }
    QarvoDisplay* d = line_->display();
    QarvoSize extent = d->textExtent(text_);
    // A shorter text would leave the ends of the old one visible: going from 60 to 40 pixels
    // erases first, from 40 to 60 does not.
    if (extent.cx < drawn_.width())
        eraseText();
    QarvoPoint at = line_->textOrigin(text_, flags_, shrunk(rect(), frameThickness));
    d->textOut(at.x, at.y, text_);
    drawn_ = QarvoRect(at, extent);
}

void TextPane::drawFrame() {
    StatusPane::draw(nullptr);
}

void TextPane::draw(const QarvoRect*) {
    QarvoDisplay* d = line_->display();
    if (!d)
        return;
    ItemLock lock(d);
    // The clip is the outer rectangle, so a long text may run over the frame; drawing the frame
    // last covers that.
    if (flags_ & paneClipped) {
        d->setClipRect(rect());
        drawText();
        drawFrame();
        d->removeClip();
    } else {
        drawFrame();
        drawText();
    }
}
