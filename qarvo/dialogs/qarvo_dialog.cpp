#include "qarvo/dialogs/qarvo_dialog.h"

#include "qarvo/controls/qarvo_control.h"
#include "qarvo/core/qarvo_app.h"
#include "qarvo/core/qarvo_debug.h"

namespace {

// The dialog whose window the dialog manager is making: bound at the first message its window
// receives (WM_SETFONT or WM_NCCREATE, before the items exist), so that items of registered
// classes find their parent's object.
QarvoDialog* pendingDialog = nullptr;

}  // namespace

QarvoDialog::QarvoDialog(QarvoWindow* owner, const QarvoResId& resource)
    : QarvoFormWindow(NoCreate(), owner, nullptr, 0, nullptr, 0), resource_(resource) {
    setFrameworkClassName("DialogFrameCL");
}

QarvoDialog::~QarvoDialog() = default;

INT_PTR CALLBACK QarvoDialog::dialogProc(HWND hwnd, UINT message, WPARAM, LPARAM) {
    if (pendingDialog && !fromHandle(hwnd)) {
        QarvoDialog* dialog = pendingDialog;
        pendingDialog = nullptr;
        dialog->attachHandle(hwnd);
        // From here on the framework procedure sees the dialog's messages first; the dialog
        // manager's own procedure is the fallback (and calls back here, answering nothing).
        auto previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
            hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&QarvoWindow::windowProc)));
        dialog->setPreviousProcedure(previous);
    }
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

int QarvoDialog::createWindow() {
    if (hwnd())
        return 1;
    HWND ownerHwnd = parent() ? parent()->hwnd() : nullptr;
    QarvoDialog* outer = pendingDialog;
    pendingDialog = this;
    Watch watch(this);
    HWND made = CreateDialogParamA(resource_.module(), resource_.resourceName(), ownerHwnd,
                                   &QarvoDialog::dialogProc, 0);
    if (pendingDialog == this)
        pendingDialog = outer;
    if (watch.gone())
        return 0;
    if (!made) {
        qarvoDebug("QarvoDialog: the dialog template %d could not be loaded", resource_.id);
        return 0;
    }
    if (!hwnd())
        attachHandle(made);
    setStyle(static_cast<DWORD>(GetWindowLongA(made, GWL_STYLE)));
    if (qarvoApp && !parent() && !qarvoApp->mainWindow())
        qarvoApp->setMainWindow(this);
    return 1;
}

int QarvoDialog::run() {
    if (!hwnd() && !createWindow())
        return 0;
    loadControls();
    return runModal();
}

int QarvoDialog::loadControls() {
    std::vector<QarvoWindow*> controls = children();
    for (QarvoWindow* child : controls)
        child->loadData();
    return 1;
}

int QarvoDialog::storeControls() {
    std::vector<QarvoWindow*> controls = children();
    for (QarvoWindow* child : controls) {
        if (!child->validate()) {
            if (child->hwnd())
                SetFocus(child->hwnd());
            return 0;
        }
    }
    for (QarvoWindow* child : controls)
        child->storeData();
    return 1;
}

void QarvoDialog::finish(int result) {
    bool modal = isModal();
    endModal(result);
    if (!modal && hwnd())
        DestroyWindow(hwnd());  // may delete this (auto-delete)
}

int QarvoDialog::onCommand(QarvoEvent& e) {
    // A menu or accelerator command (no control), or a button's click; any other notification
    // of a control whose id happens to be IDOK or IDCANCEL is not a command.
    if (e.message != WM_COMMAND || (e.lParam != 0 && HIWORD(e.wParam) != BN_CLICKED))
        return 0;
    switch (LOWORD(e.wParam)) {
    case IDOK:
        if (storeControls())
            finish(1);
        return 1;
    case IDCANCEL:
        finish(2);
        return 1;
    default:
        return 0;
    }
}

int QarvoDialog::onClose(QarvoEvent&) {
    finish(2);
    return 1;
}

QarvoControl* QarvoDialog::itemControl(int id) {
    if (!hwnd() || !GetDlgItem(hwnd(), id))
        return nullptr;
    return new QarvoControl(this, id);
}

QarvoModelessDialog::QarvoModelessDialog(QarvoWindow* owner, const QarvoResId& resource, int)
    : QarvoDialog(owner, resource) {
    QarvoDialog::createWindow();
}
