// Bitmap buttons: the push or toggle button that shows a picture from a strip of six images
// (off, off disabled, depressed from off, depressed from on, on, on disabled) with an optional
// caption beside, above or below it; and the tool-bar button, with one image, no caption, and
// optionally a piece of a bitmap shared by several buttons.
#pragma once

#include "controlpack/controls/control3d.h"

class QarvoBitmap;

enum : unsigned {
    QBB_ONESTATE = 0,
    QBB_TWOSTATE = 0x200,
    QBB_RIGHT = 0,
    QBB_TOP = 0x400,
    QBB_LEFT = 0x800,
    QBB_BOTTOM = 0xC00,
    QBB_PLACEMASK = 0xC00,
    QBB_OFFONLY = 0,
    QBB_OFFDEP = 0x10,
    QBB_OFFDEPON = 0x20,
    QBB_OFFON = 0x30,
    QBB_IMAGEMASK = 0x30,
    QBB_FOCUSRECTOFF = 0,
    QBB_FOCUSRECT = 0x1000,
    QBB_BORDERAUTO = 0,
    QBB_BORDEROFF = 0x2000,
    QBB_PARTIAL = 0,
    QBB_FULL = 0x4000,
    QBB_TEXTFOCUSRECTOFF = 0,
    QBB_TEXTFOCUSRECTAUTO = 0x8000,
};

class BitmapFaceItem : public ButtonFaceItem {
public:
    BitmapFaceItem(ContainerItem* parent, QarvoSizer* sizer, DWORD style, int id,
                   QarvoBitmap* bitmap, int imageCount);
    // Shared form: one image, the source rectangle of a bitmap the caller keeps.
    BitmapFaceItem(ContainerItem* parent, QarvoSizer* sizer, DWORD style, int id,
                   QarvoBitmap* bitmap, const QarvoRect& source);
    ~BitmapFaceItem() override;
    void showUp() override;
    void showDown() override;
    void showPressed() override;
    void completeClick() override;
    void setFocus(int flag) override;
    int hasFocus() override;

    QarvoBitmap* setBitmap(QarvoBitmap* bitmap);
    QarvoBitmap* bitmap() const { return bitmap_; }
    QarvoSize bitmapSize() const;
    int imageCount() const { return imageCount_; }
    void setGrayed(int flag);
    int grayed() const { return grayed_; }
    QarvoPoint imagePosition() const { return imagePos_; }
    QarvoSize imageSize() const;

    void layout() override;
    void drawFrame(int look);
    void drawBevel(int look);
    void drawImage(int selector, int x, int y);
    void makeDisabledImage();
    void drawFocusRect(int erase);

    enum Look { lookUp = 0, lookDown = 1, lookPressed = 2 };

private:
    void finishLook(int look, int selector, bool shifted);
    class ButtonTextItem* caption() const;

    DWORD style_;
    QarvoBitmap* bitmap_;
    QarvoBitmap* disabled_ = nullptr;
    QarvoPoint imagePos_;
    int focus_ = 0;
    int grayed_ = 0;
    int shared_ = 0;
    QarvoRect source_;  // left, top, and (as bottom-right) left + width, top + height
    int imageCount_;
};

class ButtonTextItem : public TextItem3d {
public:
    ButtonTextItem(ContainerItem* parent, QarvoSizer* sizer, DWORD style, const char* text,
                   int hasBitmap);
    ~ButtonTextItem() override;
    void draw(const QarvoRect* rect) override;

    void setHasBitmap(int flag) { hasBitmap_ = flag; }
    void setFaceState(int state) { faceState_ = state; }

private:
    int hasBitmap_;
    int faceState_ = faceUp;
};

class qBitmapButton : public Button3d {
public:
    qBitmapButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id,
                  QarvoBitmap* bitmap);
    qBitmapButton(QarvoDialog* dialog, int id, QarvoBitmap* bitmap);
    ~qBitmapButton() override;
    int setGrayed(int flag) override;
    void applyButtonStyle(DWORD style) override;
    // BM_GETCHECK and BM_SETCHECK through the pack's window procedure, called directly.
    int isChecked();
    void setCheck(int state);

    // Answers the previous bitmap, which the caller then owns.
    QarvoBitmap* setBitmap(QarvoBitmap* bitmap, int fit, int extraWidth, int extraHeight);
    // wParam: a bitmap handle the button takes over; the previous bitmap is deleted.
    int setBitmapFromEvent(QarvoEvent& event);
    BitmapFaceItem* bitmapFaceItem() const { return static_cast<BitmapFaceItem*>(face()); }
};

class ToolBarButton : public Button3d {
public:
    ToolBarButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, int id, QarvoBitmap* bitmap);
    // Shared form: the image is `source` (left, top, width, height as the rectangle's size) of a
    // bitmap that the caller keeps.
    ToolBarButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, int id, QarvoBitmap* bitmap,
                  QarvoRect source);
    ToolBarButton(QarvoDialog* dialog, int id, QarvoBitmap* bitmap);
    ~ToolBarButton() override;
    int setGrayed(int flag) override;
    void applyButtonStyle(DWORD style) override;
    // BM_GETCHECK and BM_SETCHECK through the pack's window procedure, called directly.
    int isChecked();
    void setCheck(int state);

    QarvoBitmap* setBitmap(QarvoBitmap* bitmap, int fit, int extraWidth, int extraHeight);
    int setBitmapFromEvent(QarvoEvent& event);
    BitmapFaceItem* bitmapFaceItem() const { return static_cast<BitmapFaceItem*>(face()); }
};
