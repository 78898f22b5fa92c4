/*
 * Holds the sixteen palette colours and translates between colour names and indexes, including the
 * two mask colours that have no palette entry.
 */
#include "tools/images/image_palette.h"

namespace imagekit {

namespace {

// The position is the colour index, so the order must match the enum in the header.
const NamedColour kColours[] = {
    {"black", 0, 0, 0},       {"maroon", 128, 0, 0},     {"green", 0, 128, 0},
    {"olive", 128, 128, 0},   {"navy", 0, 0, 128},       {"purple", 128, 0, 128},
    {"teal", 0, 128, 128},    {"silver", 192, 192, 192}, {"gray", 128, 128, 128},
    {"red", 255, 0, 0},       {"lime", 0, 255, 0},       {"yellow", 255, 255, 0},
    {"blue", 0, 0, 255},      {"fuchsia", 255, 0, 255},  {"aqua", 0, 255, 255},
    {"white", 255, 255, 255},
};

}  // namespace

const NamedColour* paletteColours() {
    return kColours;
}

// Names must match exactly, in lower case.
int colourByName(const std::string& name) {
    for (int i = 0; i < kPaletteSize; ++i) {
        if (name == kColours[i].name)
            return i;
    }
    if (name == "transparent")
        return kTransparent;
    if (name == "invert")
        return kInvert;
    return -1;
}

const char* colourName(uint8_t index) {
    if (index < kPaletteSize)
        return kColours[index].name;
    // Every index above 16 reads as "invert", so callers must keep to 0 to 17.
    return index == kTransparent ? "transparent" : "invert";
}

}  // namespace imagekit
