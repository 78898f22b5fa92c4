/*
 * Builds GIF files in memory, byte by byte, for use as test fixtures. The constructor writes the
 * signature and screen descriptor, and the chained calls append blocks to the same buffer, so the
 * order of calls is the order in the file. Nothing checks that order or adds a trailer, which
 * leaves room for incomplete files. LZW codes come in as pairs of code and width, either written
 * by hand or made by literalRun, and data packs them into sub-blocks.
 */
#include "gif_bytes.h"

#include <cstring>

GifBytes::GifBytes(const char* signature, const std::vector<Rgb>& globalColours) {
    bytes_.assign(signature, signature + std::strlen(signature));
    const std::uint8_t packed =
        globalColours.empty() ? 0
                              : static_cast<std::uint8_t>(0x80 | tableBits(globalColours.size()));
    // The screen is 10 by 10, low byte first. In the packed byte 0x80 announces the global table
    // and the low bits give its size, so four colours make 0x81.
    raw({10, 0, 10, 0, packed, 0, 0});
    colourTable(globalColours);
}

// Finds the smallest n for which 2 << n reaches the count: 2 gives 0, 4 gives 1 and 256 gives 7. A
// count of 3 would also give 1 and so announce four entries where three are written.
std::uint8_t GifBytes::tableBits(std::size_t count) {
    std::uint8_t n = 0;
    while ((2u << n) < count)
        ++n;
    return n;
}

void GifBytes::colourTable(const std::vector<Rgb>& colours) {
    for (const Rgb& c : colours)
        raw({c.r, c.g, c.b});
}

GifBytes& GifBytes::extension(std::uint8_t label, const std::vector<Bytes>& subBlocks) {
    raw({0x21, label});
    for (const Bytes& block : subBlocks) {
        // The size has to fit in one byte, so a sub-block may hold at most 255 bytes. An empty one
        // would read as the terminator.
        bytes_.push_back(static_cast<std::uint8_t>(block.size()));
        bytes_.insert(bytes_.end(), block.begin(), block.end());
    }
    return raw({0});
}

GifBytes& GifBytes::image(int width, int height, bool interlaced,
                          const std::vector<Rgb>& localColours) {
    std::uint8_t packed = interlaced ? 0x40 : 0;
    if (!localColours.empty())
        packed |= static_cast<std::uint8_t>(0x80 | tableBits(localColours.size()));
    raw({0x2C, 0, 0, 0, 0, static_cast<std::uint8_t>(width & 0xFF),
         static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(height & 0xFF),
         static_cast<std::uint8_t>(height >> 8), packed});
    colourTable(localColours);
    return *this;
}

// New codes go in above the bits still waiting. For example, 4, 1 and 5 at 3 bits each build up
// 0x14C, which gives the bytes 0x4C and 0x01. At most 7 bits wait between codes, so a 12-bit code
// fits the 32-bit buffer easily.
Bytes GifBytes::packCodes(const std::vector<std::pair<int, int>>& codes) {
    Bytes out;
    std::uint32_t buffer = 0;
    int count = 0;
    for (const auto& [code, bits] : codes) {
        buffer |= static_cast<std::uint32_t>(code) << count;
        count += bits;
        while (count >= 8) {
            out.push_back(static_cast<std::uint8_t>(buffer & 0xFF));
            buffer >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        out.push_back(static_cast<std::uint8_t>(buffer & 0xFF));
    return out;
}

GifBytes& GifBytes::data(int minimumCodeSize, const std::vector<std::pair<int, int>>& codes) {
    bytes_.push_back(static_cast<std::uint8_t>(minimumCodeSize));
    const Bytes packed = packCodes(codes);
    // 300 packed bytes become sub-blocks of 255 and 45; without codes just the terminator follows.
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::size_t n = packed.size() - at < 255 ? packed.size() - at : 255;
        bytes_.push_back(static_cast<std::uint8_t>(n));
        bytes_.insert(bytes_.end(), packed.begin() + at, packed.begin() + at + n);
    }
    return raw({0});
}

GifBytes& GifBytes::raw(std::initializer_list<std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

std::vector<std::pair<int, int>> literalRun(int minimumCodeSize, const std::vector<int>& literals) {
    const int clear = 1 << minimumCodeSize;
    int bits = minimumCodeSize + 1;
    int next = clear + 2;
    std::vector<std::pair<int, int>> codes{{clear, bits}};
    for (std::size_t i = 0; i < literals.size(); ++i) {
        codes.emplace_back(literals[i], bits);
        // The first literal after a clear code adds no table entry, as there is no earlier code to
        // extend. With a minimum size of 2, next starts at 6 and reaches 8 after the third
        // literal, so the fourth is 4 bits wide. Once the table is full at 4096 the width stays at
        // 12.
        if (i > 0 && next < 4096) {
            ++next;
            if (next == (1 << bits) && bits < 12)
                ++bits;
        }
    }
    codes.emplace_back(clear + 1, bits);
    return codes;
}
