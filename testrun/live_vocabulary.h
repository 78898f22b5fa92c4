// The test-run program's two built-in vocabularies: control kinds by type name (the first kinds of
// the shared table) and window style names with their bits. Both look names up by the
// case-folding rule of the object model, so a name is found in any spelling that the
// program-wide comparison mode accepts.
#pragma once

#include <cstdint>
#include <string_view>

#include "objects/control_kinds.h"
#include "objects/style_table.h"

// The kind code of a type name among the kinds the test-run program builds as live controls
// (the shared codes 0 to 18, Edit to qBitmapButton), or -1 for any other name.
int liveControlKindOf(std::string_view typeName);

struct StyleName {
    const char* name;
    uint32_t value;
};
// The 145 style names the test-run program knows, in their order.
extern const StyleName liveStyleNames[145];

// Fills the table with the style names. An extended style (WS_EX_DLGMODALFRAME) is recognised
// but adds nothing: its bit means something else in the window style.
void buildStyleTable(StyleTable& table);
