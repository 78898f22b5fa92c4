// The kinds of forward scan whose ends the driver library remembers (DriverLibrary::rememberScan),
// with what a scan depends on besides the text: the delimiter (in the block keywords), the
// comparison mode and the depth it starts at.
#pragma once

#include <cstdint>

#include "foundation/yxstring.h"
#include "generator/run/run_context.h"

enum ScanKind : uint32_t { ScanSkipBlock = 1, ScanBreak = 2, ScanSwitch = 3 };

inline uint32_t scanKind(ScanKind kind, const RunContext& run, int depth) {
    return (uint32_t(kind) << 24) | (uint32_t(depth & 0xFF) << 16) |
           (uint32_t(currentCaseMode()) << 8) | uint32_t(uint8_t(run.settings.delimiter));
}
