// The named colours of the image sources: the sixteen colours of a 4-bit bitmap's palette, in
// palette order, and two that only masked images have.
#pragma once

#include <cstdint>
#include <string>

namespace imagekit {

struct NamedColour {
    const char* name;
    uint8_t red, green, blue;
};

enum : uint8_t {
    kBlack = 0,
    kMaroon,
    kGreen,
    kOlive,
    kNavy,
    kPurple,
    kTeal,
    kSilver,
    kGray,
    kRed,
    kLime,
    kYellow,
    kBlue,
    kFuchsia,
    kAqua,
    kWhite,
    kPaletteSize = 16,
    kTransparent = 16,  // icons and cursors: the screen shows through
    kInvert = 17,       // cursors only: the screen pixel is inverted
};

// The sixteen palette colours, index 0 to 15.
const NamedColour* paletteColours();

// The index of a colour name (the sixteen, "transparent", "invert"); -1 when unknown.
int colourByName(const std::string& name);

// The name of a colour index 0 to 17.
const char* colourName(uint8_t index);

}  // namespace imagekit
