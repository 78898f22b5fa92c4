// The pictures of a help archive as bitmaps, made from the archive's bytes in memory.
#pragma once

#include <cstdint>

class HelpArchive;
class QarvoBitmap;

// A new bitmap for the picture, or null when the archive has none or its bytes are no .bmp
// file. Nothing is written to disk.
QarvoBitmap* pictureBitmap(HelpArchive& archive, uint32_t pictureId);
