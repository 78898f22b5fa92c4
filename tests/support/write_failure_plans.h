// The failure plans that refuse a writer's output at every point: each of the counted writes
// alone, each with every later write, and every close.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/file_write_seam.h"

inline std::vector<WriteFailurePlan> everyWriteFailure(uint32_t writes) {
    std::vector<WriteFailurePlan> plans;
    for (uint32_t n = 1; n <= writes; ++n) {
        plans.push_back({n, false, false});
        plans.push_back({n, true, false});
    }
    plans.push_back({0, false, true});
    return plans;
}
