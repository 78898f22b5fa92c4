// The base of every modal dialog of the system.
//
// A dialog runs inside its own constructor: the derived constructor sets up its members and
// calls run() as its last statement; run() creates the window from the template, lets setUp()
// attach and bind the controls, loads them, shows the dialog and runs the modal loop. The caller
// then reads resultCode() (1 OK, every control stored; 2 Cancel, nothing stored) and what the
// dialog collected, and deletes it.
//
// Only the most derived class may run the dialog: a constructor that runs before its subclass's
// would set up and load the base's controls only. So a dialog class that others derive from
// takes a run-now argument (true by default) and calls run() only when it is set; a subclass
// passes false and runs the dialog itself. run() does nothing when the dialog ran already.
//
// While a dialog runs the program's work windows are disabled (the outermost modal run
// disables them and enables them again at its end, see ui/common/modal_nesting.h).
//
// Commands: OK (1) asks onOk() and ends with 1 when it accepts, otherwise the dialog stays
// open; Cancel (2) and closing the window call onCancel() and end with 2; Help (110) shows the
// help topic helpId and keeps the dialog open; any other command falls through to the layer.
#pragma once

#include "qarvo/dialogs/qarvo_dialog.h"

// What the Help button does with the dialog's help id: the help viewer's showHelpTopic, unless
// a test puts another in its place (null puts showHelpTopic back).
using DialogHelpHandler = void (*)(int helpId);
DialogHelpHandler setDialogHelpHandler(DialogHelpHandler handler);

class ModalDialog : public QarvoDialog {
public:
    ModalDialog(QarvoWindow* owner, int resourceId);
    ~ModalDialog() override;

    int onCommand(QarvoEvent& event) override;
    int onClose(QarvoEvent& event) override;
    // The command operation: switches on the command id (see above); answers 1 when handled.
    virtual int command(QarvoEvent& event);
    // Creates the window, sets up and loads the controls, shows the dialog and runs it modally;
    // answers the result.
    int run() override;
    // Attaches the derived dialog's controls to the template's items (empty by default).
    virtual void setUp();
    // OK: the default validates and stores every control.
    virtual int onOk();
    // Cancel: answers 1 by default; its answer is not consulted.
    virtual int onCancel();
    // The layer's modal loop inside the nesting of modal runs.
    int runModal() override;

    // Every control validates in creation order; at the first refusal that control gets the
    // focus and 0 is answered with nothing stored; otherwise every control stores, in order.
    int validateAndStore();

    // 0 while the dialog runs, 1 after OK, 2 after Cancel.
    int resultCode() const { return result(); }

    int helpId;

private:
    bool ran_ = false;
};
