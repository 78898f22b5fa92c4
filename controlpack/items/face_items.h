// The 3-D frame item with a look state, and the pressable button face of every 3-D button:
// it follows the left button with capture, shows the up, down and pressed looks, completes a
// click by its behaviour flags, tells the control about the click with WM_COMMAND, and offers
// hover help (WM_MENUSELECT with its id) while the pointer rests on it.
#pragma once

#include "controlpack/items/display_item.h"
#include "qarvo/core/qarvo_callback.h"

class QarvoTimer;

// Face states.
enum : int { faceDown = 0, faceUp = 1, facePressedDown = 2, facePressedUp = 3, faceInset = 4 };

class FrameItem3d : public DisplayItem {
public:
    FrameItem3d(ContainerItem* parent, QarvoSizer* sizer, int id);
    void draw(const QarvoRect* rect) override;
    // ---- after the display item's operations, in this order ----
    virtual void showUp();
    virtual void showInset();
    virtual void reservedFrameOperation(int value);
    // ---- end ----

    int id() const { return id_; }
    int state() const { return state_; }
    void setState(int state) { state_ = state; }
    DWORD frameStyle() const { return style_; }
    void setFrameStyle(DWORD style) { style_ = style; }

protected:
    int id_;
    DWORD style_ = 0;
    int state_ = faceUp;
};

class ButtonFaceItem : public FrameItem3d {
public:
    ButtonFaceItem(ContainerItem* parent, QarvoSizer* sizer, int id);
    ~ButtonFaceItem() override;
    int onButtonUp(QarvoEvent& event) override;
    int onButtonDown(QarvoEvent& event) override;
    int onMouseMove(QarvoEvent& event) override;
    void draw(const QarvoRect* rect) override;
    // ---- after the frame item's operations, in this order ----
    virtual void showDown();
    virtual void showPressed();
    virtual void showPressedUp();
    virtual void completeClick();
    virtual void setFocus(int flag);
    virtual int hasFocus();
    // ---- end ----

    void setAuto(int flag) { auto_ = flag; }
    void setRelease(int flag) { release_ = flag; }
    int autoFlag() const { return auto_; }
    int releaseFlag() const { return release_; }
    int isHovering() const { return hover_; }
    QarvoTimer* hoverTimer() const { return timer_; }
    template <class T>
    void setClickCallback(T* receiver, int (T::*fn)(QarvoEvent&)) {
        click_ = QarvoCallback(receiver, fn);
    }
    template <class T>
    void setIdCallback(T* receiver, int (T::*fn)(QarvoEvent&)) {
        idCallback_ = QarvoCallback(receiver, fn);
    }

    // The hover check the 500 ms timer runs.
    int hoverCheck(QarvoEvent& event);

protected:
    // The window that holds the face, and the window its help and commands go to.
    HWND faceWindow() const;
    void endHover();
    void clearCaptures();
    void sendMenuClosed();

    int armed_ = 0;
    int held_ = 0;
    int hover_ = 0;
    QarvoTimer* timer_ = nullptr;
    int savedState_ = faceUp;
    int auto_ = 0;
    int release_ = 0;
    QarvoCallback click_;
    QarvoCallback idCallback_;
};

// The window whose face last started hover help.
HWND lastHoverWindow();
