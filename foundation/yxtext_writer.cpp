// The portable text form, writing side: numbers in decimal each followed by a newline; strings
// quoted with every non-printable byte escaped, wrapped at 80 columns.
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "foundation/yxstream.h"

using namespace yx_text_form;

namespace {

constexpr size_t kBlockSize = 32768;

// The most bytes that writing count characters of a string can take: every one escaped to four
// bytes, a line feed before each line of at least 77 of them, the two quotes with theirs, and the
// two bytes past a short escape that its four-byte copy may fill.
constexpr size_t mostBytesFor(size_t count) {
    return 4 * count + count / 16 + 8;
}
// The most bytes of a number's line.
constexpr size_t kLongestNumber = 24;
// Strings are written in pieces of at most this many characters, each with room for its worst
// case.
constexpr uint32_t kStringPiece = 4096;
static_assert(mostBytesFor(kStringPiece) + kLongestNumber <= kBlockSize,
              "a piece and a length always fit an empty block");

}  // namespace

YxTextWriter::YxTextWriter(std::ostream& stream)
    : stream_(stream.rdbuf()), column_(0), block_(new char[kBlockSize]) {
    at_ = block_.get();
    end_ = at_ + kBlockSize;
    bindStream(stream_);
}
YxTextWriter::YxTextWriter(std::streambuf* buffer)
    : stream_(buffer), column_(0), block_(new char[kBlockSize]) {
    at_ = block_.get();
    end_ = at_ + kBlockSize;
    bindStream(stream_);
}
YxTextWriter::~YxTextWriter() {
    sendPending();
    stream_.flush();
}

void YxTextWriter::sendPending() const {
    if (at_ != block_.get())
        stream_.write(block_.get(), std::streamsize(at_ - block_.get()));
    at_ = block_.get();
}

// Each state answer first sends what the block holds.
#define YX_STATE_AFTER_SENDING(name)     \
    int YxTextWriter::name() const {     \
        sendPending();                   \
        return YxStdStreamState::name(); \
    }

YX_STATE_AFTER_SENDING(eof)
YX_STATE_AFTER_SENDING(fail)
YX_STATE_AFTER_SENDING(bad)
YX_STATE_AFTER_SENDING(good)
YX_STATE_AFTER_SENDING(rdstate)
#undef YX_STATE_AFTER_SENDING

void YxTextWriter::clear(int state) {
    sendPending();
    YxStdStreamState::clear(state);
}

// A line of at most kRoom - 1 characters and its line feed.
void YxTextWriter::writeLine(const char* text, size_t length) {
    makeRoom();
    copyPiece(at_, text, uint32_t(length));
    at_[length] = '\n';
    at_ += length + 1;
}

// Writes the shortest %g form, from 6 significant digits up, that reads back as the same value.
void YxTextWriter::writeReal(double value, bool single) {
    char text[40];
    int maxDigits = single ? FLT_DECIMAL_DIG : DBL_DECIMAL_DIG;
    for (int digits = 6; digits <= maxDigits; ++digits) {
        snprintf(text, sizeof text, "%.*g", digits, value);
        if (single ? strtof(text, nullptr) == float(value) : strtod(text, nullptr) == value)
            break;
        if (value != value)
            break;  // NaN never compares equal
    }
    writeLine(text, strlen(text));
}

namespace {

// The decimal digits of a number and a line feed, as "%u\n" or "%d\n" gives them, at out;
// answers their end. Counts and lengths are mostly one or two digits: those are stored directly.
char* putDecimalAt(char* out, unsigned long long magnitude, bool negative) {
    if (!negative && magnitude < 100) {
        memcpy(out, kSmallNumbers.text[magnitude], 4);
        return out + kSmallNumbers.length[magnitude];
    }
    char text[24];
    char* digits = text + sizeof text;
    do {
        *--digits = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        *--digits = '-';
    const size_t length = size_t(text + sizeof text - digits);
    memcpy(out, digits, length);
    out[length] = '\n';
    return out + length + 1;
}

// A quote, on a new line when it would pass the line width, as putForm puts one, but exactly
// one byte: the room of a long string counts no bytes past its closing quote.
char* putQuoteAt(char* out, int& column) {
    if (++column > kTextLineWidth) {
        column = 1;
        *out++ = '\n';
    }
    *out++ = '"';
    return out;
}

}  // namespace

// One byte as a string's character is written, without quotes.
void YxTextWriter::putEscaped(unsigned char byte) {
    at_ = putCharacters(at_, column_, &byte, 1);
}

void YxTextWriter::makeRoomFor(size_t bytes) {
    if (size_t(end_ - at_) < bytes)
        sendPending();
}

void YxTextWriter::putQuoted(const char* characters, uint32_t n, bool withLength) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(characters);
    uint32_t piece = std::min(n, kStringPiece);
    makeRoomFor(mostBytesFor(piece) + kLongestNumber);
    // The cursor and the column stay in locals: stores through the block could alias members.
    char* out = at_;
    int column = column_;
    if (withLength)
        out = putDecimalAt(out, n, false);
    out = putQuoteAt(out, column);
    for (;;) {
        out = putCharacters(out, column, bytes, piece);
        bytes += piece;
        n -= piece;
        if (n == 0)
            break;
        at_ = out;
        piece = std::min(n, kStringPiece);
        makeRoomFor(mostBytesFor(piece));
        out = at_;
    }
    at_ = putQuoteAt(out, column);
    column_ = column;
}

