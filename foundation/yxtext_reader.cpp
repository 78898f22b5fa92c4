// The portable text form, reading side. A damaged or hostile file never ends the program: a
// number that does not parse, a negative count, a string value that does not begin with a double
// quote or that the data end inside all put the reader into its failed state.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "foundation/yxstream.h"
#include "foundation/yxstring.h"

YxTextReader::YxTextReader(std::istream& stream) : YxStdStreamState(stream_), stream_(stream.rdbuf()) {}
YxTextReader::YxTextReader(std::streambuf* buffer) : YxStdStreamState(stream_), stream_(buffer) {}
YxTextReader::~YxTextReader() = default;

template <class T>
void YxTextReader::readSigned(T& value) {
    stream_ >> value;
}

// Unsigned values refuse a sign: the standard input would turn "-1" into the largest value.
template <class T>
void YxTextReader::readUnsigned(T& value) {
    stream_ >> std::ws;
    int next = stream_.peek();
    if (next == '-' || next == '+') {
        stream_.setstate(std::ios::failbit);
        return;
    }
    unsigned long long wide = 0;
    stream_ >> wide;
    if (!stream_.fail() && wide > std::numeric_limits<T>::max()) stream_.setstate(std::ios::failbit);
    if (!stream_.fail()) value = T(wide);
}

YxReader& YxTextReader::operator>>(unsigned long& value) { readUnsigned(value); return *this; }
YxReader& YxTextReader::operator>>(unsigned int& value) { readUnsigned(value); return *this; }
YxReader& YxTextReader::operator>>(unsigned short& value) { readUnsigned(value); return *this; }
YxReader& YxTextReader::operator>>(short& value) { readSigned(value); return *this; }
YxReader& YxTextReader::operator>>(long& value) { readSigned(value); return *this; }
YxReader& YxTextReader::operator>>(int& value) { readSigned(value); return *this; }
YxReader& YxTextReader::operator>>(float& value) { readSigned(value); return *this; }
YxReader& YxTextReader::operator>>(double& value) { readSigned(value); return *this; }

YxReader& YxTextReader::get(unsigned long* values, uint32_t n) {
    for (uint32_t i = 0; i < n && stream_.good(); ++i) *this >> values[i];
    return *this;
}
YxReader& YxTextReader::get(unsigned int* values, uint32_t n) {
    for (uint32_t i = 0; i < n && stream_.good(); ++i) *this >> values[i];
    return *this;
}
YxReader& YxTextReader::get(unsigned short* values, uint32_t n) {
    for (uint32_t i = 0; i < n && stream_.good(); ++i) *this >> values[i];
    return *this;
}
YxReader& YxTextReader::get(unsigned char* values, uint32_t n) {
    for (uint32_t i = 0; i < n && stream_.good(); ++i) get(values[i]);
    return *this;
}
YxReader& YxTextReader::get(short* values, uint32_t n) {
    for (uint32_t i = 0; i < n && stream_.good(); ++i) *this >> values[i];
    return *this;
}
YxReader& YxTextReader::get(long* values, uint32_t n) {
    for (uint32_t i = 0; i < n && stream_.good(); ++i) *this >> values[i];
    return *this;
}
YxReader& YxTextReader::get(int* values, uint32_t n) {
    for (uint32_t i = 0; i < n && stream_.good(); ++i) *this >> values[i];
    return *this;
}
YxReader& YxTextReader::get(float* values, uint32_t n) {
    for (uint32_t i = 0; i < n && stream_.good(); ++i) *this >> values[i];
    return *this;
}
YxReader& YxTextReader::get(double* values, uint32_t n) {
    for (uint32_t i = 0; i < n && stream_.good(); ++i) *this >> values[i];
    return *this;
}
YxReader& YxTextReader::get(char* values, uint32_t n) {
    for (uint32_t i = 0; i < n && stream_.good(); ++i) get(values[i]);
    return *this;
}

// Byte values are written as decimal numbers; their low 8 bits are stored.
YxReader& YxTextReader::get(unsigned char& value) {
    long number = 0;
    stream_ >> number;
    if (!stream_.fail()) value = static_cast<unsigned char>(number & 0xFF);
    return *this;
}

YxReader& YxTextReader::get(char& value) {
    long number = 0;
    stream_ >> number;
    if (!stream_.fail()) value = static_cast<char>(number & 0xFF);
    return *this;
}

