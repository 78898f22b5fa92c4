#include "ui/common/colour_text.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

struct NamedColour {
    const char* name;
    RgbColour colour;
};

const NamedColour kNamedColours[] = {
    {"RED", {255, 0, 0, 0}},      {"GREEN", {0, 255, 0, 0}},     {"BLUE", {0, 0, 255, 0}},
    {"BLACK", {0, 0, 0, 0}},      {"WHITE", {255, 255, 255, 0}}, {"LTGRAY", {192, 192, 192, 0}},
    {"GRAY", {128, 128, 128, 0}}, {"DKGRAY", {64, 64, 64, 0}},
};

// The low byte of an integer, as a colour component keeps it.
unsigned char lowByte(long value) {
    return static_cast<unsigned char>(static_cast<unsigned long>(value) & 0xFF);
}

// Reads "%d,%d,%d" as scanf would, stopping at the first number or comma missing; a number beyond
// int is kept at int's limit (scanf's overflow would be undefined).
void readComponents(const char* p, long* values, int count) {
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        const long value = std::strtol(p, &end, 10);
        if (end == p)
            return;
        values[i] = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : value;
        p = end;
        if (i + 1 < count) {
            if (*p != ',')
                return;
            ++p;
        }
    }
}

}  // namespace

RgbColour parseColor(const char* text) {
    RgbColour colour;
    if (!text)
        return colour;
    if (std::strncmp(text, "RGB(", 4) == 0) {
        long components[3] = {0, 0, 0};
        readComponents(text + 4, components, 3);
        colour.red = lowByte(components[0]);
        colour.green = lowByte(components[1]);
        colour.blue = lowByte(components[2]);
        return colour;
    }
    for (const NamedColour& named : kNamedColours) {
        if (std::strcmp(text, named.name) == 0)
            return named.colour;
    }
    return colour;
}
