// Text items: the plain text of the item tree, and the caption of the 3-D controls with its
// shading, mnemonic underline, grayed look and dotted focus rectangle.
#pragma once

#include "controlpack/items/display_item.h"
#include "qarvo/core/qarvo_colour.h"
#include "qarvo/core/qarvo_string.h"

struct QarvoPlacementRecord;

class TextItem : public DisplayItem {
public:
    TextItem(ContainerItem* parent, QarvoSizer* sizer, const char* text, int autoSize);
    ~TextItem() override;
    int onChar(QarvoEvent& event) override;
    void draw(const QarvoRect* rect) override;

    void setText(const char* text);
    const QarvoString& text() const { return text_; }
    void measure(QarvoPlacementRecord& record);

protected:
    QarvoString text_;
    int autoSize_;
};

// Caption shadings (style & 0x1C0) and alignments (style & 0x1800).
enum : unsigned {
    QTXT3D_NOSHADING = 0,
    QTXT3D_DEFFONT = 0x40,
    QTXT3D_INSET = 0x80,
    QTXT3D_INSETHEAVY = 0xC0,
    QTXT3D_RAISED = 0x100,
    QTXT3D_RAISEDHEAVY = 0x140,
    QTXT3D_SHADINGMASK = 0x1C0,
    QTXT3D_LEFT = 0x800,
    QTXT3D_CENTER = 0x1000,
    QTXT3D_RIGHT = 0x1800,
    QTXT3D_ALIGNMASK = 0x1800,
};

// The colour value that stands for "no copy drawn".
constexpr unsigned long textColourNone = 0xFF0000;

class TextItem3d : public TextItem {
public:
    TextItem3d(ContainerItem* parent, QarvoSizer* sizer, DWORD style, const char* text);
    void draw(const QarvoRect* rect) override;

    void setStyle(DWORD style);
    DWORD style() const { return style_; }
    void setFont(HFONT font);
    void setFocus(int flag) { focus_ = flag; }
    int focus() const { return focus_; }
    void setGrayed(int flag) { grayed_ = flag; }
    int grayed() const { return grayed_; }
    // The caption without its mnemonic markers (at most 255 characters).
    const char* displayText();
    int displayLength();
    int mnemonicFlag() {
        displayText();
        return mnemonic_;
    }
    int mnemonicIndex() {
        displayText();
        return mnemonicIndex_;
    }
    int textWidth();
    int textHeight();
    int extraSize() const;
    QarvoColour highlight() const { return highlight_; }
    QarvoColour shadow() const { return shadow_; }
    QarvoPoint textPosition() const { return QarvoPoint(x_, y_); }
    void setTextPosition(int x, int y) {
        x_ = x;
        y_ = y;
    }

    void clear();
    void drawFocusRect(int erase);
    void paintText();

protected:
    // y offset the shading adds (1 when shaded and not exactly inset).
    int shadingOffset() const;
    void applyShading();

    DWORD style_;
    QarvoColour highlight_;
    QarvoColour shadow_;
    int focus_ = 0;
    int grayed_ = 0;
    int mnemonic_ = 0;
    int mnemonicIndex_ = 0;
    int x_ = 0;
    int y_ = 0;

private:
    char display_[256] = {};
};