YxWriter& YxTextWriter::putString(const char* characters, uint32_t n) {
    makeRoom();
    if (!putShort(at_, column_, characters, n, false))
        putQuoted(characters, n, false);
    return *this;
}

// Numbers leave the column alone.
void YxTextWriter::writeDecimal(unsigned long long magnitude, bool negative) {
    makeRoom();
    at_ = putDecimalAt(at_, magnitude, negative);
}

void YxTextWriter::writeSigned(long long value) {
    writeDecimal(value < 0 ? 0ull - static_cast<unsigned long long>(value)
                           : static_cast<unsigned long long>(value),
                 value < 0);
}

#define YX_WRITE_UNSIGNED(Type)                      \
    YxWriter& YxTextWriter::operator<<(Type value) { \
        writeDecimal(value, false);                  \
        return *this;                                \
    }
#define YX_WRITE_SIGNED(Type)                        \
    YxWriter& YxTextWriter::operator<<(Type value) { \
        writeSigned(value);                          \
        return *this;                                \
    }

YX_WRITE_UNSIGNED(unsigned int)
YX_WRITE_UNSIGNED(unsigned short)
YX_WRITE_UNSIGNED(unsigned long)
YX_WRITE_SIGNED(int)
YX_WRITE_SIGNED(short)
YX_WRITE_SIGNED(long)
#undef YX_WRITE_UNSIGNED
#undef YX_WRITE_SIGNED

YxWriter& YxTextWriter::operator<<(float value) {
    writeReal(value, true);
    return *this;
}

YxWriter& YxTextWriter::operator<<(double value) {
    writeReal(value, false);
    return *this;
}

YxWriter& YxTextWriter::operator<<(unsigned char value) {
    makeRoom();
    putEscaped(value);
    return *this;
}

YxWriter& YxTextWriter::operator<<(char value) {
    makeRoom();
    putEscaped(static_cast<unsigned char>(value));
    return *this;
}

YxWriter& YxTextWriter::operator<<(const char* text) {
    return putString(text, uint32_t(strlen(text)));
}

// Bytes in an array are written as numbers, as put() writes one.
template <class T>
YxWriter& YxTextWriter::putEach(const T* values, uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) {
        if constexpr (std::is_same<T, char>::value || std::is_same<T, unsigned char>::value)
            put(values[i]);
        else
            *this << values[i];
    }
    return *this;
}

YxWriter& YxTextWriter::put(const double* values, uint32_t n) {
    return putEach(values, n);
}
YxWriter& YxTextWriter::put(const float* values, uint32_t n) {
    return putEach(values, n);
}
YxWriter& YxTextWriter::put(const unsigned long* values, uint32_t n) {
    return putEach(values, n);
}
YxWriter& YxTextWriter::put(const long* values, uint32_t n) {
    return putEach(values, n);
}
YxWriter& YxTextWriter::put(const unsigned int* values, uint32_t n) {
    return putEach(values, n);
}
YxWriter& YxTextWriter::put(const int* values, uint32_t n) {
    return putEach(values, n);
}
YxWriter& YxTextWriter::put(const unsigned short* values, uint32_t n) {
    return putEach(values, n);
}
YxWriter& YxTextWriter::put(const short* values, uint32_t n) {
    return putEach(values, n);
}
YxWriter& YxTextWriter::put(const unsigned char* values, uint32_t n) {
    return putEach(values, n);
}
YxWriter& YxTextWriter::put(unsigned char value) {
    return *this << static_cast<unsigned int>(value);
}
YxWriter& YxTextWriter::put(const char* values, uint32_t n) {
    return putEach(values, n);
}
YxWriter& YxTextWriter::put(char value) {
    return *this << static_cast<int>(static_cast<signed char>(value));
}
