#include "tests/generator/support/scripted_ui.h"

#include <fstream>
#include <sstream>

#include "generator/run/run_context.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

#ifndef _WIN32
// Entries of a STRINGTABLE script: '    262, "Unable to open ... %s"', with \n, \t, \\ and ""
// escapes.
std::map<unsigned, std::string> parseStringTable(const std::string& script) {
    std::map<unsigned, std::string> entries;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t digits = line.find_first_of("0123456789");
        const size_t quote = line.find('"');
        if (digits == std::string::npos || quote == std::string::npos || digits > quote ||
            line.find_first_not_of(" \t") != digits) {
            continue;
        }
        std::string text;
        for (size_t i = quote + 1; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    text += '"';
                    ++i;
                    continue;
                }
                break;
            }
            if (c == '\\' && i + 1 < line.size()) {
                const char next = line[++i];
                text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
                continue;
            }
            text += c;
        }
        entries[static_cast<unsigned>(std::stoul(line.substr(digits)))] = text;
    }
    return entries;
}
#endif

// Takes the next queued reply of a dialog: none left is a cancelled dialog; a confirmed one hands
// over its value.
template <class Value>
bool takeReply(std::deque<std::pair<bool, Value>>& replies, Value& value) {
    if (replies.empty()) {
        return false;
    }
    const auto reply = replies.front();
    replies.pop_front();
    if (reply.first) {
        value = reply.second;
    }
    return reply.first;
}

}  // namespace

const std::map<unsigned, std::string>& generatorStringTable() {
    static const std::map<unsigned, std::string> table = [] {
#ifdef _WIN32
        std::map<unsigned, std::string> entries;
        char buffer[1024];
        for (unsigned id = 100; id < 300; ++id) {
            const int length = LoadStringA(GetModuleHandleA(nullptr), id, buffer, sizeof buffer);
            if (length > 0) {
                entries[id] = std::string(buffer, static_cast<size_t>(length));
            }
        }
        return entries;
#else
        std::ifstream file(VELSANT_GENERATOR_STRINGS);
        std::stringstream script;
        script << file.rdbuf();
        return parseStringTable(script.str());
#endif
    }();
    return table;
}

ScriptedUi::ScriptedUi() : previous_(setGeneratorUi(this)) {}

ScriptedUi::~ScriptedUi() {
    setGeneratorUi(previous_);
}

void ScriptedUi::answer(unsigned id, int button) {
    answers_[id] = button;
}

void ScriptedUi::answerNext(int button) {
    nextAnswers_.push_back(button);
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

std::vector<unsigned> ScriptedUi::ids() const {
    std::vector<unsigned> result;
    for (const ShownMessage& message : messages) {
        result.push_back(message.id);
    }
    return result;
}

std::string ScriptedUi::loadString(unsigned id) {
    const auto& table = generatorStringTable();
    const auto it = table.find(id);
    return it == table.end() ? std::string() : it->second;
}

int ScriptedUi::showMessage(unsigned id, const std::string& text, unsigned style) {
    messages.push_back({id, text, style});
    if (!nextAnswers_.empty()) {
        const int button = nextAnswers_.front();
        nextAnswers_.pop_front();
        return button;
    }
    const auto it = answers_.find(id);
    if (it != answers_.end()) {
        return it->second;
    }
    return (style & 0x0F) == GeneratorStyleYesNo ? GeneratorButtonNo : GeneratorButtonOk;
}

void ScriptedUi::pumpMessages() {
    ++pumps;
    if (pumps == cancelPump_ && activeRun()) {
        activeRun()->cancel();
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
    if (onProgram) {
        onProgram(commandLine);
    }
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
