// The control kinds the designer knows (the shared table of objects/control_kinds.h) and the
// type a palette command places.
#pragma once

#include "objects/control_kinds.h"

// The first and last palette commands that place a control kind.
constexpr int kFirstPaletteCommand = 301;
constexpr int kLastPaletteCommand = 329;

struct PaletteKind {
    const char* typeName = nullptr;
    int kindCode = -1;
};

// The type and kind a palette command places; false for a command outside 301 to 329.
bool paletteKindOf(int paletteCommand, PaletteKind& kind);
