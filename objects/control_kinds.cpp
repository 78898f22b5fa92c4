/*
 * Translates control type names to kind codes and back through one constant table. Name to code
 * searches the rows in turn, while code to name uses the code as an index, so the two agree only
 * while row n holds kind n.
 */
#include "objects/control_kinds.h"

#include "foundation/yxcompare.h"

// A new kind needs its enumerator, a row at the index equal to its code, and a higher
// kControlKindCount. With a row too few, the last entry would be zeroed and have a null name.
const ControlKindName controlKindNames[kControlKindCount] = {
    {"Edit", kindEdit},
    {"Static", kindStatic},
    {"Button", kindButton},
    {"RadioButton", kindRadioButton},
    {"CheckBox", kindCheckBox},
    {"ListBox", kindListBox},
    {"ComboBox", kindComboBox},
    {"GroupBox", kindGroupBox},
    {"VScrollBar", kindVScrollBar},
    {"HScrollBar", kindHScrollBar},
    {"StaticFrame", kindStaticFrame},
    {"StaticRect", kindStaticRect},
    {"StaticIcon", kindStaticIcon},
    {"qCheckBox3d", kindCheckBox3d},
    {"qRadioButton3d", kindRadioButton3d},
    {"qGroupBox3d", kindGroupBox3d},
    {"qPanel3d", kindPanel3d},
    {"qStaticText3d", kindStaticText3d},
    {"qBitmapButton", kindBitmapButton},
    {"Bitmap", kindBitmap},
    {"Pane", kindPane},
    {"Table", kindTable},
    {"ToolItem", kindToolItem},
    {"StatusItem", kindStatusItem},
    {"Toolbar", kindToolbar},
    {"StatusLine", kindStatusLine},
    {"Menu", kindMenu},
    {"UserControl", kindUserControl},
    {"Window", kindWindow},
    {"Dialog", kindDialog},
    {"Application", kindApplication},
    {"StringMenuItem", kindStringMenuItem},
    {"PopupMenuItem", kindPopupMenuItem},
    {"SeparatorMenuItem", kindSeparatorMenuItem},
    {"ImageLoop", kindImageLoop},
};

int controlKindOf(std::string_view typeName) {
    // One comparison rule for every name, so that a type written in another letter case is
    // found whenever the program-wide mode ignores case.
    for (const ControlKindName& row : controlKindNames) {
        if (yxNamesEqual(typeName, row.name)) {
            return row.kind;
        }
    }
    return -1;
}

int controlKindOf(const char* typeName) {
    // Null is caught here because a string_view cannot be built from a null pointer.
    return typeName ? controlKindOf(std::string_view(typeName)) : -1;
}

const char* controlKindName(int kind) {
    // Code 34 gives "ImageLoop"; 35 and -1 fail the range check and give null.
    return kind >= 0 && kind < kControlKindCount ? controlKindNames[kind].name : nullptr;
}
