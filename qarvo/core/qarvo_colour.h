// A colour as four bytes in memory order {red, green, blue, kind}. Portable: no Windows header.
// Kind 0 is a plain RGB colour; kind 1 a palette index held in red (low byte) and green (high
// byte); any other kind an RGB colour matched to the palette. The conversion to a system colour
// value keeps that meaning: kind 0 -> 0x00bbggrr, kind 1 -> 0x0100iiii, other -> 0x02bbggrr.
#pragma once

#include <cstdint>

#include "qarvo/core/qarvo_api.h"

struct QARVO_API QarvoColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t kind = 0;

    QarvoColour() = default;
    QarvoColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t k = 0)
        : red(r), green(g), blue(b), kind(k) {}
    // From a system colour value (COLORREF), byte for byte.
    QarvoColour(unsigned long value)  // NOLINT: converts like the system value it wraps
        : red(static_cast<std::uint8_t>(value & 0xFF)),
          green(static_cast<std::uint8_t>((value >> 8) & 0xFF)),
          blue(static_cast<std::uint8_t>((value >> 16) & 0xFF)),
          kind(static_cast<std::uint8_t>((value >> 24) & 0xFF)) {}

    // The system colour value (COLORREF).
    unsigned long value() const {
        if (kind == 0)
            return rgb();
        if (kind == 1)
            return 0x01000000UL | red | (static_cast<unsigned long>(green) << 8);
        return 0x02000000UL | rgb();
    }
    operator unsigned long() const { return value(); }  // NOLINT
    void clear() { red = green = blue = kind = 0; }

    bool operator==(const QarvoColour& o) const {
        return red == o.red && green == o.green && blue == o.blue && kind == o.kind;
    }
    bool operator!=(const QarvoColour& o) const { return !(*this == o); }

private:
    unsigned long rgb() const {
        return red | (static_cast<unsigned long>(green) << 8) |
               (static_cast<unsigned long>(blue) << 16);
    }
};
