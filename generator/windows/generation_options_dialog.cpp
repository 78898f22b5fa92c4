/*
 * Keeps one state structure and the dialog's controls in step. showState() copies the state to the
 * controls, readState() copies it back, and the model's functions work on the state in between. A
 * change of mode reads, recalculates and shows again; OK reads once more and stores the result in
 * the caller's array. The application, the options and the file probe are held by reference and
 * must outlive the dialog.
 */
#include "generator/windows/generation_options_dialog.h"

#include <windows.h>

#include "generator/windows/generator_window_ids.h"
#include "generator/windows/window_placement.h"
#include "help/viewer/help_viewer.h"
#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/controls/qarvo_list_controls.h"
#include "qarvo/controls/qarvo_radio_group.h"
#include "qarvo/core/qarvo_event.h"

namespace {

// The check boxes in the order of the options string's file positions.
const int kFileBoxIds[kAdditionalFileCount] = {
    IDC_GENOPT_APP_HEADER,      IDC_GENOPT_MAKEFILE,      IDC_GENOPT_LINKER_DEF,
    IDC_GENOPT_RESOURCE_HEADER, IDC_GENOPT_RESOURCE_FILE, IDC_GENOPT_DIALOG_RESOURCES,
};

}  // namespace

GenerationOptionsDialog::GenerationOptionsDialog(QarvoWindow* parent, ObjectInstance& application,
                                                 std::vector<std::string>& options,
                                                 ModuleFileProbe& files)
    : QarvoDialog(parent, IDD_GENERATION_OPTIONS),
      application_(application),
      options_(options),
      files_(files) {
    createWindow();
    new QarvoStatic(this, IDC_GENOPT_MODULES_LABEL);
    modules_ = new QarvoListBox(this, IDC_GENOPT_MODULES);
    // Built once: row i of the list box, entries_[i] and state_.selected[i] all mean the same
    // module, so the list box must keep the order of insertion.
    entries_ = generationModuleEntries(application_);
    for (const std::string& entry : entries_)
        modules_->addString(entry.c_str());
    for (int i = 0; i < kAdditionalFileCount; ++i)
        fileBoxes_[i] = new QarvoCheckBox(this, kFileBoxIds[i]);
    auto* help = new QarvoButton(this, IDC_GENOPT_HELP);
    help->setClickHandler(this, &GenerationOptionsDialog::showHelp);
    // Set before the radio group is made, because the group is given the address of state_.mode
    // and loads its data from there.
    state_.mode = initialGenerationMode(options_);
    modeGroup_ = new QarvoRadioGroup(this, IDC_GENOPT_COMPLETE, IDC_GENOPT_NONE, &state_.mode);
    modeGroup_->loadData();
    // The :: in the next call is needed, since the member function of the same name hides the
    // model's function.
    modeGroup_->setChangeHandler(this, &GenerationOptionsDialog::applyGenerationMode);
    ::applyGenerationMode(state_, application_, entries_, files_);
    showState();
    centreOnParent(hwnd());
    show(SW_SHOW);
}

GenerationOptionsDialog::~GenerationOptionsDialog() = default;

void GenerationOptionsDialog::showState() {
    // Rows are also switched off one by one, which clears what an earlier mode had selected.
    for (size_t i = 0; i < state_.selected.size(); ++i)
        SendMessageA(modules_->hwnd(), LB_SETSEL, state_.selected[i] ? TRUE : FALSE, LPARAM(i));
    if (state_.moduleListEnabled)
        modules_->enable();
    else
        modules_->disable();
    for (int i = 0; i < kAdditionalFileCount; ++i)
        fileBoxes_[i]->setChecked(state_.files[i] ? 1 : 0);
}

void GenerationOptionsDialog::readState() {
    // A checked id of 0 is no mode, so the former mode is kept.
    state_.mode = modeGroup_->checkedId() ? modeGroup_->checkedId() : state_.mode;
    // LB_GETSEL answers -1 on an error, hence the test for more than 0 and not merely for
    // non-zero.
    for (size_t i = 0; i < state_.selected.size(); ++i)
        state_.selected[i] = SendMessageA(modules_->hwnd(), LB_GETSEL, WPARAM(i), 0) > 0;
    for (int i = 0; i < kAdditionalFileCount; ++i)
        state_.files[i] = fileBoxes_[i]->isChecked() == 1;
}

int GenerationOptionsDialog::applyGenerationMode(QarvoEvent&) {
    // Reading first brings in the new mode and the current ticks. None mode leaves the file flags
    // alone, so there the ticks read here are shown again unchanged.
    readState();
    ::applyGenerationMode(state_, application_, entries_, files_);
    showState();
    return 0;
}

int GenerationOptionsDialog::showHelp(QarvoEvent&) {
    showHelpTopic(IDD_GENERATION_OPTIONS);
    return 1;
}

int GenerationOptionsDialog::onCommand(QarvoEvent& event) {
    switch (LOWORD(event.wParam)) {
    case IDOK:
        // Takes the selection and ticks as the user left them; the proposal is not worked out
        // again, as that would overwrite them.
        readState();
        storeGenerationOptions(state_, application_, entries_, options_);
        accepted_ = 1;
        finish(1);
        return 1;
    case IDCANCEL:
        finish(2);
        return 1;
    }
    return 0;
}
