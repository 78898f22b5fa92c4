// Test dialogs that act inside their own modal loop: each step runs from a posted message, so a
// step that posts a command (OK, Cancel) has it handled before the next step runs.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "qarvo/core/qarvo_event.h"

template <class Dialog>
class Steps {
public:
    using Step = std::function<void(Dialog&)>;

    void add(Step step) { steps_.push_back(std::move(step)); }
    // Called from setUp: the first step runs once the modal loop runs.
    void start(HWND dialog) {
        if (!steps_.empty())
            PostMessageA(dialog, message(), 0, 0);
    }
    // From the dialog's handleMessage: runs the next step; answers whether the event was one.
    bool handle(Dialog& dialog, const QarvoEvent& event) {
        if (event.message != message())
            return false;
        if (next_ < steps_.size()) {
            const HWND window = dialog.hwnd();
            steps_[next_++](dialog);
            // After what the step posted.
            if (next_ < steps_.size())
                PostMessageA(window, message(), 0, 0);
        }
        return true;
    }
    size_t ran() const { return next_; }

private:
    static UINT message() { return WM_APP + 17; }
    std::vector<Step> steps_;
    size_t next_ = 0;
};

// Posts a command of a push button (or a notification of an item) to the dialog.
inline void postCommand(HWND dialog, int id, int code = BN_CLICKED) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
