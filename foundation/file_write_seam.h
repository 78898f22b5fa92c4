// Test seam of the safe writer: makes its writes and its close fail on purpose, so that tests can
// show that a failure at any point leaves the previous file as it was.
#pragma once

#include <cstdint>

struct WriteFailurePlan {
    uint32_t failingWrite = 0;     // the number (from 1) of the write that fails; 0: none
    bool everyWriteAfter = false;  // every write after that one fails too
    bool failClose = false;        // every close of a new file fails
    bool failWritesBehind = false; // the writes of a large file's own thread fail
};

// Starts counting the writes of every SafeFileWriter afresh under the plan.
void setWriteFailurePlan(const WriteFailurePlan& plan);
void clearWriteFailurePlan();
// The writes counted since the plan was set: a run without failures tells a test how many
// points there are to fail at.
uint32_t writesSinceFailurePlan();
