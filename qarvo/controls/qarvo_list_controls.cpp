/*
 * List box, combo box and scroll bar controls, driven by Windows messages sent through small
 * shared helpers. The helpers answer -1 when there is no window, the same value Windows uses for
 * failure, so callers need one test for both. A list box binds to an index and a combo box to its
 * text. The combo box also subclasses its inner edit window, so that mouse events there reach the
 * combo's own handlers first.
 */
#include "qarvo/controls/qarvo_list_controls.h"

#include <cstring>
#include <vector>

#include "qarvo/layout/qarvo_scroll_bar.h"

namespace {

// The window property under which subclassEdit leaves the combo's address for editProc.
const char* const comboProperty = "QarvoComboBox";

// The text of entry `index` through the length and text messages of a list or combo.
QarvoString entryText(HWND hwnd, UINT lengthMessage, UINT textMessage, int index) {
    if (!hwnd || index < 0)
        return QarvoString();
    LRESULT length = SendMessageA(hwnd, lengthMessage, static_cast<WPARAM>(index), 0);
    // An index past the end answers LB_ERR or CB_ERR, which are negative, and gives an empty
    // string.
    if (length < 0)
        return QarvoString();
    // The length leaves out the terminating zero, which the text message still writes: "abc"
    // reports 3 and needs 4 bytes.
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(hwnd, textMessage, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.data()));
    return QarvoString(text.data());
}

// The first entry whose whole text is `text` (case included), or -1.
int exactIndex(HWND hwnd, UINT countMessage, UINT lengthMessage, UINT textMessage,
               const char* text) {
    if (!hwnd || !text)
        return -1;
    LRESULT n = SendMessageA(hwnd, countMessage, 0, 0);
    // A failed count is -1, so the loop does not run and the result is -1.
    for (int i = 0; i < n; ++i) {
        // Compared here because the exact-search messages of Windows ignore case: they would take
        // "ABC" for "abc".
        if (std::strcmp(entryText(hwnd, lengthMessage, textMessage, i).c_str(), text) == 0)
            return i;
    }
    return -1;
}

LRESULT send(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return hwnd ? SendMessageA(hwnd, message, wParam, lParam) : -1;
}

// Folds the different failures, such as LB_ERR (-1) and LB_ERRSPACE (-2), into -1.
int asIndex(LRESULT r) {
    return r < 0 ? -1 : static_cast<int>(r);
}

}  // namespace

// ---- QarvoListBox ----

QarvoListBox::QarvoListBox(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char*, int id)
    : QarvoListBox(Unsorted(), parent, sizer, style | LBS_SORT, id) {}

// Without LBS_NOTIFY the parent gets no LBN_SELCHANGE, and the main notification would never
// arrive.
QarvoListBox::QarvoListBox(Unsorted, QarvoWindow* parent, QarvoSizer* sizer, DWORD style, int id)
    : QarvoControl(parent, sizer, style | LBS_NOTIFY, nullptr, id, "LISTBOX") {
    createWindow();
}

// Removes LBS_SORT even when the caller's style brings it, as LBS_STANDARD does.
QarvoUnsortedListBox::QarvoUnsortedListBox(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                                           const char*, int id)
    : QarvoListBox(Unsorted(), parent, sizer, style & ~static_cast<DWORD>(LBS_SORT), id) {}

QarvoListBox::QarvoListBox(QarvoDialog* dialog, int id) : QarvoControl(dialog, id) {}

void QarvoListBox::clear() {
    send(hwnd(), LB_RESETCONTENT);
}

