// The state of one test run that every live window shares: the project, the style names, the
// working directory, the menu ids handed out so far and the objects whose window is being built.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "objects/object_instance.h"
#include "objects/style_table.h"
#include "testrun/menu_tree.h"

class TestFrame;

struct LiveProject {
    ObjectInstance* project = nullptr;  // the loaded project's root; lives until the program ends
    StyleTable styles;
    std::string workingDirectory;  // the project's directory; live windows return to it
    MenuIdAllocator menuIds;
    bool mdiFrameOpen = false;  // the last frame built was an MDI frame
    // Objects whose live window is being constructed: a Constructor response that opens its own
    // object again (directly or through another window) is refused instead of recursing.
    std::set<const ObjectInstance*> opening;
    // The gone flag that the next TestWindow built watches from its start.
    bool* pendingGone = nullptr;
    // Object files loaded for responses that open a window of another file.
    std::vector<std::unique_ptr<ObjectInstance>> externalTrees;
    // The program's plain frame when one was opened; deleted at the end of the run.
    TestFrame* testFrame = nullptr;
};
