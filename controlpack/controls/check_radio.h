// The 3-D check box and radio button: a 12 x 12 square or circle at the control's left (or right)
// edge with a 3-D caption beside it. They answer the button messages, toggle or select
// themselves when automatic, and can be bound to an int for data transfer.
#pragma once

#include "controlpack/controls/control3d.h"

enum : unsigned {
    QCHK3D_INSET = 0,
    QCHK3D_RAISED = 0x200,
    QCHK3D_CROSS = 0,
    QCHK3D_CHECK = 0x400,
    QRDO3D_INSET = 0,
    QRDO3D_RAISED = 0x200,
};

// The box of a check or radio face, computed at the start of each look.
struct FaceBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class CheckItem : public ButtonFaceItem {
public:
    CheckItem(ContainerItem* parent, QarvoSizer* sizer, DWORD style, int id);
    void showUp() override;
    void showDown() override;
    void showPressed() override;
    void completeClick() override;

    const FaceBox& box() const { return box_; }

private:
    void computeBox();
    void drawSquare();
    void drawMark(bool whiteMark);

    FaceBox box_;
    DWORD style_;
};

class RadioItem : public ButtonFaceItem {
public:
    RadioItem(ContainerItem* parent, QarvoSizer* sizer, DWORD style, int id);
    void showUp() override;
    void showDown() override;
    void showPressed() override;
    void completeClick() override;

    const FaceBox& box() const { return box_; }

private:
    void computeBox();
    void drawButton(int mode);
    void drawDot(bool whiteDot);

    FaceBox box_;
    DWORD style_;
};

class qCheckBox3d : public Button3d {
public:
    qCheckBox3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id);
    // Attaching: the dialog's item `id`, bound to `variable` when one is given; the fourth value
    // is kept and not used.
    qCheckBox3d(QarvoDialog* dialog, int id, int* variable = nullptr, int fourth = 0);
    int storeData() override;
    int loadData() override;
    void applyButtonStyle(DWORD style) override;
    // BM_GETCHECK and BM_SETCHECK through the pack's window procedure, called directly.
    int isChecked();
    void setCheck(int state);

    void bind(int* variable);

private:
    int* variable_ = nullptr;
    int bindingKind_ = 0;
    int fourth_ = 0;
};

class qRadioButton3d : public Button3d {
public:
    qRadioButton3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                   int id);
    qRadioButton3d(QarvoDialog* dialog, int id, int* variable = nullptr, int fourth = 0);
    int onButtonUp(QarvoEvent& event) override;
    int onButtonDown(QarvoEvent& event) override;
    int onFocus(QarvoEvent& event) override;
    int storeData() override;
    int loadData() override;
    void applyButtonStyle(DWORD style) override;
    // BM_GETCHECK and BM_SETCHECK through the pack's window procedure, called directly.
    int isChecked();
    void setCheck(int state);

    void bind(int* variable);
    int clicked() const { return clicked_; }

private:
    int* variable_ = nullptr;
    int bindingKind_ = 0;
    int fourth_ = 0;
    int clicked_ = 0;
};
