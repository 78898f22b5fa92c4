/*
 * Decodes GIF image data in three layers: nextByte() strips the sub-block counts, nextCode() cuts
 * codes out of the bytes, and decode() turns codes into pixels for the sink. Each table entry is a
 * previous code plus one pixel, so a string is a chain through prefix_. The block and bit state
 * start fresh only in a new decoder, so one decoder serves one image.
 */
#include "ui/images/gif_lzw_decoder.h"

#include "ui/images/byte_stream.h"

GifLzwDecoder::GifLzwDecoder(ByteStream& stream, int minimumCodeSize)
    : stream_(stream),
      minimumCodeSize_(minimumCodeSize),
      clearCode_(1 << minimumCodeSize),
      endCode_((1 << minimumCodeSize) + 1) {}

bool GifLzwDecoder::nextByte(std::uint8_t& byte) {
    if (blockPosition_ >= blockLength_) {
        if (dataEnded_)
            return false;
        std::uint8_t count = 0;
        if (stream_.read(&count, 1) != 1 || count == 0) {
            dataEnded_ = true;
            return false;
        }
        blockLength_ = stream_.read(block_, count);
        blockPosition_ = 0;
        if (blockLength_ < count)
            dataEnded_ = true;  // truncated: use what there is, then stop
        if (blockLength_ <= 0)
            return false;
    }
    byte = block_[blockPosition_++];
    return true;
}

int GifLzwDecoder::nextCode() {
    // At most 11 bits are left over when a byte is added, so the buffer holds 19 at most. With
    // 3-bit codes, 0x8C gives 4, then 1, and leaves 2 bits for the next byte to complete.
    while (bitCount_ < codeBits_) {
        std::uint8_t byte = 0;
        if (!nextByte(byte))
            return -1;
        bitBuffer_ |= static_cast<std::uint32_t>(byte) << bitCount_;
        bitCount_ += 8;
    }
    const int code = static_cast<int>(bitBuffer_ & ((1u << codeBits_) - 1));
    bitBuffer_ >>= codeBits_;
    bitCount_ -= codeBits_;
    return code;
}

GifLzwDecoder::Result GifLzwDecoder::decode(const PixelSink& sink) {
    const int firstFree = clearCode_ + 2;
    codeBits_ = minimumCodeSize_ + 1;
    int nextFree = firstFree;
    int previous = -1;
    for (;;) {
        const int code = nextCode();
        if (code < 0)
            return endOfData;
        if (code == clearCode_) {
            nextFree = firstFree;
            codeBits_ = minimumCodeSize_ + 1;
            previous = -1;
            continue;
        }
        if (code == endCode_)
            return endCode;
        if (code > nextFree || (code == nextFree && previous < 0) || code >= kTableSize)
            return corrupt;

        // The string of the code, last pixel first, onto the stack.
        int depth = 0;
        int walk = code;
        // The code about to be defined stands for the previous string plus that string's first
        // pixel: after a clear at minimum size 2, codes 1 and 6 give 1, then 1 1.
        if (code == nextFree) {
            stack_[depth++] = first_[previous];
            walk = previous;
        }
        while (walk >= firstFree) {
            // One place stays free for the literal pushed after the loop.
            if (depth >= kTableSize - 1)
                return corrupt;
            stack_[depth++] = suffix_[walk];
            walk = prefix_[walk];
        }
        stack_[depth++] = static_cast<std::uint16_t>(walk);
        const std::uint16_t firstPixel = static_cast<std::uint16_t>(walk);

        if (previous >= 0 && nextFree < kTableSize) {
            prefix_[nextFree] = static_cast<std::uint16_t>(previous);
            suffix_[nextFree] = firstPixel;
            first_[nextFree] =
                previous >= firstFree ? first_[previous] : static_cast<std::uint16_t>(previous);
            ++nextFree;
            // At minimum size 2, entries start at 6 and codes at 3 bits; once 6 and 7 are filled,
            // nextFree is 8 and codes grow to 4 bits.
            if (nextFree == (1 << codeBits_) && codeBits_ < kMaxCodeBits)
                ++codeBits_;
        }
        // A following code equal to nextFree looks up first_ of this one, so a literal needs its
        // entry too.
        if (code < firstFree)
            first_[code] = static_cast<std::uint16_t>(code);
        previous = code;

        while (depth > 0)
            if (!sink(stack_[--depth]))
                return endCode;
    }
}
