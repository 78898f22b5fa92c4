// The variable-length-code LZW decoding of GIF image data. Codes come least significant bit
// first from data sub-blocks (a count byte, then that many bytes) and decode into pixel values
// handed out one at a time.
//
// The data comes from outside, so nothing in it is trusted: a code above the next free entry,
// or a code that needs a previous code right after a clear, ends the image as corrupt; at 4096
// entries the table stops growing until the next clear; strings are decoded on a stack of the
// table's size. The end of the data (a zero-length block or the end of the stream) before the
// end code ends the image like the end code does.
#pragma once

#include <cstdint>
#include <functional>

class ByteStream;

class GifLzwDecoder {
public:
    enum Result { endCode, endOfData, corrupt };
    // Called for each pixel; answering false stops the decoding (the picture is full).
    using PixelSink = std::function<bool(int value)>;

    // minimumCodeSize must be 2 to 9 (the caller refuses others).
    GifLzwDecoder(ByteStream& stream, int minimumCodeSize);
    Result decode(const PixelSink& sink);

private:
    static constexpr int kTableSize = 4096;
    static constexpr int kMaxCodeBits = 12;

    // The next code of codeBits_ bits, or -1 at the end of the data.
    int nextCode();
    bool nextByte(std::uint8_t& byte);

    ByteStream& stream_;
    int minimumCodeSize_;
    int clearCode_;
    int endCode_;
    int codeBits_ = 0;
    std::uint32_t bitBuffer_ = 0;
    int bitCount_ = 0;
    std::uint8_t block_[255] = {};
    int blockLength_ = 0;
    int blockPosition_ = 0;
    bool dataEnded_ = false;

    std::uint16_t prefix_[kTableSize] = {};
    std::uint16_t suffix_[kTableSize] = {};
    std::uint16_t first_[kTableSize] = {};
    std::uint16_t stack_[kTableSize] = {};
};