int YxTextReader::get() {
    int value = -1;
    stream_ >> value;
    if (stream_.eof() && stream_.fail()) return -1;
    return value;
}

// One character with its escape; newlines (line wraps) are dropped. -1 at the end of the data.
int YxTextReader::readEscaped() {
    int c;
    do {
        c = stream_.get();
    } while (c == '\n');
    if (c == EOF) return -1;
    if (c != '\\') return c;
    int e = stream_.get();
    switch (e) {
        case 'n': return 10;
        case 't': return 9;
        case 'b': return 8;
        case 'r': return 13;
        case 'f': return 12;
        case '\\': return 92;
        case '"': return 34;
        case '[': return 123;
        case ']': return 125;
        case EOF: return -1;
        case 'x': {
            int value = 0;
            int digits = 0;
            for (; digits < 2; ++digits) {
                int d = stream_.peek();
                if (d == '\n' || d == EOF || !isxdigit(d)) break;
                stream_.get();
                value = value * 16 + (isdigit(d) ? d - '0' : tolower(d) - 'a' + 10);
            }
            // An escape that the end of the data cuts off gives no character.
            if (digits == 0 && stream_.peek() == EOF) return -1;
            return value;
        }
        default: return e;
    }
}

YxReader& YxTextReader::operator>>(char& value) {
    stream_ >> std::ws;
    int c = readEscaped();
    if (c < 0)
        stream_.setstate(std::ios::eofbit | std::ios::failbit);
    else
        value = char(c);
    return *this;
}

// The writer escapes unsigned characters, so they are read with their escapes too.
YxReader& YxTextReader::operator>>(unsigned char& value) {
    char c = 0;
    *this >> c;
    if (!stream_.fail()) value = static_cast<unsigned char>(c);
    return *this;
}

// Skips white space and takes the opening quote; anything else leaves the reader failed, with
// the character found put back.
bool YxTextReader::openString() {
    stream_ >> std::ws;
    int c = stream_.get();
    if (!stream_.good()) return false;
    if (c != '"') {
        stream_.putback(char(c));
        stream_.setstate(std::ios::failbit);
        return false;
    }
    return true;
}

// Skips to the closing quote, stepping over escapes so that an escaped quote does not end it.
void YxTextReader::skipRestOfString() {
    for (;;) {
        int c = stream_.get();
        if (c == EOF) return;
        if (c == '"') return;
        if (c == '\\') {
            if (stream_.get() == EOF) return;
        }
    }
}

YxReader& YxTextReader::getString(char* buffer, uint32_t size) {
    if (!openString()) return *this;
    uint32_t stored = 0;
    uint32_t room = size ? size - 1 : 0;
    for (;;) {
        int c = stream_.get();
        if (c == EOF) {
            stream_.setstate(std::ios::eofbit | std::ios::failbit);
            break;
        }
        if (c == '\n') continue;
        if (c == '"') break;
        stream_.putback(char(c));
        if (stored == room) {
            skipRestOfString();
            stream_.setstate(std::ios::failbit);
            break;
        }
        int value = readEscaped();
        if (value < 0) {
            stream_.setstate(std::ios::eofbit | std::ios::failbit);
            break;
        }
        buffer[stored++] = char(value);
    }
    if (size) buffer[stored] = 0;
    return *this;
}

void YxTextReader::readStringValue(YxCString& target, uint32_t count) {
    // Characters are gathered as they arrive, so the buffer never outgrows the data.
    std::string characters;
    bool complete = false;
    if (openString()) {
        for (;;) {
            int c = stream_.get();
            if (c == EOF) {
                stream_.setstate(std::ios::eofbit | std::ios::failbit);
                break;
            }
            if (c == '\n') continue;
            if (c == '"') {
                complete = true;
                break;
            }
            stream_.putback(char(c));
            if (characters.size() == count) {
                skipRestOfString();
                stream_.setstate(std::ios::failbit);
                break;
            }
            int value = readEscaped();
            if (value < 0) {
                stream_.setstate(std::ios::eofbit | std::ios::failbit);
                break;
            }
            characters.push_back(char(value));
        }
    }
    if (complete && characters.size() != count) stream_.setstate(std::ios::failbit);
    target.prepareEmpty(uint32_t(characters.size()));
    target.append(characters.data(), uint32_t(characters.size()));
}
