/*
 * List boxes with multiple selection whose selected entries can be exchanged with a pointer list,
 * as indexes or as strings. bindIndexes() or bindStrings() sets the list and its kind together;
 * loadData() then selects what the list names, and storeData() replaces the list's contents with
 * the current selection. The lists hold heap objects that this code deletes as int or QarvoString,
 * so a list's contents must have been made with new and match the kind used.
 */
#include "ui/dialogs/multi_select_list_box.h"

#include <vector>

namespace {

LRESULT send(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    // Without a window each message answers 0, which the callers read as nothing selected.
    return hwnd ? SendMessageA(hwnd, message, wParam, lParam) : 0;
}

DWORD styleOfA(DWORD style) {
    // A zero style asks for the full default set, sorting included; any other style is kept and
    // only gains multiple selection.
    return style == 0 ? LBS_MULTIPLESEL | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT
                      : style | LBS_MULTIPLESEL;
}

DWORD styleOfB(DWORD style) {
    // Unlike styleOfA, the scroll bar and notifications are added to a caller's own style too, and
    // the default does not sort.
    const DWORD always = WS_VSCROLL | LBS_MULTIPLESEL | LBS_NOTIFY;
    return style == 0 ? always | WS_BORDER : style | always;
}

}  // namespace

MultiSelectListBox::MultiSelectListBox(QarvoDialog* dialog, int itemId)
    : QarvoListBox(dialog, itemId) {
    setOptions(options() | qarvoAllowEmptySelection);
}

MultiSelectListBox::MultiSelectListBox(QarvoWindow* parent, QarvoSizer* placement, DWORD style,
                                       const char*, int itemId)
    : QarvoListBox(Unsorted(), parent, placement, style, itemId) {
    setOptions(options() | qarvoAllowEmptySelection);
}

int MultiSelectListBox::selectIndexes(const QarvoPtrList& indexes) {
    for (int i = 0; i < indexes.count(); ++i) {
        const int* index = static_cast<const int*>(indexes.at(i));
        // The lower bound matters beyond bad input: LB_SETSEL takes -1 to mean every entry, so a
        // stray -1 would select the whole list. Entries already selected stay selected.
        if (index && *index >= 0 && *index < count())
            send(hwnd(), LB_SETSEL, TRUE, *index);
    }
    return 1;
}

void MultiSelectListBox::selectEveryEntryOf(const char* text) {
    if (!text)
        return;
    const int n = count();
    // The loop does not stop at the first match, so duplicate entries are all selected.
    for (int i = 0; i < n; ++i) {
        if (textAt(i) == QarvoString(text))
            send(hwnd(), LB_SETSEL, TRUE, i);
    }
}

int MultiSelectListBox::selectStrings(const QarvoPtrList& strings) {
    for (int i = 0; i < strings.count(); ++i) {
        if (const QarvoString* text = static_cast<const QarvoString*>(strings.at(i)))
            selectEveryEntryOf(text->c_str());
    }
    return 1;
}

int MultiSelectListBox::selectTexts(const char* const* texts, int textCount) {
    for (int i = 0; texts && i < textCount; ++i)
        selectEveryEntryOf(texts[i]);
    return 1;
}

namespace {

std::vector<int> selectedItems(HWND hwnd) {
    const LRESULT n = send(hwnd, LB_GETSELCOUNT);
    // LB_GETSELCOUNT answers a negative LB_ERR on failure, which must not become a vector size.
    if (n <= 0)
        return {};
    std::vector<int> items(static_cast<size_t>(n));
    const LRESULT got =
        send(hwnd, LB_GETSELITEMS, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(items.data()));
    // Trimmed to the number of indexes actually copied; an error leaves an empty result.
    items.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return items;
}

}  // namespace

int MultiSelectListBox::selectedIndexes(QarvoPtrList& indexes) const {
    // The list's old contents are deleted first, so pointers taken from it earlier are invalid
    // after this call. The new integers belong to the list's holder, who can release them with
    // freeIndexes().
    freeIndexes(indexes);
    for (int item : selectedItems(hwnd()))
        indexes.append(new int(item));
    return 1;
}

int MultiSelectListBox::selectedStrings(QarvoPtrList& strings) const {
    freeStrings(strings);
    for (int item : selectedItems(hwnd()))
        strings.append(new QarvoString(textAt(item)));
    return 1;
}

int MultiSelectListBox::clearSelection() {
    // Here -1 is meant: with FALSE it deselects every entry in one message.
    send(hwnd(), LB_SETSEL, FALSE, -1);
    return 1;
}

void MultiSelectListBox::bindIndexes(QarvoPtrList* indexes) {
    bindKind = boundToIndexes;
    boundList = indexes;
}

void MultiSelectListBox::bindStrings(QarvoPtrList* strings) {
    bindKind = boundToStrings;
    boundList = strings;
}

int MultiSelectListBox::loadData() {
    // An unbound control accepts the load and leaves its selection alone.
    if (!boundList)
        return 1;
    if (bindKind == boundToIndexes)
        selectIndexes(*boundList);
    else if (bindKind == boundToStrings)
        selectStrings(*boundList);
    return 1;
}

int MultiSelectListBox::storeData() {
    if (!boundList)
        return 1;
    // Collected apart first, then moved into the bound list in order.
    QarvoPtrList collected;
    if (bindKind == boundToIndexes) {
        // Emptying the bound list first loses nothing, because the selection is read from the
        // window and not from the list.
        freeIndexes(*boundList);
        selectedIndexes(collected);
    } else if (bindKind == boundToStrings) {
        freeStrings(*boundList);
        selectedStrings(collected);
    }
    // Only the pointers are copied, so the objects pass to the bound list and are deleted at the
    // next store.
    for (int i = 0; i < collected.count(); ++i)
        boundList->append(collected.at(i));
    return 1;
}

int MultiSelectListBox::validate() {
    // The constructors set this option, so an empty selection passes unless the option is removed
    // later.
    if (options() & qarvoAllowEmptySelection)
        return 1;
    return send(hwnd(), LB_GETSELCOUNT) > 0 ? 1 : 0;
}

void MultiSelectListBox::freeIndexes(QarvoPtrList& indexes) {
    // The list keeps untyped pointers, so each needs the cast to its real type for delete;
    // clearing afterwards leaves no dangling pointers behind.
    for (int i = 0; i < indexes.count(); ++i)
        delete static_cast<int*>(indexes.at(i));
    indexes.clear();
}

void MultiSelectListBox::freeStrings(QarvoPtrList& strings) {
    for (int i = 0; i < strings.count(); ++i)
        delete static_cast<QarvoString*>(strings.at(i));
    strings.clear();
}

// An attached item already has its style from the dialog template, so styleOfA applies only to the
// constructor that creates a window.
MultiSelectListBoxA::MultiSelectListBoxA(QarvoDialog* dialog, int itemId)
    : MultiSelectListBox(dialog, itemId) {}

MultiSelectListBoxA::MultiSelectListBoxA(QarvoWindow* parent, QarvoSizer* placement, DWORD style,
                                         const char* text, int itemId)
    : MultiSelectListBox(parent, placement, styleOfA(style), text, itemId) {}

MultiSelectListBoxB::MultiSelectListBoxB(QarvoDialog* dialog, int itemId)
    : MultiSelectListBox(dialog, itemId) {}

MultiSelectListBoxB::MultiSelectListBoxB(QarvoWindow* parent, QarvoSizer* placement, DWORD style,
                                         const char* text, int itemId)
    : MultiSelectListBox(parent, placement, styleOfB(style), text, itemId) {}
