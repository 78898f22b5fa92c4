// The one-line prompt: the "User Input" dialog shows a prompt and takes a text. The constructor
// runs it modally and returns when the user closed it; accepted() then tells OK from Cancel, and
// after OK the result string holds the entry. The caller deletes the window in every case.
#pragma once

#include "qarvo/dialogs/qarvo_dialog.h"

class QarvoStatic;
class qEditLine;

class PromptWindow : public QarvoModelessDialog {
public:
    // result: its value is the initial text and receives the entry. centre: over the owner.
    PromptWindow(QarvoWindow* owner, int resourceId, const char* caption, const char* promptText,
                 QarvoString* result, int centre);
    ~PromptWindow() override;

    bool accepted() const { return result() == 1; }

private:
    QarvoStatic* prompt_ = nullptr;
    qEditLine* edit_ = nullptr;
};
