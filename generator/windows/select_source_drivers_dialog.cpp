/*
 * Lets the user pick driver files and hands the choice to the caller's list box. setUp() lists the
 * files and selects the names that the target already holds, and onOk() replaces the target's
 * contents. The target is used by reference and must outlive the dialog.
 */
#include "generator/windows/select_source_drivers_dialog.h"

#include <string>
#include <vector>

#include "foundation/yxconvert.h"
#include "generator/windows/driver_manager_ids.h"
#include "generator/windows/driver_records.h"
#include "objects/object_instance.h"
#include "shell/state/program_state.h"
#include "ui/dialogs/multi_select_list_box.h"

SelectSourceDriversDialog::SelectSourceDriversDialog(QarvoWindow* owner, QarvoListBox& target,
                                                     bool runNow)
    : ModalDialog(owner, IDD_SELECT_SOURCE_DRIVERS), target_(target) {
    // Virtual calls made during construction reach this class's overrides, not those of a class
    // derived from it.
    if (runNow)
        run();
}

SelectSourceDriversDialog::~SelectSourceDriversDialog() = default;

void SelectSourceDriversDialog::setUp() {
    files_ = new MultiSelectListBoxA(this, IDC_DRIVER_LIST);
    if (systemOptions) {
        const std::vector<std::string> names =
            driverFileNames(toStdString(systemOptions->getProperty("DriverDir")),
                            toStdString(systemOptions->getProperty("DriverExtension")));
        for (const std::string& name : names)
            files_->addString(name.c_str());
    }
    // The names already chosen, compared byte for byte.
    std::vector<std::string> chosen;
    for (int i = 0; i < target_.count(); ++i)
        chosen.push_back(target_.textAt(i).c_str());
    // These pointers lead into the strings of chosen, which must therefore be complete and stay
    // unchanged until selectTexts() is done.
    std::vector<const char*> texts;
    for (const std::string& name : chosen)
        texts.push_back(name.c_str());
    files_->selectTexts(texts.data(), int(texts.size()));
}

int SelectSourceDriversDialog::onOk() {
    QarvoPtrList selected;
    files_->selectedStrings(selected);
    target_.clear();
    for (int i = 0; i < selected.count(); ++i)
        target_.addString(static_cast<QarvoString*>(selected.at(i))->c_str());
    // Frees the strings only after the loop has read them.
    MultiSelectListBox::freeStrings(selected);
    return 1;
}

int selectSourceDrivers(QarvoWindow* owner, QarvoListBox& target) {
    // The constructor has already run the dialog, so its result is ready.
    SelectSourceDriversDialog dialog(owner, target);
    return dialog.resultCode();
}
