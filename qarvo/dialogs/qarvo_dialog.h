// A form window built from a dialog resource (framework class name "DialogFrameCL").
//
// The constructor makes no window: createWindow() builds it from the template (classes that
// attach controls call it first), and run() builds it when needed, loads the controls and runs
// the modal loop. The dialog's children, in creation order, are its attached controls and radio
// groups: loadControls() loads them all; storeControls() validates them all first and stores
// nothing when one refuses (that one gets the focus), otherwise stores them in order.
//
// Default commands: IDOK stores the controls and, when they accept, ends with result 1; IDCANCEL
// ends with result 2; closing the window (the system menu, Alt+F4) acts as IDCANCEL. Ending a
// dialog that runs modally ends its loop and leaves the window alive; ending one that runs
// modeless destroys its window. The result is 0 while the dialog runs.
#pragma once

#include "qarvo/core/qarvo_resid.h"
#include "qarvo/windows/qarvo_form_window.h"

class QarvoControl;

class QARVO_API QarvoDialog : public QarvoFormWindow {
public:
    QarvoDialog(QarvoWindow* owner, const QarvoResId& resource);
    ~QarvoDialog() override;

    int onClose(QarvoEvent& event) override;
    int onCommand(QarvoEvent& event) override;
    // Builds the window from the template (once); answers nonzero on success.
    int createWindow() override;

    // createWindow when needed, loadControls, then the modal loop; answers the result.
    virtual int run();
    virtual int loadControls();
    virtual int storeControls();

    // 0 while running, 1 OK, 2 Cancel.
    int result() const { return modalResult(); }
    const QarvoResId& resource() const { return resource_; }

    // A temporary control object for the dialog item `id`, for a control that takes the item
    // over (QarvoControl::adopt); the caller deletes it. Null when there is no such item.
    QarvoControl* itemControl(int id);

protected:
    // Ends the dialog with the result: the modal loop when one runs, else the window.
    void finish(int result);

private:
    static INT_PTR CALLBACK dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    QarvoResId resource_;
};

// A dialog whose window is made by its constructor; often run modally by its caller
// (runModal), otherwise left modeless.
class QARVO_API QarvoModelessDialog : public QarvoDialog {
public:
    QarvoModelessDialog(QarvoWindow* owner, const QarvoResId& resource, int extra = 0);
};
