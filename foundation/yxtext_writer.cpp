// The portable text form, writing side: numbers in decimal each followed by a newline; strings
// quoted with every non-printable byte escaped, wrapped at 80 columns.
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <type_traits>

#include "foundation/yxstream.h"

namespace {
constexpr int kLineWidth = 80;
}

YxTextWriter::YxTextWriter(std::ostream& stream) : stream_(stream.rdbuf()), column_(0) {
    bindStream(stream_);
}
YxTextWriter::YxTextWriter(std::streambuf* buffer) : stream_(buffer), column_(0) {
    bindStream(stream_);
}
YxTextWriter::~YxTextWriter() {
    stream_.flush();
}

void YxTextWriter::writeLine(const char* text) {
    char line[64];
    const size_t length = strlen(text);
    if (length + 1 > sizeof line) {
        stream_.write(text, std::streamsize(length));
        stream_.put('\n');
        return;
    }
    memcpy(line, text, length);
    line[length] = '\n';
    stream_.write(line, std::streamsize(length + 1));
}

void YxTextWriter::writeWrapped(const char* text, int width) {
    scratch_.clear();
    appendWrapped(text, width);
    stream_.write(scratch_.data(), std::streamsize(scratch_.size()));
}

void YxTextWriter::appendWrapped(const char* text, int width) {
    column_ += width;
    if (column_ > kLineWidth) {
        column_ = width;
        scratch_ += '\n';
    }
    scratch_.append(text, size_t(width));
}

void YxTextWriter::writeEscaped(unsigned char byte) {
    scratch_.clear();
    appendEscaped(byte);
    stream_.write(scratch_.data(), std::streamsize(scratch_.size()));
}

void YxTextWriter::appendEscaped(unsigned char byte) {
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
        return appendWrapped(escape, 2);
    if (byte >= 33 && byte <= 126) {
        char single = char(byte);
        return appendWrapped(&single, 1);
    }
    static const char kDigits[] = "0123456789abcdef";
    const char hex[4] = {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 15]};
    appendWrapped(hex, 4);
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
    writeLine(text);
}

// Printable bytes that stand for themselves; every other byte is written as an escape.
static bool isPlainByte(unsigned char byte) {
    return byte >= 33 && byte <= 126 && byte != 92 && byte != 34 && byte != 123 && byte != 125;
}

// Runs of plain bytes are appended a line piece at a time, wrapped where appending them one by
// one would wrap them.
YxWriter& YxTextWriter::putString(const char* characters, uint32_t n) {
    scratch_.clear();
    appendWrapped("\"", 1);
    for (uint32_t i = 0; i < n;) {
        if (!isPlainByte(static_cast<unsigned char>(characters[i]))) {
            appendEscaped(static_cast<unsigned char>(characters[i]));
            ++i;
        } else {
            uint32_t runEnd = i + 1;
            while (runEnd < n && isPlainByte(static_cast<unsigned char>(characters[runEnd])))
                ++runEnd;
            while (i < runEnd) {
                if (column_ >= kLineWidth) {
                    scratch_ += '\n';
                    column_ = 0;
                }
                const uint32_t piece = std::min(runEnd - i, uint32_t(kLineWidth - column_));
                scratch_.append(characters + i, piece);
                column_ += int(piece);
                i += piece;
            }
        }
        if (scratch_.size() >= 4096) {
            stream_.write(scratch_.data(), std::streamsize(scratch_.size()));
            scratch_.clear();
        }
    }
    appendWrapped("\"", 1);
    stream_.write(scratch_.data(), std::streamsize(scratch_.size()));
    return *this;
}

// The decimal digits of a number and a line feed, as "%u\n" or "%d\n" gives them.
void YxTextWriter::writeDecimal(unsigned long long magnitude, bool negative) {
    char text[24];
    char* at = text + sizeof text;
    *--at = '\n';
    do {
        *--at = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        *--at = '-';
    stream_.write(at, std::streamsize(text + sizeof text - at));
}

YxWriter& YxTextWriter::operator<<(unsigned int value) {
    writeDecimal(value, false);
    return *this;
}

YxWriter& YxTextWriter::operator<<(int value) {
    const long long wide = value;
    writeDecimal(wide < 0 ? 0ull - static_cast<unsigned long long>(wide)
                          : static_cast<unsigned long long>(wide),
                 wide < 0);
    return *this;
}

#define YX_WRITE_NUMBER(Type, format)                \
    YxWriter& YxTextWriter::operator<<(Type value) { \
        char text[32];                               \
        snprintf(text, sizeof text, format, value);  \
        writeLine(text);                             \
        return *this;                                \
    }

YX_WRITE_NUMBER(unsigned short, "%hu")
YX_WRITE_NUMBER(short, "%hd")
YX_WRITE_NUMBER(unsigned long, "%lu")
YX_WRITE_NUMBER(long, "%ld")

YxWriter& YxTextWriter::operator<<(float value) {
    writeReal(value, true);
    return *this;
}

YxWriter& YxTextWriter::operator<<(double value) {
    writeReal(value, false);
    return *this;
}

YxWriter& YxTextWriter::operator<<(unsigned char value) {
    writeEscaped(value);
    return *this;
}

YxWriter& YxTextWriter::operator<<(char value) {
    writeEscaped(static_cast<unsigned char>(value));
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
