/*
 * Presents a run of dialog buttons as one id. Loading passes the bound int to check(), and storing
 * writes back what checkedId() finds; both work on the parent's window, so without one nothing
 * changes.
 */
#include "qarvo/controls/qarvo_radio_group.h"

#include "qarvo/dialogs/qarvo_dialog.h"

QarvoRadioGroup::QarvoRadioGroup(QarvoDialog* dialog, int firstId, int lastId, int* selectedId, int)
    : QarvoWindow(dialog, nullptr, 0, nullptr, firstId),
      first_(firstId),
      last_(lastId),
      selected_(selectedId) {}

int QarvoRadioGroup::checkedId() const {
    HWND dialog = parent() ? parent()->hwnd() : nullptr;
    if (!dialog)
        return 0;
    for (int id = first_; id <= last_; ++id) {
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED)
            return id;
    }
    return 0;
}

void QarvoRadioGroup::check(int checked) {
    HWND dialog = parent() ? parent()->hwnd() : nullptr;
    if (!dialog)
        return;
    // Ids in the range without a control are skipped. A value outside first_..last_ matches no
    // button, so all of them end up unchecked.
    for (int id = first_; id <= last_; ++id) {
        if (GetDlgItem(dialog, id))
            CheckDlgButton(dialog, id, id == checked ? BST_CHECKED : BST_UNCHECKED);
    }
}

int QarvoRadioGroup::storeData() {
    int id = checkedId();
    if (selected_ && id)
        *selected_ = id;
    return 1;
}

int QarvoRadioGroup::loadData() {
    if (selected_)
        check(*selected_);
    return 1;
}
