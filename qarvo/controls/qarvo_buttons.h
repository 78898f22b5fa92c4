// The static text and the button controls: QarvoStatic, QarvoButton and QarvoPushButton (their
// click goes to the click handler), QarvoCheckBox and QarvoRadioButton (bound to an int:
// 1 = checked for a check box, the button's id for a radio button), QarvoGroupBox.
// Created buttons without a button type get the automatic type of their kind.
#pragma once

#include "qarvo/controls/qarvo_control.h"

class QARVO_API QarvoStatic : public QarvoControl {
public:
    // The three trailing values are accepted and unused.
    QarvoStatic(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id,
                int = 1, int = -1, int = -1);
    QarvoStatic(QarvoDialog* dialog, int id);
};

class QARVO_API QarvoButton : public QarvoControl {
public:
    QarvoButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id);
    QarvoButton(QarvoDialog* dialog, int id);

    template <class T>
    void setClickHandler(T* receiver, int (T::*fn)(QarvoEvent&)) {
        setNotifyHandler(receiver, fn);
    }

protected:
    QarvoButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id,
                DWORD defaultType);
};

class QARVO_API QarvoPushButton : public QarvoButton {
public:
    using QarvoButton::QarvoButton;
};

class QARVO_API QarvoCheckBox : public QarvoButton {
public:
    QarvoCheckBox(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id);
    QarvoCheckBox(QarvoDialog* dialog, int id, int* bound = nullptr, int extra = 0);

    void bind(int* bound) { bound_ = bound; }
    // 0 unchecked, 1 checked, 2 indeterminate.
    int isChecked() const;
    void setChecked(int state);

    int storeData() override;
    int loadData() override;

protected:
    QarvoCheckBox(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id,
                  DWORD defaultType);

private:
    int* bound_ = nullptr;
};

class QARVO_API QarvoRadioButton : public QarvoCheckBox {
public:
    QarvoRadioButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id);
    QarvoRadioButton(QarvoDialog* dialog, int id, int* bound = nullptr, int extra = 0);

    // Bound to the id of the checked button of the group: stores the own id when checked.
    int storeData() override;
    int loadData() override;

private:
    int* boundId_ = nullptr;
};

class QARVO_API QarvoGroupBox : public QarvoButton {
public:
    QarvoGroupBox(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id);
    QarvoGroupBox(QarvoDialog* dialog, int id);
};
