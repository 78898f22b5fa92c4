// Control3d: the base of every 3-D control. It keeps the control's id, caption, font and style,
// holds the two-part item (body and caption), emulates the standard control messages on them
// and tells the parent about clicks. Button3d: the base of the pressable controls; it answers
// the button messages from its face's state and handles the space bar and the click.
#pragma once

#include "controlpack/controls/visual_ctrl.h"
#include "controlpack/items/face_items.h"
#include "controlpack/items/text_item.h"
#include "qarvo/core/qarvo_string.h"

class Control3d : public ItemVisualCtrl {
public:
    Control3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id);
    // Attaching: wraps the dialog's item `id`; the concrete class builds the tree from the
    // item's text and style.
    Control3d(QarvoDialog* dialog, int id);
    ~Control3d() override;
    LRESULT handleMessage(QarvoEvent& event) override;
    int onFocus(QarvoEvent& event) override;
    // ---- after the window operations, in this order ----
    virtual int setFont(HFONT font, int redraw);
    virtual HFONT font();
    virtual int setGrayed(int flag);
    virtual void setStyle(DWORD style, int redraw);
    virtual QarvoString text();
    virtual void setText(const char* text);
    // ---- end ----

    void setBodyContainer(RootItem* root, BodyTextItem* container, DWORD style);
    BodyTextItem* bodyContainer() const { return body_; }
    TextItem3d* captionItem() const;
    FrameItem3d* bodyItem() const;
    int controlId() const { return id_; }
    DWORD controlStyle() const { return style3d_; }

    LRESULT notifyParent(int code);
    BOOL postNotifyParent(int code);

    template <class T>
    void addNotifyHandler(T* receiver, int (T::*fn)(QarvoEvent&)) {
        if (parent())
            parent()->addCommandHandler(receiver, fn, id_);
    }
    template <class T>
    void onClicked(T* receiver, int (T::*fn)(QarvoEvent&)) {
        if (parent())
            parent()->addNotifyHandler(receiver, fn, hwnd(), id_, BN_CLICKED);
    }
    template <class T>
    void onDoubleClicked(T* receiver, int (T::*fn)(QarvoEvent&)) {
        if (parent())
            parent()->addNotifyHandler(receiver, fn, hwnd(), id_, BN_DOUBLECLICKED);
    }
    template <class T>
    void removeClicked(T* receiver, int (T::*fn)(QarvoEvent&)) {
        if (parent())
            parent()->removeNotifyHandler(receiver, fn, hwnd(), id_, BN_CLICKED);
    }
    template <class T>
    void removeDoubleClicked(T* receiver, int (T::*fn)(QarvoEvent&)) {
        if (parent())
            parent()->removeNotifyHandler(receiver, fn, hwnd(), id_, BN_DOUBLECLICKED);
    }

protected:
    // The caption copied for the item tree (at most 255 characters).
    static QarvoString captionCopy(const char* text);
    void drawBody();
    // Lays the item tree out on the window's present size (after the tree was built).
    void layoutTree();

    int id_;
    QarvoString caption_;
    HFONT font_ = nullptr;
    DWORD style3d_ = 0;
    BodyTextItem* body_ = nullptr;
};

class Button3d : public Control3d {
public:
    Button3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id);
    Button3d(QarvoDialog* dialog, int id);
    ~Button3d() override;
    LRESULT handleMessage(QarvoEvent& event) override;
    int onFocus(QarvoEvent& event) override;
    int onButtonUp(QarvoEvent& event) override;
    int onButtonDown(QarvoEvent& event) override;
    // ---- after the 3-D control operations, in this order ----
    virtual int keyDown(int key);
    virtual int click();
    virtual void applyButtonStyle(DWORD style) = 0;
    // ---- end ----

    ButtonFaceItem* face() const;
    int bitmapFace() const { return bitmapFace_; }

    // Library-wide: the focus flag of the last destroyed button, and the space-bar latch.
    static int lastButtonFocus();
    static int keyHeld();
    static void resetKeyHeld();

protected:
    // Shows or removes the bitmap face's focus rectangle (bitmap buttons).
    void showBitmapFocus(int gained);

    int bitmapFace_ = 0;
};
