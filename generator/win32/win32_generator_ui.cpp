/*
 * Implements the generator's user interface with plain Win32 calls, mostly message boxes owned by
 * the main window. The generator reaches it through the GeneratorUi interface once
 * installWin32GeneratorUi has registered the single instance. Calls that have no window behind
 * them return a fixed answer or do nothing, so a run can go on without them.
 */
#include "generator/win32/win32_generator_ui.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/run/generator_ui.h"

namespace {

constexpr int kStringLimit = 1024;

class Win32GeneratorUi : public GeneratorUi {
public:
    explicit Win32GeneratorUi(HWND mainWindow) : mainWindow_(mainWindow) {}

    // Strings come from the executable's own resources. A missing id gives an empty string, and a
    // text longer than 1023 characters is cut to leave room for the terminator.
    std::string loadString(unsigned id) override {
        char buffer[kStringLimit];
        const int length = LoadStringA(GetModuleHandleA(nullptr), id, buffer, sizeof buffer);
        return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
    }

    int showMessage(unsigned, const std::string& text, unsigned style) override {
        return MessageBoxA(mainWindow_, text.c_str(), kGeneratorCaption, style);
    }

    // Empties the message queue without waiting for more. Window procedures run inside this call,
    // so their handlers may act in the middle of a run.
    void pumpMessages() override {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }

    // No progress window yet: the file line and the spinner are not shown.
    void showProgressFile(const std::string&) override {}
    void showSpinner(const std::string&) override {}

    // No prompt window yet: the prompt text with OK and Cancel; OK keeps the initial value.
    bool prompt(const std::string& caption, const std::string& text, std::string&) override {
        return MessageBoxA(mainWindow_, text.c_str(), caption.c_str(),
                           MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
    }

    // No options dialog yet: answered as cancelled.
    bool generationOptions(ObjectInstance*, std::vector<std::string>&) override { return false; }

    void runProgram(const std::string& commandLine) override {
        // The prefix must match exactly, with its capitals and the trailing space; such a command
        // is dropped without a message.
        if (commandLine.compare(0, 5, "/OS2 ") == 0) {
            return;
        }
        const UINT started = WinExec(commandLine.c_str(), SW_SHOWNORMAL);
        // WinExec reports success with a value above 31, and lower values are error codes: 2, file
        // not found, is shown as "Error code 2". It does not wait for the program to end.
        if (started < 32) {
            char text[64];
            wsprintfA(text, "Unable to execute program. Error code %d", static_cast<int>(started));
            MessageBoxA(mainWindow_, text, "Program Execution Error", MB_OK | MB_ICONEXCLAMATION);
        }
    }

    void enableWindows(void* owner, bool enable) override {
        if (owner) {
            EnableWindow(static_cast<HWND>(owner), enable ? TRUE : FALSE);
        }
    }

    // No source editor yet.
    bool sourceEditorOpen(std::string&) override { return false; }
    bool sourceEditorNewFile() override { return true; }
    void sourceEditorLoad(const std::string&) override {}

private:
    HWND mainWindow_;
};

}  // namespace

// The instance is owned here. A second call deletes the earlier one, so no pointer to it may be
// kept across calls.
void installWin32GeneratorUi(void* mainWindow) {
    static Win32GeneratorUi* installed = nullptr;
    delete installed;
    installed = new Win32GeneratorUi(static_cast<HWND>(mainWindow));
    setGeneratorUi(installed);
}
