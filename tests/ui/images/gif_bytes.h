// Hand-made GIF files for the reader's tests: each fixture spells out its blocks and its LZW
// codes with their bit widths; the helpers only pack them into bytes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
    std::uint8_t r, g, b;
};

class GifBytes {
public:
    // The signature ("GIF87a" or "GIF89a") and the screen descriptor, with a global table when
    // colours are given (their count must be a power of two from 2 to 256).
    GifBytes(const char* signature, const std::vector<Rgb>& globalColours);

    // 0x21, the label, then the sub-blocks as given, then the zero-length terminator.
    GifBytes& extension(std::uint8_t label, const std::vector<Bytes>& subBlocks);
    // The image descriptor, then a local table when colours are given.
    GifBytes& image(int width, int height, bool interlaced,
                    const std::vector<Rgb>& localColours = {});
    // The minimum code size, then the codes (code, bits) packed least significant bit first into
    // sub-blocks of at most 255 bytes, then the terminator.
    GifBytes& data(int minimumCodeSize, const std::vector<std::pair<int, int>>& codes);
    GifBytes& raw(std::initializer_list<std::uint8_t> bytes);
    GifBytes& trailer() { return raw({0x3B}); }

    const Bytes& bytes() const { return bytes_; }
    // The bytes cut after n of them.
    Bytes cutAfter(std::size_t n) const { return Bytes(bytes_.begin(), bytes_.begin() + n); }

    static Bytes packCodes(const std::vector<std::pair<int, int>>& codes);

private:
    void colourTable(const std::vector<Rgb>& colours);
    static std::uint8_t tableBits(std::size_t count);

    Bytes bytes_;
};

// Codes for a run of literals with the widths a decoder grows through: a clear code first, the
// end code last (for long fixtures whose widths would be tedious to spell out).
std::vector<std::pair<int, int>> literalRun(int minimumCodeSize, const std::vector<int>& literals);
