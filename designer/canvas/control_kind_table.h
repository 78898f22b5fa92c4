// The control kinds the designer knows: the code of each type name, and the type a palette
// command places.
#pragma once

// The kind codes with a behaviour of their own on the canvas.
enum ControlKindCode : int {
    kKindEdit = 0,
    kKindComboBox = 6,
    kKindGroupBox = 7,
    kKindStaticIcon = 12,
    kKindBitmapButton = 18,
    kKindWindow = 28,
    kKindDialog = 29,
};

// The first and last palette commands that place a control kind.
constexpr int kFirstPaletteCommand = 301;
constexpr int kLastPaletteCommand = 329;

struct PaletteKind {
    const char* typeName = nullptr;
    int kindCode = -1;
};

// The kind code of a type name ("isA"), compared under the program-wide case mode; -1 for a
// type that is no control kind.
int controlKindOf(const char* typeName);
// The type and kind a palette command places; false for a command outside 301 to 329.
bool paletteKindOf(int paletteCommand, PaletteKind& kind);
