// VisualCtrl: a control that registers its own window class with the pack's window procedure and
// keeps its own display. ItemVisualCtrl adds a display-item tree and forwards painting, sizing,
// mouse and keys to it.
//
// Temporary: the framework has no control class yet, so VisualCtrl stands directly on the
// framework window and does the control's enabling and id itself.
#pragma once

#include "controlpack/items/display_item.h"
#include "qarvo/windows/qarvo_window.h"

class VisualCtrl : public QarvoWindow {
public:
    // caption and id are the two further values of the framework control (the pack passes 0, 0
    // through the item control and sets them later).
    VisualCtrl(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id);
    // Attaching: takes over the item window `id` of the dialog (any framework window holding
    // child windows), with the item's style, text and font.
    VisualCtrl(QarvoWindow* dialog, int id);
    ~VisualCtrl() override;
    LRESULT handleMessage(QarvoEvent& event) override;
    QarvoWindowClass& windowClass() override;
    int createWindow() override;

    // How the window came about: 8 created, 9 attached to a dialog item.
    int creationKind() const { return creationKind_; }
    const char* classNameString() const { return classNameString_; }

    void enable();
    void disable();
    int isEnabled() const;

    // The dialog item window that the next VisualCtrl takes over instead of making one (set
    // around a creator call for a dialog item of a registered class).
    static void setPendingAdoption(HWND hwnd);

protected:
    // Maps an existing window to this object and gives it the pack's window procedure.
    void adopt(HWND item);

    int creationKind_ = 8;
    const char* classNameString_ = "VisualCtrl";
    // The text the dialog item had when it was taken over.
    QarvoString attachedText_;
};

class ItemVisualCtrl : public VisualCtrl {
public:
    ItemVisualCtrl(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption = nullptr,
                   int id = 0);
    ItemVisualCtrl(QarvoWindow* dialog, int id);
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
