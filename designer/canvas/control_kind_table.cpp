/*
 * Translates a palette command into the control kind it places and that kind's type name, by
 * indexing a table that starts at the first command. The table's order must therefore follow the
 * command numbers.
 */
#include "designer/canvas/control_kind_table.h"

namespace {

// The kind each palette command places, from 301 on.
const int kPaletteKinds[kLastPaletteCommand - kFirstPaletteCommand + 1] = {
    kindStatic,       kindEdit,         kindListBox,        kindComboBox,      // 301-304
    kindButton,       kindRadioButton,  kindCheckBox,       kindGroupBox,      // 305-308
    kindVScrollBar,   kindHScrollBar,   kindStaticFrame,    kindStaticRect,    // 309-312
    kindStaticIcon,   kindBitmap,       kindImageLoop,      kindToolItem,      // 313-316
    kindStatusItem,   kindTable,        kindPane,           kindPanel3d,       // 317-320
    kindBitmapButton, kindToolbar,      kindStatusLine,     kindMenu,          // 321-324
    kindUserControl,  kindCheckBox3d,   kindRadioButton3d,  kindStaticText3d,  // 325-328
    kindGroupBox3d,                                                            // 329
};

}  // namespace

bool paletteKindOf(int paletteCommand, PaletteKind& kind) {
    // A command out of range leaves the caller's kind untouched.
    if (paletteCommand < kFirstPaletteCommand || paletteCommand > kLastPaletteCommand) {
        return false;
    }
    // Command 301 reads entry 0, kindStatic, and 329 reads entry 28, kindGroupBox3d.
    kind.kindCode = kPaletteKinds[paletteCommand - kFirstPaletteCommand];
    kind.typeName = controlKindName(kind.kindCode);
    return true;
}
