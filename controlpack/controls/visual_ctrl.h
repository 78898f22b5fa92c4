// VisualCtrl: a framework control that registers its own window class with the pack's window
// procedure and keeps its own display. ItemVisualCtrl adds a display-item tree and forwards
// painting, sizing, mouse and keys to it.
#pragma once

#include "controlpack/items/display_item.h"
#include "qarvo/controls/qarvo_control.h"

class QarvoDialog;

class VisualCtrl : public QarvoControl {
public:
    // caption and id are the two further values of the framework control (the pack passes 0, 0
    // through the item control and sets them later).
    VisualCtrl(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id);
    // Attaching: takes over the item window `id` of the dialog, with the item's style, text and
    // font.
    VisualCtrl(QarvoDialog* dialog, int id);
    ~VisualCtrl() override;
    LRESULT handleMessage(QarvoEvent& event) override;
    QarvoWindowClass& windowClass() override;
    int createWindow() override;

    const char* classNameString() const { return classNameString_; }

protected:
    const char* classNameString_ = "VisualCtrl";
    // The text the dialog item had when it was taken over.
    QarvoString attachedText_;
};

class ItemVisualCtrl : public VisualCtrl {
public:
    ItemVisualCtrl(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                   const char* caption = nullptr, int id = 0);
    ItemVisualCtrl(QarvoDialog* dialog, int id);
    ~ItemVisualCtrl() override;
    int onSize(QarvoEvent& event) override;
    int onMouseMove(QarvoEvent& event) override;
    int onButtonUp(QarvoEvent& event) override;
    int onButtonDown(QarvoEvent& event) override;
    int onChar(QarvoEvent& event) override;
    int onPaint(QarvoEvent& event) override;

    void addItem(DisplayItem* item);
    RootItem* root() const { return root_; }

protected:
    RootItem* root_ = nullptr;
};
