// The test-run program's two built-in vocabularies: control kinds by type name and window style
// names with their bits. Both look names up by the case-folding rule of the object model, so a
// name is found in any spelling that the program-wide comparison mode accepts.
#pragma once

#include <cstdint>
#include <string_view>

#include "objects/style_table.h"

// Kind codes of the controls, shared with the designer's kind table.
enum ControlKind {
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
};

struct ControlKindName {
    const char* name;
    int kind;
};
extern const ControlKindName controlKindNames[19];

// The kind code of a type name ("isA"), or -1 when the name is no control kind.
int controlKindOf(std::string_view typeName);

struct StyleName {
    const char* name;
    uint32_t value;
};
// The 145 style names the test-run program knows, in their order.
extern const StyleName liveStyleNames[145];

// Fills the table with the style names. An extended style (WS_EX_DLGMODALFRAME) is recognised
// but adds nothing: its bit means something else in the window style.
void buildStyleTable(StyleTable& table);
