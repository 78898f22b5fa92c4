// Win32 build: the generator's windows, until the progress window, the options dialog and the
// prompt window exist; questions are message boxes over the application's main window.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "generator/generator_ui.h"
#include "ui/messages/message_box.h"

namespace {

class Win32GeneratorUi : public GeneratorUi {
public:
    explicit Win32GeneratorUi(HWND mainWindow) : mainWindow_(mainWindow) {}

    // A quit that arrives during the run is posted again for the program's loop, and pumping
    // stops there.
    void pumpMessages() override {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }

    // No progress window yet: the file line and the spinner are not shown.
    void showProgressFile(const std::string&) override {}
    void showSpinner(const std::string&) override {}

    // No prompt window yet: the prompt text with OK and Cancel; OK keeps the initial value.
    bool prompt(const std::string& caption, const std::string& text, std::string&) override {
        return showMessageText(mainWindow_, 0, text, caption.c_str(),
                               MessageStyleOkCancel | MessageStyleQuestion) == MessageButtonOk;
    }

    // No options dialog yet: answered as cancelled.
    bool generationOptions(ObjectInstance*, std::vector<std::string>&) override { return false; }

    void runProgram(const std::string& commandLine) override {
        if (commandLine.compare(0, 5, "/OS2 ") == 0) {
            return;
        }
        const UINT started = WinExec(commandLine.c_str(), SW_SHOWNORMAL);
        if (started < 32) {
            char text[64];
            std::snprintf(text, sizeof text, "Unable to execute program. Error code %d",
                          static_cast<int>(started));
            showMessageText(mainWindow_, 0, text, "Program Execution Error",
                            MessageStyleOk | MessageStyleExclamation);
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

void installWin32GeneratorUi(void* mainWindow) {
    static Win32GeneratorUi* installed = nullptr;
    delete installed;
    installed = new Win32GeneratorUi(static_cast<HWND>(mainWindow));
    setGeneratorUi(installed);
}
