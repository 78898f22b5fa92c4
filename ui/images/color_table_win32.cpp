// The Windows logical palette of a colour table.
#include <windows.h>

#include <vector>

#include "ui/images/color_table.h"

HPALETTE__* ColorTable::createPalette() const {
    const int n = count();
    // LOGPALETTE already contains one PALETTEENTRY, so the block has room for one more than
    // needed.
    std::vector<unsigned char> memory(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * (n > 0 ? n : 1));
    LOGPALETTE* palette = reinterpret_cast<LOGPALETTE*>(memory.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(n);
    for (int i = 0; i < n; ++i) {
        palette->palPalEntry[i].peRed = entry(i).red;
        palette->palPalEntry[i].peGreen = entry(i).green;
        palette->palPalEntry[i].peBlue = entry(i).blue;
        palette->palPalEntry[i].peFlags = 0;
    }
    // CreatePalette copies the entries, so the block may be freed on return while the palette
    // lives on.
    return CreatePalette(palette);
}
