// What the interpreter asks of windows, behind one replaceable seam.
//
// The Win32 build installs message boxes and its progress window; the native build installs a
// scriptable double (tests/generator/scripted_ui.h) or, by default, a silent one that answers OK
// and No. The interpreter never includes a Windows header: it reaches the screen only here.
#pragma once

#include <string>
#include <vector>

class ObjectInstance;

// Message box styles and button results, with the values of the Win32 API.
enum GeneratorMessageStyle : unsigned {
    GeneratorStyleOk = 0x00,
    GeneratorStyleOkCancel = 0x01,
    GeneratorStyleYesNo = 0x04,
    GeneratorStyleQuestion = 0x20,
    GeneratorStyleExclamation = 0x30,
};
enum GeneratorButton : int {
    GeneratorButtonOk = 1,
    GeneratorButtonCancel = 2,
    GeneratorButtonYes = 6,
    GeneratorButtonNo = 7,
};

// The caption of every generator message.
constexpr const char* kGeneratorCaption = "Velsant";

class GeneratorUi {
public:
    virtual ~GeneratorUi();

    // The string-table text of the id; empty when there is none.
    virtual std::string loadString(unsigned id) = 0;
    // Shows a complete message under kGeneratorCaption; answers the button pressed. The id is
    // the string-table id the text came from (0 for a text given whole).
    virtual int showMessage(unsigned id, const std::string& text, unsigned style) = 0;
    // Dispatches waiting window messages (the progress window's Cancel may then cancel the run).
    virtual void pumpMessages() = 0;
    // The progress window's file line and spinner line.
    virtual void showProgressFile(const std::string& text) = 0;
    virtual void showSpinner(const std::string& step) = 0;
    // The "User Input" prompt: shows the prompt text with the value in an edit field; answers
    // false when the user cancels, else true with the edited value.
    virtual bool prompt(const std::string& caption, const std::string& text, std::string& value) = 0;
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

// The build's default seam: message boxes in the Win32 build, a silent double natively.
GeneratorUi& defaultGeneratorUi();
