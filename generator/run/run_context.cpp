#include "generator/run/run_context.h"

#include <cstdio>
#include <cstdlib>

namespace {

RunContext* active = nullptr;

}  // namespace

RunContext::RunContext() : previous_(active) {
    active = this;
}

RunContext::~RunContext() {
    // While this run is still the active one: a variable that gives up its object looks at the
    // active run's table.
    variables.clear();
    active = previous_;
}

RunContext* activeRun() {
    return active;
}

RunContext& currentRun() {
    if (!active) {
        std::fputs("generator: the driver language was used outside a generation run\n", stderr);
        std::abort();
    }
    return *active;
}

VariableTable& variableTable() {
    return currentRun().variables;
}

InputPositionStack& inputPositions() {
    return currentRun().inputPositions;
}
