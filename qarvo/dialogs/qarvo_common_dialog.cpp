/*
 * Shows the system's file, font, colour and print dialogs, or lets an active dialog script answer
 * in their place. A request first resolves the owner window, then builds a Scripted, which reports
 * the dialog to the script and holds its answer. If the script answers, no dialog opens. If it
 * asks for dismissal, the real dialog opens with cancelWhenBuilt() as its hook and is cancelled
 * once built. Without a script the user decides. The print dialog also keeps its printer settings
 * between runs.
 */
#include "qarvo/dialogs/qarvo_common_dialog.h"

#include <commdlg.h>

#include <cstring>
#include <string>

#include "qarvo/core/qarvo_app.h"
#include "qarvo/dialogs/qarvo_dialog_script.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/windows/qarvo_window.h"

namespace {

HWND ownerHandle(QarvoWindow* owner) {
    // Without an owner the application's main window is used, if there is one; otherwise the
    // dialog has no owner.
    if (!owner && qarvoApp)
        owner = qarvoApp->mainWindow();
    return owner ? owner->hwnd() : nullptr;
}

// A script's answer for one dialog, or null when the dialog is really shown (no script, or the
// script lets it open to dismiss it).
struct Scripted {
    QarvoDialogScript* script = nullptr;
    QarvoDialogAnswer answer;
    bool dismiss = false;

    // Building this calls take() on an active script, so one dialog request must build just one.
    Scripted(QarvoDialogKind kind, HWND owner, const char* text, const char* caption) {
        script = QarvoDialogScript::active();
        if (!script)
            return;
        QarvoShownDialog shown;
        shown.kind = kind;
        shown.owner = owner;
        shown.text = text;
        shown.caption = caption;
        answer = script->take(shown);
        dismiss = answer.dismiss;
    }
    // The script answers in place of the dialog.
    bool answers() const { return script && !dismiss; }
};

// The hook of a dismissed dialog: cancels it once it has been built. Explorer-style file
// dialogs hook a child of the dialog; the others hook the dialog itself.
UINT_PTR CALLBACK cancelWhenBuilt(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        HWND target = (GetWindowLongA(dialog, GWL_STYLE) & WS_CHILD) ? GetParent(dialog) : dialog;
        // Posted and not sent, so that the cancel is handled after WM_INITDIALOG has returned and
        // the dialog is fully set up.
        PostMessageA(target, WM_COMMAND, IDCANCEL, 0);
    }
    // Answering 0 leaves the message to the dialog's own processing.
    return 0;
}

// Whether the real dialog is to be dismissed by its hook (recorded as opened for real).
bool dismissing(const Scripted& s) {
    if (!s.dismiss)
        return false;
    // script needs no null test here: dismiss becomes true just from the answer of an active
    // script.
    s.script->markLastReal();
    return true;
}

// "desc\0pattern\0...\0\0" from the pairs.
std::string filterText(const char* const* filters) {
    std::string text;
    // The pairs end at a null or empty description. The pair Text and *.txt gives Text\0*.txt\0
    // before the final terminator, and a null pattern becomes *.*.
    for (; filters && filters[0] && filters[0][0]; filters += 2) {
        text += filters[0];
        text += '\0';
        text += filters[1] ? filters[1] : "*.*";
        text += '\0';
    }
    // With no pairs this is the whole text, so a size of 1 tells fileDialog() to pass no filter.
    text += '\0';
    return text;
}

bool fileDialog(bool save, QarvoWindow* owner, const char* title, const char* initialName,
                const char* const* filters, char* nameBuf) {
    if (!nameBuf)
        return false;
    HWND ownerHwnd = ownerHandle(owner);
    Scripted s(save ? QarvoDialogKind::saveFile : QarvoDialogKind::openFile, ownerHwnd, initialName,
               title);
    if (s.answers()) {
        if (!s.answer.ok)
            return false;
        // At most nameSize - 1 characters and a terminator are written, so the caller's buffer
        // must hold nameSize bytes.
        lstrcpynA(nameBuf, s.answer.text.c_str(), QarvoCommonDialog::nameSize);
        return true;
    }
    // The dialog edits a local copy, so a cancel leaves the caller's buffer as it was.
    char name[QarvoCommonDialog::nameSize] = {};
    if (initialName)
        lstrcpynA(name, initialName, sizeof name);
    // ofn keeps just a pointer into this string, which therefore has to live until the dialog
    // returns.
    std::string filter = filterText(filters);
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = ownerHwnd;
    ofn.lpstrFilter = filter.size() > 1 ? filter.c_str() : nullptr;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name;
    ofn.nMaxFile = sizeof name;
    ofn.lpstrTitle = title;
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    if (dismissing(s)) {
        ofn.Flags |= OFN_ENABLEHOOK;
        ofn.lpfnHook = cancelWhenBuilt;
    }
    BOOL chosen = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
    if (!chosen)
        return false;
    lstrcpynA(nameBuf, name, QarvoCommonDialog::nameSize);
    return true;
}

}  // namespace

bool QarvoCommonDialog::openFile(QarvoWindow* owner, const char* title, const char* initialName,
                                 const char* const* filters, char* nameBuf) {
    return fileDialog(false, owner, title, initialName, filters, nameBuf);
}

