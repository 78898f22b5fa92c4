// The Selection Dialog: a sorted list of the caller's texts under the caller's title; the user
// chooses one entry with OK or a double click. After the constructor returns, resultCode() 1
// means a choice and selection() holds its text; Cancel leaves selection() as it was on entry.
#pragma once

#include "foundation/yxcollections.h"
#include "foundation/yxstring.h"
#include "ui/dialogs/modal_dialog.h"

class BoundListBox;

class SelectionDialog : public ModalDialog {
public:
    // strings are the caller's (not owned); initialSelection (may be null) is selected first,
    // else the first entry after sorting. See ModalDialog for runNow.
    SelectionDialog(QarvoWindow* owner, int resourceId, const char* title,
                    const YxTPtrChain<YxCString>& strings, const char* initialSelection,
                    bool runNow = true);
    ~SelectionDialog() override;

    void setUp() override;
    // Validates and stores the controls, then takes the selected entry's text (empty when none
    // is selected).
    int onOk() override;

    const YxCString& selection() const { return selection_; }
    BoundListBox* list() const { return list_; }

private:
    int onDoubleClick(QarvoEvent& event);

    YxCString title_;
    const YxTPtrChain<YxCString>& strings_;
    BoundListBox* list_ = nullptr;
    YxCString selection_;
};
