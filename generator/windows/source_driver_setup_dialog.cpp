/*
 * Lets the user choose a driver directory and file pattern, and edit, describe or delete the
 * drivers found. A new directory reloads records_, and a change of either field rebuilds the list.
 * Each row carries a pointer to its record as item data, which is how the buttons find it, so rows
 * and records must change together. Descriptions stay in memory until OK saves them, whereas
 * deleting a driver acts on its file at once.
 */
#include "generator/windows/source_driver_setup_dialog.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "foundation/yxconvert.h"
#include "foundation/yxpaths.h"
#include "generator/generator_message_ids.h"
#include "generator/windows/driver_manager_ids.h"
#include "generator/windows/driver_record_dialog.h"
#include "generator/windows/window_placement.h"
#include "help/viewer/help_viewer.h"
#include "objects/object_instance.h"
#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/controls/qarvo_edits.h"
#include "qarvo/controls/qarvo_list_controls.h"
#include "qarvo/core/qarvo_event.h"
#include "ui/editor/source_editor_window.h"
#include "ui/messages/message_box.h"

SourceDriverSetupDialog::SourceDriverSetupDialog(QarvoWindow* owner, ObjectInstance& options)
    : QarvoDialog(owner, IDD_SOURCE_DRIVER_SETUP), options_(options) {
    createWindow();
    list_ = new QarvoListBox(this, IDC_DRIVER_LIST);
    auto* edit = new QarvoButton(this, IDC_DRIVER_EDIT);
    directoryField_ = new QarvoEdit(this, IDC_DRIVER_DIRECTORY);
    specificationField_ = new QarvoEdit(this, IDC_DRIVER_SPECIFICATION);
    directoryField_->setText(options.getProperty("DriverDir").data());
    specificationField_->setText(options.getProperty("DriverExtension").data());
    // Read back from the fields, so that later comparisons are between texts obtained in the same
    // way. They are set before the handlers are attached, because onFieldsChanged() compares with
    // them.
    lastDirectory_ = fieldText(IDC_DRIVER_DIRECTORY);
    lastSpecification_ = fieldText(IDC_DRIVER_SPECIFICATION);
    directoryField_->setClickHandler(this, &SourceDriverSetupDialog::onFieldsChanged);
    specificationField_->setClickHandler(this, &SourceDriverSetupDialog::onFieldsChanged);
    edit->setClickHandler(this, &SourceDriverSetupDialog::editDriverSource);
    list_->setChooseHandler(this, &SourceDriverSetupDialog::editDriverSource);
    // Must come before fillDriverList(), which takes its entries from the loaded records.
    records_.load(lastDirectory_);
    fillDriverList();
    centreOnScreen(hwnd());
    show(SW_SHOW);
}

SourceDriverSetupDialog::~SourceDriverSetupDialog() = default;

std::string SourceDriverSetupDialog::fieldText(int id) const {
    const HWND item = GetDlgItem(hwnd(), id);
    // One byte more than the length, for the closing null; an empty field gives a buffer of one
    // byte and an empty string.
    std::vector<char> text(size_t(GetWindowTextLengthA(item)) + 1, '\0');
    GetWindowTextA(item, text.data(), int(text.size()));
    return text.data();
}

void SourceDriverSetupDialog::fillDriverList() {
    // After a load() the old rows point to destroyed records, so they have to go before anything
    // reads them.
    list_->clear();
    const HWND list = list_->hwnd();
    const std::vector<std::string> files =
        driverFileNames(fieldText(IDC_DRIVER_DIRECTORY), fieldText(IDC_DRIVER_SPECIFICATION));
    // Each entry carries its own record, so that no entry is found again by its text.
    for (const DriverRecords::Entry& entry : records_.entriesFor(files)) {
        // The answer is the row's real place, which in a sorted list need not be the last, so the
        // record is attached by it and not by a counter. Errors are negative, and then there is no
        // row to attach to.
        const LRESULT index = SendMessageA(list, LB_ADDSTRING, 0, LPARAM(entry.text.c_str()));
        if (index >= 0)
            SendMessageA(list, LB_SETITEMDATA, WPARAM(index), LPARAM(entry.record));
    }
}

int SourceDriverSetupDialog::onFieldsChanged(QarvoEvent&) {
    const std::string directory = fieldText(IDC_DRIVER_DIRECTORY);
    const std::string specification = fieldText(IDC_DRIVER_SPECIFICATION);
    // Without a change of text the list is left alone, which keeps its selection. When only the
    // pattern changes, the list is rebuilt from the records already loaded, with their unsaved
    // descriptions.
    if (directory == lastDirectory_ && specification == lastSpecification_)
        return 0;
    // Each directory keeps its own records.
    if (directory != lastDirectory_)
        records_.load(directory);
    lastDirectory_ = directory;
    lastSpecification_ = specification;
    fillDriverList();
    return 0;
}

