// Test seam of the object record readers: makes one allocation of a record part (a property,
// a container or an object) fail with std::bad_alloc, so that tests can show that a loader
// answers running out of memory as it answers a damaged file.
#pragma once

#include <cstdint>

// Starts counting the record allocations afresh; the one numbered failing (from 1) throws.
// 0: none fails.
void setFailingRecordAllocation(uint32_t failing);
// The record allocations counted since the seam was set: a run without a failure tells a test
// how many points there are to fail at.
uint32_t recordAllocationsSinceSeamSet();
// Counts one record allocation; throws std::bad_alloc when it is the planned one.
void noteRecordAllocation();