// In a sorted list the answer is the place where the entry landed, not necessarily the last one. A
// null text adds an empty entry.
int QarvoListBox::addString(const char* text) {
    return asIndex(send(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

// An index of -1 appends, and Windows does not sort an inserted entry.
int QarvoListBox::insertString(int index, const char* text) {
    return asIndex(send(hwnd(), LB_INSERTSTRING, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(text ? text : "")));
}

void QarvoListBox::deleteString(int index) {
    send(hwnd(), LB_DELETESTRING, static_cast<WPARAM>(index));
}

int QarvoListBox::count() const {
    return hwnd() ? asIndex(send(hwnd(), LB_GETCOUNT)) : 0;
}

QarvoString QarvoListBox::textAt(int index) const {
    return entryText(hwnd(), LB_GETTEXTLEN, LB_GETTEXT, index);
}

int QarvoListBox::selectedIndex() const {
    return asIndex(send(hwnd(), LB_GETCURSEL));
}

// An index of -1 clears the selection of a single-selection list.
void QarvoListBox::select(int index) {
    send(hwnd(), LB_SETCURSEL, static_cast<WPARAM>(index));
}

int QarvoListBox::findExact(const char* text) const {
    return exactIndex(hwnd(), LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, text);
}

// Without a match the current selection stays and the answer is -1.
int QarvoListBox::selectText(const char* text) {
    int index = findExact(text);
    if (index >= 0)
        select(index);
    return index;
}

int QarvoListBox::fillDirectory(const char* pattern, unsigned attributes) {
    return asIndex(
        send(hwnd(), LB_DIR, attributes, reinterpret_cast<LPARAM>(pattern ? pattern : "*.*")));
}

int QarvoListBox::mainNotification() const {
    return LBN_SELCHANGE;
}

// Refuses only when there was something to choose: an empty list passes, and storeData then stores
// -1.
int QarvoListBox::validate() {
    if (boundIndex_ && !(options_ & qarvoAllowEmptySelection) && count() > 0 && selectedIndex() < 0)
        return 0;
    return 1;
}

int QarvoListBox::storeData() {
    if (boundIndex_)
        *boundIndex_ = selectedIndex();
    return 1;
}

int QarvoListBox::loadData() {
    if (boundIndex_)
        select(*boundIndex_);
    return 1;
}

// ---- QarvoComboBox ----

QarvoComboBox::QarvoComboBox(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text,
                             int id)
    : QarvoControl(parent, sizer, (style & 3) ? style : style | CBS_DROPDOWN, text, id,
                   "COMBOBOX") {
    // A style whose low two bits are 0 names no combo kind and got CBS_DROPDOWN above; CBS_SIMPLE,
    // CBS_DROPDOWN and CBS_DROPDOWNLIST are 1, 2 and 3.
    createWindow();
    // Must follow createWindow, since the inner edit is made along with the combo.
    subclassEdit();
}

QarvoComboBox::QarvoComboBox(QarvoDialog* dialog, int id) : QarvoControl(dialog, id) {
    subclassEdit();
}

// The edit may still be alive here. It loses the pointer to this object and gets its own procedure
// back, so later messages do not reach a destroyed combo.
QarvoComboBox::~QarvoComboBox() {
    if (edit_ && IsWindow(edit_)) {
        RemovePropA(edit_, comboProperty);
        if (editPrevious_)
            SetWindowLongPtrA(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editPrevious_));
    }
}

// A drop-down list has no inner edit and is left as it is. The test of edit_ prevents a second
// pass, which would save editProc as its own predecessor.
void QarvoComboBox::subclassEdit() {
    if (!hwnd() || edit_)
        return;
    HWND edit = FindWindowExA(hwnd(), nullptr, "Edit", nullptr);
    if (!edit)
        return;
    edit_ = edit;
    // The property goes in before the procedure is swapped, so the first message editProc receives
    // already finds its combo.
    SetPropA(edit, comboProperty, this);
    editPrevious_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&QarvoComboBox::editProc)));
}

