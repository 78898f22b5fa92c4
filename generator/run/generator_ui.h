// The generator's own windows, behind one replaceable seam: progress, prompt, options dialog,
// source editor, program start and window enabling. Its messages go through the message seam
// (generator/generator_messages.h).
//
// The Win32 build installs its windows (installWin32GeneratorUi); tests install a scriptable
// double (tests/generator/support/scripted_ui.h); by default a silent one stands in. The
// interpreter never includes a Windows header: it reaches the screen only here and through the
// message seam.
#pragma once

#include <string>
#include <vector>

class ObjectInstance;

class GeneratorUi {
public:
    virtual ~GeneratorUi();

    // Dispatches waiting window messages (the progress window's Cancel may then cancel the run).
    virtual void pumpMessages() = 0;
    // The progress window's file line and spinner line.
    virtual void showProgressFile(const std::string& text) = 0;
    virtual void showSpinner(const std::string& step) = 0;
    // The "User Input" prompt: shows the prompt text with the value in an edit field; answers
    // false when the user cancels, else true with the edited value.
    virtual bool prompt(const std::string& caption, const std::string& text,
                        std::string& value) = 0;
    // The Generation Options dialog for the object and the string array; true on OK.
    virtual bool generationOptions(ObjectInstance* object, std::vector<std::string>& files) = 0;
    // Starts a command line without waiting for it.
    virtual void runProgram(const std::string& commandLine) = 0;
    // Disables (false) or enables (true) the owner window and the designer windows for a run.
    virtual void enableWindows(void* owner, bool enable) = 0;

    // The source editor: whether it is open (and the file it shows); emptying it, which first
    // asks whether changed text is to be saved (false when the user cancels); reloading a file.
    virtual bool sourceEditorOpen(std::string& fileName) = 0;
    virtual bool sourceEditorNewFile() = 0;
    virtual void sourceEditorLoad(const std::string& fileName) = 0;
};

// The installed seam (never null). Installing null puts back the build's default.
GeneratorUi& generatorUi();
GeneratorUi* setGeneratorUi(GeneratorUi* ui);

// The default seam: shows nothing, and the prompt and the options dialog count as cancelled.
GeneratorUi& defaultGeneratorUi();

// Win32 build only (generator/windows/): installs the windows of the Win32 build, the progress
// window and the Generation Options dialog (the prompt is a message box over the main window);
// the program calls it once at start, with its main window (or null).
void installWin32GeneratorUi(void* mainWindow);
