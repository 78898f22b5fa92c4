/*
 * Buttons and static texts come about in two ways: the parent constructors name a system class and
 * call createWindow(), while the dialog constructors attach to an existing item with the style it
 * has. Each button kind hands its default type down the constructor chain to QarvoButton, which
 * merges it into the style and makes the window. Check boxes and radio buttons then move their
 * state to and from a bound int in loadData and storeData.
 */
#include "qarvo/controls/qarvo_buttons.h"

namespace {

// A check box created with style 0 gets BS_AUTOCHECKBOX, while one that brings BS_3STATE keeps it.
// BS_PUSHBUTTON is 0, so passing it looks the same as passing no type.
DWORD withType(DWORD style, DWORD type) {
    return (style & BS_TYPEMASK) ? style : style | type;
}

}  // namespace

QarvoStatic::QarvoStatic(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text,
                         int id, int, int, int)
    : QarvoControl(parent, sizer, style, text, id, "STATIC") {
    createWindow();
}

QarvoStatic::QarvoStatic(QarvoDialog* dialog, int id) : QarvoControl(dialog, id) {}

QarvoButton::QarvoButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text,
                         int id)
    : QarvoButton(parent, sizer, style, text, id, BS_PUSHBUTTON) {}

QarvoButton::QarvoButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text,
                         int id, DWORD defaultType)
    : QarvoControl(parent, sizer, withType(style, defaultType), text, id, "BUTTON") {
    createWindow();
}

QarvoButton::QarvoButton(QarvoDialog* dialog, int id) : QarvoControl(dialog, id) {}

QarvoCheckBox::QarvoCheckBox(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text,
                             int id)
    : QarvoButton(parent, sizer, style, text, id, BS_AUTOCHECKBOX) {}

QarvoCheckBox::QarvoCheckBox(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text,
                             int id, DWORD defaultType)
    : QarvoButton(parent, sizer, style, text, id, defaultType) {}

QarvoCheckBox::QarvoCheckBox(QarvoDialog* dialog, int id, int* bound, int)
    : QarvoButton(dialog, id), bound_(bound) {}

// Without a window the answer is 0, the same as unchecked.
int QarvoCheckBox::isChecked() const {
    return hwnd() ? static_cast<int>(SendMessageA(hwnd(), BM_GETCHECK, 0, 0)) : 0;
}

void QarvoCheckBox::setChecked(int state) {
    if (hwnd())
        SendMessageA(hwnd(), BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

// The indeterminate state 2 is stored as 0, so it loads back as unchecked.
int QarvoCheckBox::storeData() {
    if (bound_)
        *bound_ = isChecked() == BST_CHECKED ? 1 : 0;
    return 1;
}

int QarvoCheckBox::loadData() {
    if (bound_)
        setChecked(*bound_ ? BST_CHECKED : BST_UNCHECKED);
    return 1;
}

QarvoRadioButton::QarvoRadioButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                                   const char* text, int id)
    : QarvoCheckBox(parent, sizer, style, text, id, BS_AUTORADIOBUTTON) {}

// The base gets a null binding because its bound_ means 0 or 1, whereas boundId_ holds an id.
QarvoRadioButton::QarvoRadioButton(QarvoDialog* dialog, int id, int* bound, int)
    : QarvoCheckBox(dialog, id, nullptr), boundId_(bound) {}

// An unchecked button must not write, since the group shares one int. With 101 unchecked and 102
// checked, only the second stores, whatever the order; with none checked the old value stays.
int QarvoRadioButton::storeData() {
    if (boundId_ && isChecked() == BST_CHECKED)
        *boundId_ = id();
    return 1;
}

int QarvoRadioButton::loadData() {
    if (boundId_)
        setChecked(*boundId_ == id() ? BST_CHECKED : BST_UNCHECKED);
    return 1;
}

QarvoGroupBox::QarvoGroupBox(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text,
                             int id)
    : QarvoButton(parent, sizer, style, text, id, BS_GROUPBOX) {}

QarvoGroupBox::QarvoGroupBox(QarvoDialog* dialog, int id) : QarvoButton(dialog, id) {}
