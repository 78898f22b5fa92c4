/*
 * Holds the user interface that the generator talks to, with a silent one as the fallback. Callers
 * fetch it through generatorUi() at each use, so a newly installed interface takes effect from the
 * next call.
 */
#include "generator/generator_ui.h"

GeneratorUi::~GeneratorUi() = default;

namespace {

// Shows nothing: the prompt and the options dialog count as cancelled, and no program is started.
class SilentGeneratorUi : public GeneratorUi {
public:
    void pumpMessages() override {}
    void showProgressFile(const std::string&) override {}
    void showSpinner(const std::string&) override {}
    bool prompt(const std::string&, const std::string&, std::string&) override { return false; }
    bool generationOptions(ObjectInstance*, std::vector<std::string>&) override { return false; }
    void runProgram(const std::string&) override {}
    void enableWindows(void*, bool) override {}
    bool sourceEditorOpen(std::string&) override { return false; }
    // Answers true because false would make generateForObject give up.
    bool sourceEditorNewFile() override { return true; }
    void sourceEditorLoad(const std::string&) override {}
};

GeneratorUi* installedUi = nullptr;

}  // namespace

GeneratorUi& defaultGeneratorUi() {
    static SilentGeneratorUi silent;
    return silent;
}

GeneratorUi& generatorUi() {
    return installedUi ? *installedUi : defaultGeneratorUi();
}

// The pointer is kept, not owned, so the object must outlive its installation. Passing null brings
// back the silent interface; the returned pointer lets a caller restore the previous one.
GeneratorUi* setGeneratorUi(GeneratorUi* ui) {
    GeneratorUi* previous = installedUi;
    installedUi = ui;
    return previous;
}
