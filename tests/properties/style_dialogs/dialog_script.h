// Drives a dialog that runs modally inside a call: a thread timer runs one step per tick on the
// program's open dialog (the enabled, visible top-level window other than the test's owner), so
// that each step sees what the previous one did. A step that ends the dialog is the last.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class DialogScript {
public:
    using Step = std::function<void(HWND dialog)>;

    // The window the script leaves alone (the test's owner window).
    explicit DialogScript(HWND owner) : owner_(owner) {}
    ~DialogScript();

    DialogScript& then(Step step);
    // Starts the timer; the steps run while the caller's modal loop runs.
    void start();
    // Whether every step ran.
    bool finished() const { return next_ == steps_.size(); }

    // Steps.
    static Step click(int id);    // a button's click, as the user makes it
    static Step command(int id);  // WM_COMMAND of a push button
    static Step post(int id);     // the same, posted (OK, Cancel: ends the loop)
    static Step setItemText(int id, const char* text);
    // Selects the entry of a drop-down list and tells the dialog of the change.
    static Step selectEntry(int id, const char* text);

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR timer, DWORD);
    HWND findDialog() const;

    HWND owner_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    UINT_PTR timer_ = 0;
};

// The window's text.
std::string windowText(HWND window);
