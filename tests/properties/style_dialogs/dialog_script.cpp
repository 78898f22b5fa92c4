/*
 * Plays queued steps into a dialog while the call that opened it is still blocked. The thread
 * timer has no window, so its callback is run by whatever message loop is active, here the
 * dialog's own. The callback gets no object of ours and finds the script through the shared
 * pointer that start() sets. Each tick looks up the open dialog anew and does nothing until there
 * is one.
 */
#include "tests/properties/style_dialogs/dialog_script.h"

namespace {

// The one script whose timer runs (scripts do not overlap).
DialogScript* running = nullptr;

struct Search {
    HWND owner;
    HWND found;
};

BOOL CALLBACK findOpenDialog(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    // A modal box disables its owner, so with a box on top the search passes over the dialog
    // beneath it.
    if (window != search->owner && IsWindowVisible(window) && IsWindowEnabled(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

DialogScript::~DialogScript() {
    if (timer_)
        KillTimer(nullptr, timer_);
    if (running == this)
        running = nullptr;
}

DialogScript& DialogScript::then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

void DialogScript::start() {
    running = this;
    timer_ = SetTimer(nullptr, 0, 20, tick);
}

HWND DialogScript::findDialog() const {
    Search search{owner_, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), findOpenDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void CALLBACK DialogScript::tick(HWND, UINT, UINT_PTR, DWORD) {
    DialogScript* script = running;
    if (!script || script->finished())
        return;
    HWND dialog = script->findDialog();
    if (!dialog)
        return;
    // The index moves on before the step runs, so a step that opens a nested message loop cannot
    // be started again by the next tick.
    script->steps_[script->next_++](dialog);
    if (script->finished()) {
        KillTimer(nullptr, script->timer_);
        script->timer_ = 0;
    }
}

DialogScript::Step DialogScript::click(int id) {
    return [id](HWND dialog) { SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0); };
}

DialogScript::Step DialogScript::command(int id) {
    return [id](HWND dialog) {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    };
}

DialogScript::Step DialogScript::post(int id) {
    return [id](HWND dialog) {
        // Posting lets the tick return and stop its timer before the dialog handles the button.
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    };
}

DialogScript::Step DialogScript::setItemText(int id, const char* text) {
    return [id, text](HWND dialog) { SetDlgItemTextA(dialog, id, text); };
}

DialogScript::Step DialogScript::selectEntry(int id, const char* text) {
    return [id, text](HWND dialog) {
        HWND list = GetDlgItem(dialog, id);
        const LRESULT index = SendMessageA(list, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text));
        SendMessageA(list, CB_SETCURSEL, WPARAM(index), 0);
        // CB_SETCURSEL sends no notification of its own, so the dialog would not react to the new
        // selection without this.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(list));
    };
}

std::string windowText(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}
