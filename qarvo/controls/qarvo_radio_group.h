// The radio buttons first..last of a dialog as one value: the id of the checked button.
// It is one of the dialog's children (no window of its own), so it takes part in the dialog's
// data transfer in creation order: load checks the button whose id equals *selectedId and
// unchecks the others; store writes the checked button's id back (nothing when none is).
#pragma once

#include "qarvo/windows/qarvo_window.h"

class QarvoDialog;

class QARVO_API QarvoRadioGroup : public QarvoWindow {
public:
    // The fifth value is accepted and unused.
    QarvoRadioGroup(QarvoDialog* dialog, int firstId, int lastId, int* selectedId, int extra = 0);

    int firstId() const { return first_; }
    int lastId() const { return last_; }
    // The id of the checked button, or 0.
    int checkedId() const;
    void check(int id);

    // fn runs when the user clicks a button of the group.
    template <class T>
    void setChangeHandler(T* receiver, int (T::*fn)(QarvoEvent&)) {
        for (int id = first_; id <= last_; ++id)
            parent()->addNotifyHandler(receiver, fn, nullptr, id, BN_CLICKED);
    }

    int storeData() override;
    int loadData() override;

private:
    int first_;
    int last_;
    int* selected_;
};