ObjectInstance* SourceDriverSetupDialog::selectedRecord(int& index) const {
    // Negative when no row is selected. Callers must test the returned record before they use the
    // index.
    index = int(SendMessageA(list_->hwnd(), LB_GETCURSEL, 0, 0));
    if (index < 0)
        return nullptr;
    const LRESULT data = SendMessageA(list_->hwnd(), LB_GETITEMDATA, WPARAM(index), 0);
    // A row whose item data was never set holds 0 and so also gives null.
    return data == LB_ERR ? nullptr : reinterpret_cast<ObjectInstance*>(data);
}

int SourceDriverSetupDialog::editDriverSource(QarvoEvent&) {
    int index = 0;
    ObjectInstance* record = selectedRecord(index);
    if (!record)
        return 1;
    const std::string path = toStdString(options_.getProperty("DriverDir")) + kPathSeparator +
                             toStdString(record->getProperty("Name"));
    // One editor window is shared: an open one loads the new file, otherwise a new window is made.
    if (sourceEditorWindow)
        sourceEditorWindow->loadFile(path.c_str());
    else
        sourceEditorWindow = new SourceEditorWindow(nullptr, "", path.c_str(), nullptr);
    return 1;
}

void SourceDriverSetupDialog::deleteSelected() {
    int index = 0;
    ObjectInstance* record = selectedRecord(index);
    if (!record)
        return;
    if (messageBoxById(hwnd(), msgConfirmDelete, kMessageCaption,
                       MessageStyleYesNo | MessageStyleQuestion) != MessageButtonYes)
        return;
    // Built while the record still exists, since its "Name" is needed and records_.remove()
    // destroys it.
    const std::string path =
        fieldText(IDC_DRIVER_DIRECTORY) + kPathSeparator + toStdString(record->getProperty("Name"));
    std::remove(path.c_str());
    records_.remove(record);
    // Takes away the row as well, as its item data now points to a destroyed record.
    SendMessageA(list_->hwnd(), LB_DELETESTRING, WPARAM(index), 0);
}

void SourceDriverSetupDialog::setupSelected() {
    int index = 0;
    ObjectInstance* record = selectedRecord(index);
    if (!record)
        return;
    DriverRecordDialog dialog(this, *record);
    // Any result but OK leaves the record, and therefore the row, unchanged.
    if (dialog.run() != 1)
        return;
    // The entry changes in place and stays selected.
    const HWND list = list_->hwnd();
    // A list box cannot change a row's text, so the row is deleted and made anew. LB_INSERTSTRING
    // does not sort: row 3 stays row 3 even if its new text belongs elsewhere. The deletion also
    // loses the item data and the selection, so both are set again.
    SendMessageA(list, LB_DELETESTRING, WPARAM(index), 0);
    const std::string text = DriverRecords::entryText(*record);
    SendMessageA(list, LB_INSERTSTRING, WPARAM(index), LPARAM(text.c_str()));
    SendMessageA(list, LB_SETITEMDATA, WPARAM(index), LPARAM(record));
    SendMessageA(list, LB_SETCURSEL, WPARAM(index), 0);
}

void SourceDriverSetupDialog::accept() {
    // Read once, so that the directory saved to and the one stored in the options are the same.
    const std::string directory = fieldText(IDC_DRIVER_DIRECTORY);
    if (!records_.save(directory)) {
        // Nothing is stored; the dialog stays open for another directory or a retry.
        showMessageText(hwnd(), 0, "Unable to save file " + driversFilePath(directory),
                        kMessageCaption, MessageStyleExclamation);
        return;
    }
    // Reached only after a successful save, so the options never name a directory whose drivers
    // file this dialog failed to write.
    options_.setProperty("DriverDir", toYxCString(directory));
    options_.setProperty("DriverExtension", toYxCString(fieldText(IDC_DRIVER_SPECIFICATION)));
    finish(1);
}

int SourceDriverSetupDialog::onCommand(QarvoEvent& event) {
    // The Edit button is not handled here, because the constructor gave it a click handler.
    switch (LOWORD(event.wParam)) {
    case IDC_DRIVER_DELETE:
        deleteSelected();
        return 1;
    case IDC_DRIVER_SETUP:
        setupSelected();
        return 1;
    case IDC_DRIVER_HELP:
        showHelpTopic(IDD_SOURCE_DRIVER_SETUP);
        return 1;
    case IDOK:
        accept();
        return 1;
    case IDCANCEL:
        // Leaves the options and the drivers file as they were, but does not bring back driver
        // files already deleted.
        finish(2);
        return 1;
    }
    return 0;
}
