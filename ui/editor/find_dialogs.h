// The source editor's Find and Replace dialogs: their fields store into the window's findText,
// replaceText and matchCase before each button acts, so the texts carry over to the next one.
#pragma once

#include "qarvo/dialogs/qarvo_dialog.h"

class QarvoCheckBox;
class QarvoEdit;
class SourceEditorWindow;

class FindDialog : public QarvoModelessDialog {
public:
    FindDialog(SourceEditorWindow* editor, int resource);
    ~FindDialog() override;
    int onCommand(QarvoEvent& event) override;

protected:
    // Stores the fields; false when there is nothing to find.
    bool storeFields();
    void findNext();

    SourceEditorWindow* editor_;
    QarvoEdit* findField_;
    QarvoEdit* replaceField_ = nullptr;
    QarvoCheckBox* matchCaseBox_;
};

class ReplaceDialog : public FindDialog {
public:
    explicit ReplaceDialog(SourceEditorWindow* editor);
    int onCommand(QarvoEvent& event) override;
};
