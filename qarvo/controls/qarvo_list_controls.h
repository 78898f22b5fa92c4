// The list controls. QarvoListBox: entries, selection, directory listing, a select handler
// (LBN_SELCHANGE, every selection change) and a choose handler (LBN_DBLCLK, a double click),
// and a binding of the selected index to an int. Without the option allowEmptySelection a bound
// list that has entries refuses to store while nothing is selected.
// QarvoComboBox: the simple, drop-down and drop-down-list forms; entries, selection, the edit
// text, a select handler (CBN_SELCHANGE) and a binding of the text to a QarvoString (load
// selects the entry whose text is exactly the value, or else puts the value in as text). A combo
// with an edit field subclasses that edit too, so that mouse input over it reaches the combo's
// own mouse operations (with the point in the combo's client coordinates).
//
// Selecting by text is always an exact match of the whole text, case included.
#pragma once

#include "qarvo/controls/qarvo_control.h"
#include "qarvo/core/qarvo_lists.h"
#include "qarvo/core/qarvo_string.h"

enum : unsigned { qarvoAllowEmptySelection = 0x100 };

class QARVO_API QarvoListBox : public QarvoControl {
public:
    // A sorted list (LBS_SORT and LBS_NOTIFY are added); the text is not used.
    QarvoListBox(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id);
    QarvoListBox(QarvoDialog* dialog, int id);

    void clear();
    int addString(const char* text);
    int insertString(int index, const char* text);
    void deleteString(int index);
    int count() const;
    QarvoString textAt(int index) const;
    // -1: none.
    int selectedIndex() const;
    void select(int index);
    // Selects the entry whose whole text is `text`; answers its index or -1 (selection kept).
    int selectText(const char* text);
    // The index of the entry whose whole text is `text`, or -1.
    int findExact(const char* text) const;
    // LB_DIR: attributes 0x8010 list the directories only.
    int fillDirectory(const char* pattern, unsigned attributes);

    template <class T>
    void setSelectHandler(T* receiver, int (T::*fn)(QarvoEvent&)) {
        setNotifyHandler(receiver, fn, LBN_SELCHANGE);
    }
    template <class T>
    void setChooseHandler(T* receiver, int (T::*fn)(QarvoEvent&)) {
        setNotifyHandler(receiver, fn, LBN_DBLCLK);
    }

    void bind(int* index) { boundIndex_ = index; }
    unsigned options() const { return options_; }
    void setOptions(unsigned options) { options_ = options; }

    int mainNotification() const override;
    int validate() override;
    int storeData() override;
    int loadData() override;

    // For list data transfer by the dialogs that bind lists: 0 none, 3 a list of ints,
    // 4 a list of strings; the list is not owned.
    int bindKind = 0;
    QarvoPtrList* boundList = nullptr;

private:
    int* boundIndex_ = nullptr;
    unsigned options_ = 0;

protected:
    struct Unsorted {};
    QarvoListBox(Unsorted, QarvoWindow* parent, QarvoSizer* sizer, DWORD style, int id);
};

// The list box that keeps its entries in the order they were added (LBS_SORT is taken off).
class QARVO_API QarvoUnsortedListBox : public QarvoListBox {
public:
    QarvoUnsortedListBox(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text,
                         int id);
};

class QARVO_API QarvoComboBox : public QarvoControl {
public:
    // Without a form in the style's low two bits the combo is a drop-down (CBS_DROPDOWN).
    QarvoComboBox(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id);
    QarvoComboBox(QarvoDialog* dialog, int id);
    ~QarvoComboBox() override;

    void clear();
    int addString(const char* text);
    // Appends the texts up to the first null.
    void addStrings(const char* const* texts);
    int count() const;
    QarvoString itemText(int index) const;
    int selectedIndex() const;
    void select(int index);
    // Selects the entry whose whole text is `text`: answers its index, or -1.
    int findString(const char* text);
    int findStringExact(const char* text);
    // CB_DIR: attributes 0xC000 list the drives only ("[-c-]").
    int fillDirectory(const char* pattern, unsigned attributes);
    // The combo's child edit window, or null.
    HWND editWindow() const { return edit_; }

    template <class T>
    void setSelectHandler(T* receiver, int (T::*fn)(QarvoEvent&)) {
        setNotifyHandler(receiver, fn, CBN_SELCHANGE);
    }

    void bind(QarvoString* bound) { bound_ = bound; }
    int mainNotification() const override;
    int storeData() override;
    int loadData() override;

private:
    void subclassEdit();
    static LRESULT CALLBACK editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND edit_ = nullptr;
    WNDPROC editPrevious_ = nullptr;
    QarvoString* bound_ = nullptr;
};

class QarvoScrollBar;

// A scroll-bar control (SBS_VERT or SBS_HORZ in the style) with its own QarvoScrollBar.
class QARVO_API QarvoScrollBarControl : public QarvoControl {
public:
    // The text is not used.
    QarvoScrollBarControl(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text,
                          int id);
    QarvoScrollBarControl(QarvoDialog* dialog, int id);
    QarvoScrollBar* bar() const;

private:
    void makeBar();
};
