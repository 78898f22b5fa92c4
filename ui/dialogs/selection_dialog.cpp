/*
 * Fills a list box with the caller's texts, preselects one entry and copies the confirmed entry's
 * text into selection_. A double click goes through the same onOk() as the OK button and then ends
 * the run itself.
 */
#include "ui/dialogs/selection_dialog.h"

#include "ui/dialogs/bound_lists.h"
#include "ui/dialogs/ui_dialog_ids.h"

// strings_ is a reference, so the caller's chain must live until setUp() has read it. With runNow
// the run happens inside this constructor, where overrides of a further derived class are not yet
// reached.
SelectionDialog::SelectionDialog(QarvoWindow* owner, int resourceId, const char* title,
                                 const YxTPtrChain<YxCString>& strings,
                                 const char* initialSelection, bool runNow)
    : ModalDialog(owner, resourceId),
      title_(title ? title : ""),
      strings_(strings),
      selection_(initialSelection ? initialSelection : "") {
    if (runNow)
        run();
}

SelectionDialog::~SelectionDialog() = default;

void SelectionDialog::setUp() {
    setText(title_.data());
    list_ = new BoundListBox(this, IDC_SELECTION_LIST, nullptr, nullptr);
    list_->setChooseHandler(this, &SelectionDialog::onDoubleClick);
    YxTPtrChainIterator<YxCString> next(strings_);
    while (const YxCString* text = next.next())
        list_->addString(text->data());
    if (!selection_.isEmpty())
        list_->selectText(selection_.data());
    else
        list_->select(0);
}

int SelectionDialog::onDoubleClick(QarvoEvent&) {
    Watch watch(this);
    const int accepted = onOk();
    if (!watch.gone() && accepted)
        finish(1);
    return 1;
}

int SelectionDialog::onOk() {
    if (!validateAndStore())
        return 0;
    const int index = list_ ? list_->selectedIndex() : -1;
    selection_ = index >= 0 ? YxCString(list_->textAt(index).c_str()) : YxCString();
    return 1;
}
