/*
 * Checks the designer's mode changes and its record of the current work window, without any real
 * window. Each run feeds a fresh DesignerModeState a list of steps and compares both the mode
 * reached and the tab order change returned. The change is the caller's only notice here that tab
 * order began or ended.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/core/designer_mode.h"

namespace {

struct Step {
    bool tool;  // chooseTool(value) instead of setMode(value)
    int value;
    int mode;
    TabOrderChange change;
};

// Mode 4 is tab order. Any request made in it only ends it: setMode(5) gives 0 with End, and a
// second setMode(5) gives 5.
TEST(DesignerModeState, ModeChangesInTurn) {
    struct Run {
        const char* name;
        std::vector<Step> steps;
    } runs[] = {
        {"tab order toggles",
         {{false, 4, 4, TabOrderChange::Begin}, {false, 4, 0, TabOrderChange::End}}},
        {"any change ends tab order",
         {{false, 4, 4, TabOrderChange::Begin},
          {false, 5, 0, TabOrderChange::End},
          {false, 5, 5, TabOrderChange::None}}},
        {"the arrow leaves tab order",
         {{false, 4, 4, TabOrderChange::Begin}, {true, 300, 0, TabOrderChange::End}}},
        {"a tool in tab order ends it first",
         {{false, 4, 4, TabOrderChange::Begin},
          {true, 305, 0, TabOrderChange::End},
          {true, 305, 1, TabOrderChange::None}}},
        {"tools arm and the arrow disarms",
         {{true, 305, 1, TabOrderChange::None},
          {true, 300, 0, TabOrderChange::None},
          {false, 2, 2, TabOrderChange::None}}},
    };
    for (const Run& run : runs) {
        DesignerModeState state;
        for (const Step& step : run.steps) {
            const TabOrderChange change =
                step.tool ? state.chooseTool(step.value) : state.setMode(step.value);
            EXPECT_EQ(state.mode(), step.mode) << run.name << " " << step.value;
            EXPECT_EQ(change, step.change) << run.name << " " << step.value;
        }
    }
}

// Going back to the arrow (300) does not reset the command: after 318 it stays 318.
TEST(DesignerModeState, PaletteCommandIsEditUntilAToolIsArmed) {
    DesignerModeState state;
    EXPECT_EQ(state.paletteCommand(), 302);
    state.chooseTool(300);
    EXPECT_EQ(state.paletteCommand(), 302);
    state.chooseTool(318);
    EXPECT_EQ(state.paletteCommand(), 318);
    state.chooseTool(300);
    EXPECT_EQ(state.paletteCommand(), 318);
}

// Windows are compared by address, so two plain integers can stand for them.
TEST(CurrentWorkWindow, AWindowThatGoesForgetsOnlyItself) {
    int frame = 0, manager = 0;
    CurrentWorkWindow current;
    current.set(&frame);
    current.forget(&manager);
    EXPECT_EQ(current.get(), &frame);
    current.forget(&frame);
    EXPECT_EQ(current.get(), nullptr);
}

}  // namespace
