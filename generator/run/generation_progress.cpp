/*
 * Keeps the state of a run's progress and forwards what is to be seen to the installed generator
 * windows. The spinner position is one global, while the cancel flag and file name belong to each
 * progress object.
 */
#include "generator/run/generation_progress.h"

#include "generator/run/generator_ui.h"

int spinnerPosition = 0;

namespace {

const char* const kSpinnerSteps[] = {"|", "/", "-", "\\", ""};
constexpr int kSpinnerStepCount = sizeof kSpinnerSteps / sizeof kSpinnerSteps[0];

}  // namespace

const char* spinnerStep(int position) {
    // The position is a writable global, so a value outside the table gives an empty text rather
    // than a read past the array.
    if (position < 0 || position >= kSpinnerStepCount) {
        return "";
    }
    return kSpinnerSteps[position];
}

GenerationProgress::GenerationProgress() = default;

void GenerationProgress::showOutputFile(const std::string& name) {
    outputFile = name;
    generatorUi().showProgressFile("Generating File: " + name);
}

void GenerationProgress::turnSpinner() {
    generatorUi().showSpinner(spinnerStep(spinnerPosition));
    // Position 4 shows the empty step, then (4 + 1) % 5 goes back to 0.
    spinnerPosition = (spinnerPosition + 1) % kSpinnerStepCount;
}

void GenerationProgress::cancel() {
    cancelled = 1;
}
