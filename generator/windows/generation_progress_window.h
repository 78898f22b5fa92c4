// The "Generate Source" window of a run: the output file being written, a spinner turned while
// driver lines are interpreted, and Cancel, which cancels the run at its next check.
#pragma once

#include <windows.h>

#include <string>

#include "qarvo/dialogs/qarvo_dialog.h"

class QarvoStatic;

class GenerationProgressWindow : public QarvoModelessDialog {
public:
    // Built over the owner (the window that asked for the generation, or null), centred on the
    // screen and shown.
    explicit GenerationProgressWindow(QarvoWindow* owner);
    ~GenerationProgressWindow() override;

    void showFileLine(const std::string& text);
    void showSpinnerStep(const std::string& step);
    int onCommand(QarvoEvent& event) override;
    // Closing the window does not end the run; only Cancel does.
    int onClose(QarvoEvent& event) override;

private:
    QarvoStatic* fileLine_;
    QarvoStatic* spinnerLine_;
    HFONT spinnerFont_;
};
