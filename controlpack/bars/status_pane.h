// The panes of a status line: a display item with a sunken 3-D frame, and the text pane that
// shows a text inside that frame, left, right or centred.
#pragma once

#include "controlpack/items/display_item.h"
#include "qarvo/core/qarvo_string.h"

class StatusLine;
class PanelBevelItem;

// Pane flags.
enum : int {
    paneAlignRight = 0x2,
    paneCentred = 0x4,
    paneClipped = 0x400,
    paneNoGap = 0x800,
};

class StatusPane : public DisplayItem {
public:
    StatusPane(StatusLine* line, QarvoSizer* sizer);
    ~StatusPane() override;
    void draw(const QarvoRect* rect) override;

    StatusLine* line() const { return line_; }
    PanelBevelItem* frame() const { return frame_; }

protected:
    StatusLine* line_;
    PanelBevelItem* frame_;
};

class TextPane : public StatusPane {
public:
    TextPane(StatusLine* line, QarvoSizer* sizer, int paneId, int paneFlags);
    // The pane's sizer is made here: placement `kind` relative to the line, as wide as the sample
    // text plus 8 (kind 5, the rest of the line, has no width).
    TextPane(StatusLine* line, int kind, const char* sample, int paneId, int paneFlags);
    ~TextPane() override;
    void draw(const QarvoRect* rect) override;

    // Null erases the drawn text and stores an empty one; the same text changes nothing;
    // otherwise the pane is invalidated and the text drawn at the next paint.
    void setText(const char* text);
    const QarvoString& text() const { return text_; }
    int paneId() const { return id_; }
    int paneFlags() const { return flags_; }
    QarvoRect lastTextRect() const { return drawn_; }
    QarvoSizer* gapSizer() const { return gap_; }

    void eraseText();
    void drawText();
    void drawFrame();
    QarvoRect innerRect() const;
    // Has the whole pane painted again at the next paint.
    void invalidate();

protected:
    // Assigns the text without invalidating (the panes that compute their text when drawn).
    void assignText(const char* text) { text_ = text; }
    void makeGapSizer();

    QarvoString text_;
    int flags_;
    int id_;
    QarvoRect drawn_;
    QarvoSizer* gap_ = nullptr;
};
