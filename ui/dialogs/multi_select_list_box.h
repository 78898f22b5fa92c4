// A list box in which several entries can be selected: select by index or by text, collect the
// selected indexes or texts, and take part in the dialog's data transfer through a bound list of
// indexes (owned ints) or of texts (owned QarvoStrings). Texts compare exactly, case included.
// Both constructors allow an empty selection.
#pragma once

#include "qarvo/controls/qarvo_list_controls.h"

enum : int { boundToIndexes = 3, boundToStrings = 4 };

class MultiSelectListBox : public QarvoListBox {
public:
    // Attaches to a dialog item; the template gives the multiple-selection style.
    MultiSelectListBox(QarvoDialog* dialog, int itemId);
    // Creates a new list box window with the style as given (sorted only with LBS_SORT in it).
    MultiSelectListBox(QarvoWindow* parent, QarvoSizer* placement, DWORD style, const char* text,
                       int itemId);

    // Each answers 1. Selecting keeps the earlier selections; what the list lacks is ignored.
    int selectIndexes(const QarvoPtrList& indexes);
    int selectStrings(const QarvoPtrList& strings);
    int selectTexts(const char* const* texts, int count);
    // Empty the list (freeing its elements), then append the selected entries' indexes or texts
    // in ascending index order, each a new element owned by the list.
    int selectedIndexes(QarvoPtrList& indexes) const;
    int selectedStrings(QarvoPtrList& strings) const;
    int clearSelection();

    // The bound list is the caller's; load selects its elements, store replaces them.
    void bindIndexes(QarvoPtrList* indexes);
    void bindStrings(QarvoPtrList* strings);

    int storeData() override;
    int validate() override;
    int loadData() override;

    // Frees the elements of lists this box fills.
    static void freeIndexes(QarvoPtrList& indexes);
    static void freeStrings(QarvoPtrList& strings);

private:
    void selectEveryEntryOf(const char* text);
};

// Created with multiple selection, and, when no style is given, a border, a vertical scroll bar,
// notifications and sorting (driver selection and generation options).
class MultiSelectListBoxA : public MultiSelectListBox {
public:
    MultiSelectListBoxA(QarvoDialog* dialog, int itemId);
    MultiSelectListBoxA(QarvoWindow* parent, QarvoSizer* placement, DWORD style, const char* text,
                        int itemId);
};

// Created with a vertical scroll bar, multiple selection and notifications, and a border when no
// style is given (Quick Tool Buttons).
class MultiSelectListBoxB : public MultiSelectListBox {
public:
    MultiSelectListBoxB(QarvoDialog* dialog, int itemId);
    MultiSelectListBoxB(QarvoWindow* parent, QarvoSizer* placement, DWORD style, const char* text,
                        int itemId);
};
