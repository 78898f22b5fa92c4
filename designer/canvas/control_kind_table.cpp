#include "designer/canvas/control_kind_table.h"

#include "foundation/yxstring.h"

namespace {

struct KindEntry {
    const char* typeName;
    int code;
    int paletteCommand;  // 0: not placed from the palette
};

const KindEntry kKinds[] = {
    {"Edit", 0, 302},
    {"Static", 1, 301},
    {"Button", 2, 305},
    {"RadioButton", 3, 306},
    {"CheckBox", 4, 307},
    {"ListBox", 5, 303},
    {"ComboBox", 6, 304},
    {"GroupBox", 7, 308},
    {"VScrollBar", 8, 309},
    {"HScrollBar", 9, 310},
    {"StaticFrame", 10, 311},
    {"StaticRect", 11, 312},
    {"StaticIcon", 12, 313},
    {"qCheckBox3d", 13, 326},
    {"qRadioButton3d", 14, 327},
    {"qGroupBox3d", 15, 329},
    {"qPanel3d", 16, 320},
    {"qStaticText3d", 17, 328},
    {"qBitmapButton", 18, 321},
    {"Bitmap", 19, 314},
    {"Pane", 20, 319},
    {"Table", 21, 318},
    {"ToolItem", 22, 316},
    {"StatusItem", 23, 317},
    {"Toolbar", 24, 322},
    {"StatusLine", 25, 323},
    {"Menu", 26, 324},
    {"UserControl", 27, 325},
    {"Window", 28, 0},
    {"Dialog", 29, 0},
    {"Application", 30, 0},
    {"StringMenuItem", 31, 0},
    {"PopupMenuItem", 32, 0},
    {"SeparatorMenuItem", 33, 0},
    {"ImageLoop", 34, 315},
};

}  // namespace

int controlKindOf(const char* typeName) {
    if (!typeName) {
        return -1;
    }
    // One comparison rule for every name, so that a type written in another letter case is
    // found whenever the program-wide mode ignores case.
    const YxCString name(typeName);
    for (const KindEntry& entry : kKinds) {
        if (name.compare(entry.typeName, currentCaseMode()) == 0) {
            return entry.code;
        }
    }
    return -1;
}

bool paletteKindOf(int paletteCommand, PaletteKind& kind) {
    for (const KindEntry& entry : kKinds) {
        if (entry.paletteCommand != 0 && entry.paletteCommand == paletteCommand) {
            kind.typeName = entry.typeName;
            kind.kindCode = entry.code;
            return true;
        }
    }
    return false;
}
