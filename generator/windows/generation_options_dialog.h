// The "Generation Options" dialog of the GenOptions function: the generation mode, the modules
// to generate and the additional files; OK writes the choice into the caller's string array.
#pragma once

#include <string>
#include <vector>

#include "generator/windows/generation_options_model.h"
#include "qarvo/dialogs/qarvo_dialog.h"

class ObjectInstance;
class QarvoCheckBox;
class QarvoListBox;
class QarvoRadioGroup;

class GenerationOptionsDialog : public QarvoDialog {
public:
    // Builds the dialog over the parent for the application object and the options array,
    // proposes what to generate, centres it on the parent and shows it; run() then runs it.
    GenerationOptionsDialog(QarvoWindow* parent, ObjectInstance& application,
                            std::vector<std::string>& options,
                            ModuleFileProbe& files = diskModuleFiles());
    ~GenerationOptionsDialog() override;

    // 1 once OK stored the choice.
    int accepted() const { return accepted_; }
    int onCommand(QarvoEvent& event) override;
    // The mode group's change: the proposal of the chosen mode.
    int applyGenerationMode(QarvoEvent& event);
    int showHelp(QarvoEvent& event);

private:
    void showState();
    void readState();

    ObjectInstance& application_;
    std::vector<std::string>& options_;
    ModuleFileProbe& files_;
    std::vector<std::string> entries_;
    GenerationOptionsState state_;
    QarvoListBox* modules_;
    QarvoCheckBox* fileBoxes_[kAdditionalFileCount];
    QarvoRadioGroup* modeGroup_;
    int accepted_ = 0;
};
