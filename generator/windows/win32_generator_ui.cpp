// Win32 build: the generator's windows. A run (and the runs nested in it) shows the progress
// window from the moment it disables its owner until it enables it again, and keeps the
// program's work windows (designer frames, Object Manager, Project Manager) disabled as a modal
// dialog does; GenOptions opens the
// Generation Options dialog and the "User Input" prompt over it; the source editor is the
// shell's editor window.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "generator/run/generator_ui.h"
#include "generator/windows/generation_options_dialog.h"
#include "generator/windows/generation_progress_window.h"
#include "objects/object_instance.h"
#include "ui/common/modal_nesting.h"
#include "ui/dialogs/prompt_window.h"
#include "ui/dialogs/ui_dialog_ids.h"
#include "ui/editor/source_editor_window.h"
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

    void showProgressFile(const std::string& text) override {
        if (progress_)
            progress_->showFileLine(text);
    }
    void showSpinner(const std::string& step) override {
        if (progress_)
            progress_->showSpinnerStep(step);
    }

    // The "User Input" prompt over the progress window; OK gives the edited value.
    bool prompt(const std::string& caption, const std::string& text, std::string& value) override {
        QarvoString result(value.c_str());
        PromptWindow window(owner(), IDD_USER_INPUT, caption.c_str(), text.c_str(), &result, 1);
        if (!window.accepted())
            return false;
        value = result.c_str();
        return true;
    }

    bool generationOptions(ObjectInstance* object, std::vector<std::string>& files) override {
        if (!object)
            return false;
        GenerationOptionsDialog dialog(owner(), *object, files);
        dialog.run();
        return dialog.accepted() == 1;
    }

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
        if (!enable && runDepth_++ == 0) {
            workWindowsOff_.reset(new ModalRun);
            progress_.reset(
                new GenerationProgressWindow(QarvoWindow::fromHandle(static_cast<HWND>(owner))));
        } else if (enable && runDepth_ > 0 && --runDepth_ == 0) {
            progress_.reset();
            workWindowsOff_.reset();
        }
    }

    // The shell's source editor window, when it is open.
    bool sourceEditorOpen(std::string& fileName) override {
        if (!sourceEditorWindow)
            return false;
        fileName = sourceEditorWindow->fileName();
        return true;
    }
    bool sourceEditorNewFile() override {
        return !sourceEditorWindow || sourceEditorWindow->newFile() == 1;
    }
    void sourceEditorLoad(const std::string& fileName) override {
        if (sourceEditorWindow)
            sourceEditorWindow->loadFile(fileName.c_str());
    }

private:
    // The progress window during a run, else the main window.
    QarvoWindow* owner() const {
        return progress_ ? progress_.get() : QarvoWindow::fromHandle(mainWindow_);
    }

    HWND mainWindow_;
    std::unique_ptr<GenerationProgressWindow> progress_;
    // The work windows stay disabled from the start of the outermost run to its end.
    std::unique_ptr<ModalRun> workWindowsOff_;
    int runDepth_ = 0;
};

}  // namespace

void installWin32GeneratorUi(void* mainWindow) {
    static Win32GeneratorUi* installed = nullptr;
    delete installed;
    installed = new Win32GeneratorUi(static_cast<HWND>(mainWindow));
    setGeneratorUi(installed);
}
