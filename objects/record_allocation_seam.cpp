/*
 * Counts record allocations in state shared file-wide and throws at a chosen one.
 */
#include "objects/record_allocation_seam.h"

#include <new>

namespace {

uint32_t failingAllocation = 0;
uint32_t allocationsCounted = 0;

}  // namespace

void setFailingRecordAllocation(uint32_t failing) {
    failingAllocation = failing;
    allocationsCounted = 0;
}

uint32_t recordAllocationsSinceSeamSet() {
    return allocationsCounted;
}

void noteRecordAllocation() {
    // Raised before the test, so 1 fails the first call after a reset.
    ++allocationsCounted;
    if (failingAllocation != 0 && allocationsCounted == failingAllocation) {
        throw std::bad_alloc();
    }
}
