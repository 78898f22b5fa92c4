/*
 * Drives both dialogs through the editor window's findText, replaceText and matchCase: the
 * controls are bound to these members, and the search and replace buttons store them before acting
 * on the window's edit control. ReplaceDialog handles its own two buttons and hands the rest, Find
 * Next and Cancel included, to FindDialog. With an empty search text the buttons only store the
 * fields.
 */
#include "ui/editor/find_dialogs.h"

#include <windows.h>

#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/controls/qarvo_edits.h"
#include "qarvo/core/qarvo_event.h"
#include "ui/editor/editor_resource_ids.h"
#include "ui/editor/find_in_edit_control.h"
#include "ui/editor/source_editor_window.h"

FindDialog::FindDialog(SourceEditorWindow* editor, int resource)
    : QarvoModelessDialog(editor, resource), editor_(editor) {
    findField_ = new QarvoEdit(this, IDC_FIND_TEXT, &editor->findText);
    // Only the replace dialog gets this field; for Find the pointer stays null, which
    // storeFields() tests.
    if (resource == IDD_EDITOR_REPLACE)
        replaceField_ = new QarvoEdit(this, IDC_REPLACE_TEXT, &editor->replaceText);
    matchCaseBox_ = new QarvoCheckBox(this, IDC_FIND_MATCH_CASE, &editor->matchCase);
    loadControls();
}

FindDialog::~FindDialog() = default;

bool FindDialog::storeFields() {
    findField_->storeData();
    if (replaceField_)
        replaceField_->storeData();
    matchCaseBox_->storeData();
    return editor_->findText.c_str()[0] != '\0';
}

void FindDialog::findNext() {
    findInEditControl(editor_->editControl(), editor_->findText.c_str(), editor_->matchCase != 0,
                      true, false);
}

int FindDialog::onCommand(QarvoEvent& event) {
    if (LOWORD(event.wParam) == IDC_FIND_NEXT) {
        if (storeFields())
            findNext();
        return 1;
    }
    // Cancel stores too, so a text typed but not yet searched for is there for the next dialog or
    // the menu's Find Next.
    if (LOWORD(event.wParam) == IDCANCEL)
        storeFields();
    return QarvoModelessDialog::onCommand(event);
}

ReplaceDialog::ReplaceDialog(SourceEditorWindow* editor) : FindDialog(editor, IDD_EDITOR_REPLACE) {
    size_t start = 0, end = 0;
    editor->editControl().getSelection(start, end);
    // Drops the selection the user had, because Replace acts on a non-empty selection without
    // comparing it with the search text.
    if (start != end)
        editor->editControl().setSelection(start, start);
}

int ReplaceDialog::onCommand(QarvoEvent& event) {
    SourceEditControl& control = editor_->editControl();
    switch (LOWORD(event.wParam)) {
    case IDC_REPLACE_ONE: {
        if (!storeFields())
            return 1;
        size_t start = 0, end = 0;
        control.getSelection(start, end);
        // With nothing selected, the first press only finds and selects an occurrence; the next
        // press replaces it and moves on.
        if (start != end)
            control.replaceSelection(editor_->replaceText.c_str());
        findNext();
        return 1;
    }
    case IDC_REPLACE_ALL:
        if (storeFields())
            replaceAllInEditControl(control, editor_->findText.c_str(),
                                    editor_->replaceText.c_str(), editor_->matchCase != 0);
        return 1;
    }
    return FindDialog::onCommand(event);
}
