// The six faces of a bitmap button strip, in strip order: up, up disabled, pressed from up,
// pressed from down, down, down disabled. They come from one drawn face whose silver pixels are
// the button's background and whose other pixels are the glyph.
#pragma once

#include <vector>

#include "tools/images/image_grid.h"

namespace imagekit {

enum ButtonFace {
    kFaceUp,
    kFaceUpDisabled,
    kFacePressedFromUp,
    kFacePressedFromDown,
    kFaceDown,
    kFaceDownDisabled,
    kButtonFaceCount
};

// Faces for a button that draws no border of its own: each face carries its raised or sunken
// bevel, the glyph moves one pixel right and down while pressed or down, and the down faces lie
// on the dithered background of a latched button.
std::vector<Grid> deriveButtonFaces(const Grid& drawn);

// Faces for a button that draws its own border and moves the image while pressed: only the
// glyph's colours change (grey when disabled, the dithered background when down).
std::vector<Grid> derivePlainButtonFaces(const Grid& drawn);

}  // namespace imagekit
