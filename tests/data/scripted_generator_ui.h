// The generator's seam for the tests and benchmarks of the data files.
#pragma once

#include <string>
#include <vector>

#include "generator/generator_ui.h"

class ObjectInstance;

// The generator's windows: the Generation Options dialog answers with the options the test chose,
// or Cancel. Its messages reach the fixture's recorder, which answers OK (No for questions).
class ScriptedGeneratorUi : public GeneratorUi {
public:
    std::vector<std::string> options{"0YYYYYY"};
    bool acceptOptions = true;

    void pumpMessages() override {}
    void showProgressFile(const std::string&) override {}
    void showSpinner(const std::string&) override {}
    bool prompt(const std::string&, const std::string&, std::string&) override { return false; }
    bool generationOptions(ObjectInstance*, std::vector<std::string>& files) override {
        if (acceptOptions) {
            files = options;
        }
        return acceptOptions;
    }
    void runProgram(const std::string&) override {}
    void enableWindows(void*, bool) override {}
    bool sourceEditorOpen(std::string&) override { return false; }
    bool sourceEditorNewFile() override { return true; }
    void sourceEditorLoad(const std::string&) override {}
};