bool QarvoCommonDialog::saveFile(QarvoWindow* owner, const char* title, const char* initialName,
                                 const char* const* filters, char* nameBuf) {
    return fileDialog(true, owner, title, initialName, filters, nameBuf);
}

QarvoFontChoice QarvoCommonDialog::chooseFont(QarvoWindow* owner, QarvoColour colour,
                                              const QarvoFont* initial) {
    QarvoFontChoice choice;
    HWND ownerHwnd = ownerHandle(owner);
    Scripted s(QarvoDialogKind::font, ownerHwnd, initial ? initial->faceName() : "", nullptr);
    if (s.answers()) {
        // A refusal returns the choice as it was built, and no font is created.
        if (!s.answer.ok)
            return choice;
        choice.ok = true;
        choice.font = new QarvoFont(s.answer.text.c_str(), s.answer.pointSize, s.answer.weight);
        choice.colour = s.answer.colour;
        return choice;
    }
    // lf works both ways: CF_INITTOLOGFONTSTRUCT makes the dialog start from it, and the user's
    // selection is written back to it. Without an initial font it starts from the stock system
    // font.
    LOGFONTA lf = {};
    if (initial)
        lf = initial->logFont();
    else
        GetObjectA(GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
    CHOOSEFONTA cf = {};
    cf.lStructSize = sizeof cf;
    cf.hwndOwner = ownerHwnd;
    cf.lpLogFont = &lf;
    cf.rgbColors = static_cast<COLORREF>(colour);
    cf.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    if (dismissing(s)) {
        cf.Flags |= CF_ENABLEHOOK;
        cf.lpfnHook = cancelWhenBuilt;
    }
    if (!ChooseFontA(&cf))
        return choice;
    choice.ok = true;
    // ChooseFontA gives iPointSize in tenths of a point, so a 12 point choice arrives as 120.
    choice.font = new QarvoFont(lf.lfFaceName, cf.iPointSize, lf.lfWeight, lf.lfItalic != 0,
                                lf.lfUnderline != 0);
    choice.colour = QarvoColour(cf.rgbColors);
    return choice;
}

QarvoColourChoice QarvoCommonDialog::chooseColour(QarvoWindow* owner, QarvoColour initial) {
    QarvoColourChoice choice;
    HWND ownerHwnd = ownerHandle(owner);
    Scripted s(QarvoDialogKind::colour, ownerHwnd, nullptr, nullptr);
    if (s.answers()) {
        choice.ok = s.answer.ok;
        // A refusal hands back the initial colour, the same result as cancelling the real dialog
        // below.
        choice.colour = s.answer.ok ? s.answer.colour : initial;
        return choice;
    }
    // The user's custom colours live as long as the program.
    static COLORREF custom[16] = {};
    CHOOSECOLORA cc = {};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = ownerHwnd;
    // CC_RGBINIT makes the dialog open with this colour selected; the same field later returns the
    // chosen one.
    cc.rgbResult = static_cast<COLORREF>(initial);
    cc.lpCustColors = custom;
    cc.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (dismissing(s)) {
        cc.Flags |= CC_ENABLEHOOK;
        cc.lpfnHook = cancelWhenBuilt;
    }
    choice.colour = initial;
    if (!ChooseColorA(&cc))
        return choice;
    choice.ok = true;
    choice.colour = QarvoColour(cc.rgbResult);
    return choice;
}

// ---- QarvoPrintDialog ----

QarvoPrintDialog::QarvoPrintDialog() {
    // The default printer, asked for without showing anything.
    PRINTDLGA pd = {};
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_RETURNDEFAULT;
    if (PrintDlgA(&pd)) {
        // PrintDlgA leaves both global memory blocks to its caller. They are kept for run() and
        // freed in the destructor.
        devMode_ = pd.hDevMode;
        devNames_ = pd.hDevNames;
        notReady_ = false;
    }
}

QarvoPrintDialog::~QarvoPrintDialog() {
    if (devMode_)
        GlobalFree(devMode_);
    if (devNames_)
        GlobalFree(devNames_);
}

bool QarvoPrintDialog::run(QarvoWindow* owner) {
    HWND ownerHwnd = ownerHandle(owner);
    Scripted s(QarvoDialogKind::print, ownerHwnd, nullptr, nullptr);
    if (s.answers())
        return s.answer.ok;
    // Tested after the script, so a scripted answer does not depend on the printer lookup in the
    // constructor.
    if (notReady_)
        return false;
    PRINTDLGA pd = {};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = ownerHwnd;
    pd.hDevMode = devMode_;
    pd.hDevNames = devNames_;
    pd.Flags = PD_NOSELECTION | PD_NOPAGENUMS;
    if (dismissing(s)) {
        pd.Flags |= PD_ENABLEPRINTHOOK;
        pd.lpfnPrintHook = cancelWhenBuilt;
    }
    BOOL chosen = PrintDlgA(&pd);
    // The dialog may replace the blocks it was given, so both handles are taken back even after a
    // cancel. The destructor would otherwise free stale ones, and the next run() would start from
    // them.
    devMode_ = pd.hDevMode;
    devNames_ = pd.hDevNames;
    // A device context returned here belongs to the caller, and nothing in this class keeps it.
    if (chosen && pd.hDC)
        DeleteDC(pd.hDC);
    return chosen != FALSE;
}
