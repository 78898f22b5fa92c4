// The control kinds: the code of every object type ("isA") that the designer places and shows.
// The designer, the Object Manager's help and the test-run program all read this one table.
#pragma once

#include <string_view>

enum ControlKind : int {
    kindEdit = 0,
    kindStatic = 1,
    kindButton = 2,
    kindRadioButton = 3,
    kindCheckBox = 4,
    kindListBox = 5,
    kindComboBox = 6,
    kindGroupBox = 7,
    kindVScrollBar = 8,
    kindHScrollBar = 9,
    kindStaticFrame = 10,
    kindStaticRect = 11,
    kindStaticIcon = 12,
    kindCheckBox3d = 13,
    kindRadioButton3d = 14,
    kindGroupBox3d = 15,
    kindPanel3d = 16,
    kindStaticText3d = 17,
    kindBitmapButton = 18,
    kindBitmap = 19,
    kindPane = 20,
    kindTable = 21,
    kindToolItem = 22,
    kindStatusItem = 23,
    kindToolbar = 24,
    kindStatusLine = 25,
    kindMenu = 26,
    kindUserControl = 27,
    kindWindow = 28,
    kindDialog = 29,
    kindApplication = 30,
    kindStringMenuItem = 31,
    kindPopupMenuItem = 32,
    kindSeparatorMenuItem = 33,
    kindImageLoop = 34,
};

constexpr int kControlKindCount = 35;

struct ControlKindName {
    const char* name;
    int kind;
};
// Every kind, in the order of the codes.
extern const ControlKindName controlKindNames[kControlKindCount];

// The kind code of a type name, compared under the program-wide case mode; -1 for a type that
// is no control kind, and for null.
int controlKindOf(std::string_view typeName);
int controlKindOf(const char* typeName);
// The type name of a kind code; null for a code outside the table.
const char* controlKindName(int kind);
