// The 3-D group frame and the 3-D panel: static controls, transparent to the mouse, that draw
// an etched or embossed frame (group box) or two bevels with a border between them (panel),
// each with an optional 3-D caption.
#pragma once

#include "controlpack/controls/control3d.h"

enum : unsigned {
    QGRP3D_INSET = 0,
    QGRP3D_RAISED = 0x200,
    QGRP3D_BLACK = 0,
    QGRP3D_GRAY = 0x400,
    QPNL3D_OUTINSET = 0,
    QPNL3D_OUTRAISED = 0x200,
    QPNL3D_GRAY = 0,
    QPNL3D_BLACK = 0x400,
    QPNL3D_ININSET = 0,
    QPNL3D_INRAISED = 0x4000,
};

class GroupFrameItem : public FrameItem3d {
public:
    GroupFrameItem(ContainerItem* parent, QarvoSizer* sizer, DWORD style, int id);
    void showUp() override;

private:
    QarvoRect frame_;
};

class GroupCaptionItem : public TextItem3d {
public:
    using TextItem3d::TextItem3d;
    void draw(const QarvoRect* rect) override;
};

class PanelCaptionItem;

class PanelBevelItem : public FrameItem3d {
public:
    PanelBevelItem(ContainerItem* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                   int id, int bevelWidth, int borderWidth, int innerBevel);
    void showUp() override;

    void setBevelWidth(int width) { bevel_ = width; }
    void setBorderWidth(int width) { border_ = width; }
    int bevelWidth() const { return bevel_; }
    int borderWidth() const { return border_; }

private:
    void drawBevel(int l, int t, int r, int b, bool raised);

    int bevel_;
    int border_;
    int inner_;
    QarvoRect frame_;
};

class PanelCaptionItem : public TextItem3d {
public:
    using TextItem3d::TextItem3d;
    void draw(const QarvoRect* rect) override;
    void setCaptionBox(const QarvoRect& box) { box_ = box; }
    QarvoRect captionBox() const { return box_; }

private:
    QarvoRect box_;
};

class qGroupBox3d : public Control3d {
public:
    qGroupBox3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id);
    qGroupBox3d(QarvoDialog* dialog, int id);
    LRESULT handleMessage(QarvoEvent& event) override;
    int onEraseBackground(QarvoEvent& event) override;
};

class qPanel3d : public Control3d {
public:
    // Widths of 999 and 999 take both from the style: bevel (style >> 3) & 7, border (style >> 11)
    // & 7.
    qPanel3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id,
             int bevelWidth = 999, int borderWidth = 999);
    // Attaching: both widths from the item's style.
    qPanel3d(QarvoDialog* dialog, int id);
    LRESULT handleMessage(QarvoEvent& event) override;
    int onEraseBackground(QarvoEvent& event) override;
    void setStyle(DWORD style, int redraw) override;

    PanelBevelItem* bevel() const { return static_cast<PanelBevelItem*>(bodyItem()); }

private:
    void buildTree(DWORD style, const char* caption, int id, int bevelWidth, int borderWidth);
};
