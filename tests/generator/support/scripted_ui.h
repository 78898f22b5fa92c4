// The generator's windows seam as a scriptable double for tests.
//
// While a ScriptedUi lives it is the installed seam and the message seam's recorder: messages are
// recorded with their formatted texts and answered as scripted (MessageBoxRecorder); pumps,
// progress lines, prompts and started programs are recorded. The previous seams come back when it
// ends.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "generator/run/generator_ui.h"
#include "ui/messages/message_box_recorder.h"

class ScriptedUi : public GeneratorUi, public MessageBoxRecorder {
public:
    ScriptedUi();
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    // Scripting (the messages' answers: MessageBoxRecorder::answer and answerNext).
    void answerPrompt(bool confirmed, const std::string& value);
    // The options dialog: confirmed or not, and the strings it leaves in the array.
    void answerOptions(bool confirmed, const std::vector<std::string>& choices = {});
    void cancelAtPump(int pumpNumber);  // the Cancel button, pressed at that pump

    // What happened.
    std::vector<std::string> progressFiles;
    std::vector<std::string> spinnerSteps;
    std::vector<std::string> prompts;
    std::vector<std::string> programs;
    // Called for every started program, inside the run: a test looks at the run there.
    std::function<void(const std::string&)> onProgram;
    std::vector<bool> windowsEnabled;
    int pumps = 0;
    // The source editor: open with that file when editorFile is set; newFile answers
    // editorNewFileAnswer; loads are recorded.
    bool editorIsOpen = false;
    std::string editorFile;
    bool editorNewFileAnswer = true;
    int editorNewFiles = 0;
    std::vector<std::string> editorLoads;

    void pumpMessages() override;
    void showProgressFile(const std::string& text) override;
    void showSpinner(const std::string& step) override;
    bool prompt(const std::string& caption, const std::string& text, std::string& value) override;
    bool generationOptions(ObjectInstance* object, std::vector<std::string>& files) override;
    void runProgram(const std::string& commandLine) override;
    void enableWindows(void* owner, bool enable) override;
    bool sourceEditorOpen(std::string& fileName) override;
    bool sourceEditorNewFile() override;
    void sourceEditorLoad(const std::string& fileName) override;

private:
    GeneratorUi* previous_;
    std::deque<std::pair<bool, std::string>> promptAnswers_;
    std::deque<std::pair<bool, std::vector<std::string>>> optionAnswers_;
    int cancelPump_ = -1;
};
