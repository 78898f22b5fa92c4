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

namespace {

constexpr int kLineWidth = 80;
constexpr size_t kBlockSize = 32768;

// Printable bytes that stand for themselves; every other byte is written as an escape.
struct PlainBytes {
    bool plain[256];
    constexpr PlainBytes() : plain() {
        for (int byte = 33; byte <= 126; ++byte)
            plain[byte] = byte != 92 && byte != 34 && byte != 123 && byte != 125;
    }
};
constexpr PlainBytes kPlain;

// Copies n bytes, from sizeof(Word) to twice as many, as two words that may overlap.
template <class Word>
inline void copyEnds(char* to, const char* from, uint32_t n) {
    Word head, tail;
    memcpy(&head, from, sizeof head);
    memcpy(&tail, from + n - sizeof tail, sizeof tail);
    memcpy(to, &head, sizeof head);
    memcpy(to + n - sizeof tail, &tail, sizeof tail);
}

// Copies a piece of n bytes (at least one) with fixed-size moves, no call for the usual few
// bytes; never reads or writes past the n bytes.
inline void copyPiece(char* to, const char* from, uint32_t n) {
    if (n >= 16) {
        memcpy(to, from, n);
    } else if (n >= 8) {
        copyEnds<uint64_t>(to, from, n);
    } else if (n >= 4) {
        copyEnds<uint32_t>(to, from, n);
    } else {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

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

void YxTextWriter::putWrapped(const char* text, int width) {
    column_ += width;
    if (column_ > kLineWidth) {
        column_ = width;
        *at_++ = '\n';
    }
    copyPiece(at_, text, uint32_t(width));
    at_ += width;
}

void YxTextWriter::putQuote() {
    if (++column_ > kLineWidth) {
        column_ = 1;
        *at_++ = '\n';
    }
    *at_++ = '"';
}

void YxTextWriter::putEscaped(unsigned char byte) {
    const char* escape = nullptr;
    switch (byte) {
    case 10:
        escape = "\\n";
        break;
    case 9:
        escape = "\\t";
        break;
    case 8:
        escape = "\\b";
        break;
    case 13:
        escape = "\\r";
        break;
    case 12:
        escape = "\\f";
        break;
    case 92:
        escape = "\\\\";
        break;
    case 34:
        escape = "\\\"";
        break;
    case 123:
        escape = "\\[";
        break;
    case 125:
        escape = "\\]";
        break;
    default:
        break;
    }
    if (escape)
        return putWrapped(escape, 2);
    if (byte >= 33 && byte <= 126) {
        char single = char(byte);
        return putWrapped(&single, 1);
    }
    static const char kDigits[] = "0123456789abcdef";
    const char hex[4] = {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 15]};
    putWrapped(hex, 4);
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

// Each step writes one escape, or the plain bytes that follow up to the end of the line, on a
// new line where writing them one by one would wrap them.
YxWriter& YxTextWriter::putString(const char* characters, uint32_t n) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(characters);
    // The usual string: short, plain and on the current line, written with its quotes at once.
    if (n <= kRoom - 2 && column_ + int(n) + 2 <= kLineWidth) {
        uint32_t plain = 0;
        while (plain < n && kPlain.plain[bytes[plain]])
            ++plain;
        if (plain == n) {
            makeRoom();
            at_[0] = '"';
            if (n != 0)
                copyPiece(at_ + 1, characters, n);
            at_[n + 1] = '"';
            at_ += n + 2;
            column_ += int(n) + 2;
            return *this;
        }
    }
    makeRoom();
    putQuote();
    for (uint32_t i = 0; i < n;) {
        makeRoom();
        if (!kPlain.plain[bytes[i]]) {
            putEscaped(bytes[i]);
            ++i;
            continue;
        }
        if (column_ >= kLineWidth) {
            *at_++ = '\n';
            column_ = 0;
        }
        const uint32_t limit = std::min(n - i, uint32_t(kLineWidth - column_));
        uint32_t piece = 1;
        while (piece < limit && kPlain.plain[bytes[i + piece]])
            ++piece;
        copyPiece(at_, characters + i, piece);
        at_ += piece;
        column_ += int(piece);
        i += piece;
    }
    makeRoom();
    putQuote();
    return *this;
}

// The decimal digits of a number and a line feed, as "%u\n" or "%d\n" gives them; numbers leave
// the column alone. Counts and lengths are mostly one or two digits: those are stored directly.
void YxTextWriter::writeDecimal(unsigned long long magnitude, bool negative) {
    if (!negative && magnitude < 100) {
        makeRoom();
        char* out = at_;
        if (magnitude >= 10)
            *out++ = char('0' + magnitude / 10);
        out[0] = char('0' + magnitude % 10);
        out[1] = '\n';
        at_ = out + 2;
        return;
    }
    char text[24];
    char* digits = text + sizeof text;
    do {
        *--digits = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        *--digits = '-';
    writeLine(digits, size_t(text + sizeof text - digits));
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
