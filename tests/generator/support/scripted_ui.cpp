/*
 * Stands in for the generator's user interface: calls are recorded in public vectors and counters,
 * and dialogs are answered from replies queued beforehand. Replies must be queued before the run
 * that asks for them; prompts and the options dialog have separate queues, each used in the order
 * it was filled.
 */
#include "tests/generator/support/scripted_ui.h"

#include "generator/generation_progress.h"

namespace {

// Takes the next queued reply of a dialog: none left is a cancelled dialog; a confirmed one hands
// over its value.
template <class Value>
bool takeReply(std::deque<std::pair<bool, Value>>& replies, Value& value) {
    // An unscripted dialog therefore counts as cancelled instead of blocking the test.
    if (replies.empty()) {
        return false;
    }
    const auto reply = replies.front();
    replies.pop_front();
    // A cancelled reply is used up too, but leaves the caller's value as it was.
    if (reply.first) {
        value = reply.second;
    }
    return reply.first;
}

}  // namespace

ScriptedUi::ScriptedUi() : previous_(setGeneratorUi(this)) {}

ScriptedUi::~ScriptedUi() {
    // Nested doubles must end in reverse order, or an older seam would replace a living one.
    setGeneratorUi(previous_);
}

void ScriptedUi::answerPrompt(bool confirmed, const std::string& value) {
    promptAnswers_.emplace_back(confirmed, value);
}

void ScriptedUi::answerOptions(bool confirmed, const std::vector<std::string>& choices) {
    optionAnswers_.emplace_back(confirmed, choices);
}

void ScriptedUi::cancelAtPump(int pumpNumber) {
    cancelPump_ = pumpNumber;
}

void ScriptedUi::pumpMessages() {
    ++pumps;
    // Counting starts at 1 because pumps is raised first; the default of -1 therefore matches no
    // pump.
    if (pumps == cancelPump_ && generationProgress) {
        generationProgress->cancel();
    }
}

void ScriptedUi::showProgressFile(const std::string& text) {
    progressFiles.push_back(text);
}

void ScriptedUi::showSpinner(const std::string& step) {
    spinnerSteps.push_back(step);
}

bool ScriptedUi::prompt(const std::string& caption, const std::string& text, std::string& value) {
    prompts.push_back(text);
    return takeReply(promptAnswers_, value);
}

bool ScriptedUi::generationOptions(ObjectInstance*, std::vector<std::string>& files) {
    return takeReply(optionAnswers_, files);
}

void ScriptedUi::runProgram(const std::string& commandLine) {
    programs.push_back(commandLine);
}

void ScriptedUi::enableWindows(void*, bool enable) {
    windowsEnabled.push_back(enable);
}

bool ScriptedUi::sourceEditorOpen(std::string& fileName) {
    if (editorIsOpen) {
        fileName = editorFile;
    }
    return editorIsOpen;
}

bool ScriptedUi::sourceEditorNewFile() {
    ++editorNewFiles;
    return editorNewFileAnswer;
}

void ScriptedUi::sourceEditorLoad(const std::string& fileName) {
    editorLoads.push_back(fileName);
}
