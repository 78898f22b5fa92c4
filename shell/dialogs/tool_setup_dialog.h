// Tool Setup: one tool of the Tools menu, its menu text and its command line, with Browse to
// pick a program file. It edits a tool text that belongs to the caller: on OK the text holds
// the menu text, " - " and the command joined; on Cancel it is unchanged.
#pragma once

#include <string>

#include "ui/dialogs/modal_dialog.h"

class QarvoEdit;

class ToolSetupDialog : public ModalDialog {
public:
    // Runs the dialog on the caller's tool text.
    ToolSetupDialog(QarvoWindow* owner, int resourceId, std::string& toolText);
    ~ToolSetupDialog() override;

    // Browse; every other command goes to the base.
    int command(QarvoEvent& event) override;
    // Attaches the two fields and fills them from the tool text.
    void setUp() override;
    // Refuses an empty field, and a menu text that holds the separator; else joins the text.
    int onOk() override;

private:
    void browseForProgram();
    void refuse(unsigned messageId, QarvoEdit* field);

    std::string& toolText_;
    QarvoEdit* menuText_ = nullptr;
    QarvoEdit* command_ = nullptr;
};
