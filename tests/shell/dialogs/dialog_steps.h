// Acts on the dialogs of a modal run while it runs: each step waits until a visible, enabled
// top-level window has its caption (an owner disabled by a nested dialog waits), then acts on
// it. A thread timer looks every 20 ms, so the steps run inside whichever modal loop is running;
// a step's posted commands are handled before the next tick. A step that finds no window for
// five seconds ends the wait: the active window is closed and timedOut() answers true.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class DialogSteps {
public:
    using Action = std::function<void(HWND dialog)>;

    DialogSteps() {
        current() = this;
        timer_ = SetTimer(nullptr, 0, 20, tick);
    }
    ~DialogSteps() {
        KillTimer(nullptr, timer_);
        current() = nullptr;
    }
    DialogSteps(const DialogSteps&) = delete;
    DialogSteps& operator=(const DialogSteps&) = delete;

    DialogSteps& on(const char* caption, Action action) {
        steps_.push_back({caption, std::move(action)});
        return *this;
    }
    bool finished() const { return next_ == steps_.size(); }
    bool timedOut() const { return timedOut_; }

private:
    struct Step {
        std::string caption;
        Action action;
    };

    static DialogSteps*& current() {
        static DialogSteps* steps = nullptr;
        return steps;
    }
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        DialogSteps* self = current();
        if (!self || self->running_ || self->finished())
            return;
        const Step& step = self->steps_[self->next_];
        HWND dialog = FindWindowA(nullptr, step.caption.c_str());
        if (!dialog || !IsWindowVisible(dialog) || !IsWindowEnabled(dialog)) {
            if (++self->idleTicks_ > 250) {
                self->timedOut_ = true;
                if (HWND active = GetActiveWindow())
                    PostMessageA(active, WM_CLOSE, 0, 0);
            }
            return;
        }
        self->idleTicks_ = 0;
        ++self->next_;
        // A step may pump messages (a nested dialog): no tick acts until it returns.
        self->running_ = true;
        step.action(dialog);
        self->running_ = false;
    }

    std::vector<Step> steps_;
    size_t next_ = 0;
    int idleTicks_ = 0;
    bool running_ = false;
    bool timedOut_ = false;
    UINT_PTR timer_ = 0;
};

// Posts a button's click to the dialog.
inline void clickButton(HWND dialog, int id) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

// Sends the notification of an item to the dialog, as the item would.
inline void notifyDialog(HWND dialog, int id, int code) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code), LPARAM(GetDlgItem(dialog, id)));
}

inline std::string itemText(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    std::string text(size_t(GetWindowTextLengthA(item)) + 1, '\0');
    text.resize(size_t(GetWindowTextA(item, text.data(), int(text.size()))));
    return text;
}

inline std::vector<std::string> listEntries(HWND dialog, int id) {
    std::vector<std::string> entries;
    HWND list = GetDlgItem(dialog, id);
    const int count = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::string text(size_t(SendMessageA(list, LB_GETTEXTLEN, WPARAM(i), 0)) + 1, '\0');
        text.resize(size_t(SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text.data()))));
        entries.push_back(text);
    }
    return entries;
}

inline bool itemEnabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

// Whether the window's centre is the rectangle's, to the pixel.
inline bool centredIn(HWND window, const RECT& area) {
    RECT rect;
    GetWindowRect(window, &rect);
    const int dx = (rect.left + rect.right) - (area.left + area.right);
    const int dy = (rect.top + rect.bottom) - (area.top + area.bottom);
    return dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2;
}
inline bool centredOnScreen(HWND window) {
    return centredIn(window, {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}
inline bool centredOver(HWND window, HWND owner) {
    RECT area;
    return owner && GetWindowRect(owner, &area) && centredIn(window, area);
}