LRESULT CALLBACK QarvoComboBox::editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* combo = static_cast<QarvoComboBox*>(GetPropA(hwnd, comboProperty));
    if (!combo)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    // Kept in a local because the combo can be destroyed by its handlers before the final call.
    WNDPROC previous = combo->editPrevious_;
    // The range runs from the left button to the middle button's double click, with the right
    // button between them; wheel messages lie outside it.
    bool mouse =
        message == WM_MOUSEMOVE || (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK);
    if (mouse && combo->hwnd()) {
        // The point in the combo's client coordinates, as if the combo had the mouse.
        POINT p = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        // If the edit's client area starts 3 pixels right of and below the combo's, the point (10,
        // 5) becomes (13, 8).
        MapWindowPoints(hwnd, combo->hwnd(), &p, 1);
        QarvoEvent e = {MAKELPARAM(p.x, p.y), wParam, message, combo->hwnd()};
        Watch watch(combo);
        int taken = 0;
        // Double clicks are neither moves nor releases, so they go to onButtonDown.
        if (message == WM_MOUSEMOVE)
            taken = combo->onMouseMove(e);
        else if (message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP)
            taken = combo->onButtonUp(e);
        else
            taken = combo->onButtonDown(e);
        // A nonzero answer takes the event, and the edit neither moves its caret nor changes its
        // selection.
        if (taken)
            return 0;
        // The handler may have destroyed the combo or the edit, and then there is nothing left to
        // pass the message to.
        if (watch.gone() || !IsWindow(hwnd))
            return 0;
    }
    // The edit's last message: clearing edit_ keeps the destructor from touching a dead window,
    // while the edit's own procedure still gets the message below.
    if (message == WM_NCDESTROY) {
        RemovePropA(hwnd, comboProperty);
        combo->edit_ = nullptr;
    }
    return CallWindowProcA(previous, hwnd, message, wParam, lParam);
}

void QarvoComboBox::clear() {
    send(hwnd(), CB_RESETCONTENT);
}

int QarvoComboBox::addString(const char* text) {
    return asIndex(send(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

// The array ends with a null pointer; a null array adds nothing.
void QarvoComboBox::addStrings(const char* const* texts) {
    for (; texts && *texts; ++texts)
        addString(*texts);
}

int QarvoComboBox::count() const {
    return hwnd() ? asIndex(send(hwnd(), CB_GETCOUNT)) : 0;
}

QarvoString QarvoComboBox::itemText(int index) const {
    return entryText(hwnd(), CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

int QarvoComboBox::selectedIndex() const {
    return asIndex(send(hwnd(), CB_GETCURSEL));
}

void QarvoComboBox::select(int index) {
    send(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index));
}

// Unlike the list box's findExact, a match is also selected; without one the selection stays.
int QarvoComboBox::findStringExact(const char* text) {
    int index = exactIndex(hwnd(), CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, text);
    if (index >= 0)
        select(index);
    return index;
}

int QarvoComboBox::findString(const char* text) {
    return findStringExact(text);
}

int QarvoComboBox::fillDirectory(const char* pattern, unsigned attributes) {
    return asIndex(
        send(hwnd(), CB_DIR, attributes, reinterpret_cast<LPARAM>(pattern ? pattern : "*.*")));
}

int QarvoComboBox::mainNotification() const {
    return CBN_SELCHANGE;
}

int QarvoComboBox::storeData() {
    if (bound_)
        *bound_ = text();
    return 1;
}

int QarvoComboBox::loadData() {
    if (!bound_)
        return 1;
    // The order matters: selecting -1 also clears the edit text, so the bound value has to be
    // written afterwards.
    if (findStringExact(bound_->c_str()) < 0) {
        select(-1);
        setText(bound_->c_str());  // an entry only begins with it: the value stays as text
    }
    return 1;
}

// ---- QarvoScrollBarControl ----

QarvoScrollBarControl::QarvoScrollBarControl(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                                             const char*, int id)
    : QarvoControl(parent, sizer, style, nullptr, id, "SCROLLBAR") {
    // The window comes first because makeBar ties the scroll bar object to this control.
    createWindow();
    makeBar();
}

QarvoScrollBarControl::QarvoScrollBarControl(QarvoDialog* dialog, int id)
    : QarvoControl(dialog, id) {
    makeBar();
}

// SBS_HORZ is 0 and cannot be tested for, so a style without SBS_VERT counts as horizontal. For a
// dialog item the style is the one read from its window.
void QarvoScrollBarControl::makeBar() {
    if (style() & SBS_VERT)
        setVertScrollBar(QarvoScrollBar::forControl(this, QarvoScrollBar::vertical));
    else
        setHorzScrollBar(QarvoScrollBar::forControl(this, QarvoScrollBar::horizontal));
}

// makeBar sets one direction only, so whichever bar is present is the control's own.
QarvoScrollBar* QarvoScrollBarControl::bar() const {
    return vertScrollBar() ? vertScrollBar() : horzScrollBar();
}
