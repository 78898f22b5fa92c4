// The portable text form, reading side. A damaged or hostile file never ends the program: a
// number that does not parse, a negative count, a string value that does not begin with a double
// quote or that the data end inside all put the reader into its failed state.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "foundation/yxescapes.h"
#include "foundation/yxstream.h"
#include "foundation/yxstring.h"

YxTextReader::YxTextReader(std::istream& stream) : stream_(stream.rdbuf()) {
    bindStream(stream_);
}
YxTextReader::YxTextReader(std::streambuf* buffer) : stream_(buffer) {
    bindStream(stream_);
}
YxTextReader::~YxTextReader() = default;

int YxTextReader::take() {
    if (!stream_.good()) {
        stream_.setstate(std::ios::failbit);
        return EOF;
    }
    const int c = stream_.rdbuf()->sbumpc();
    if (c == EOF)
        stream_.setstate(std::ios::eofbit | std::ios::failbit);
    return c;
}

void YxTextReader::skipWhite() {
    if (!stream_.good()) {
        stream_.setstate(std::ios::failbit);
        return;
    }
    std::streambuf* buffer = stream_.rdbuf();
    int c = buffer->sgetc();
    while (c != EOF && isspace(c))
        c = buffer->snextc();
    if (c == EOF)
        stream_.setstate(std::ios::eofbit);
}

template <class T>
void YxTextReader::readDecimal(T& value) {
    skipWhite();
    if (stream_.fail())
        return;
    std::streambuf* buffer = stream_.rdbuf();
    int c = buffer->sgetc();
    bool negative = false;
    if (std::is_signed<T>::value && (c == '-' || c == '+')) {
        negative = c == '-';
        c = buffer->snextc();
    }
    using Wide = unsigned long long;
    const Wide limit = negative ? Wide(std::numeric_limits<T>::max()) + 1
                                : Wide(std::numeric_limits<T>::max());
    Wide magnitude = 0;
    bool digits = false;
    bool overflow = false;
    while (c >= '0' && c <= '9') {
        const unsigned digit = unsigned(c - '0');
        if (magnitude > (limit - digit) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + digit;
        digits = true;
        c = buffer->snextc();
    }
    if (c == EOF)
        stream_.setstate(std::ios::eofbit);
    if (!digits) {
        value = 0;
        stream_.setstate(std::ios::failbit);
        return;
    }
    if (overflow) {
        value = negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
        stream_.setstate(std::ios::failbit);
        return;
    }
    value = negative ? T(-static_cast<long long>(magnitude - 1) - 1) : T(magnitude);
}

template <class T>
void YxTextReader::readSigned(T& value) {
    readDecimal(value);
}

// Reals are read as the writer writes them, infinities and NaN included (the standard formatted
// input refuses "inf" and "nan"). A value out of the type's range fails, as formatted input does.
template <class T>
void YxTextReader::readReal(T& value) {
    static const char kRealCharacters[] = "0123456789+-.eEinfatyINFATY";
    char token[64];
    size_t length = 0;
    stream_ >> std::ws;
    for (;;) {
        int next = stream_.peek();
        if (next == EOF || !strchr(kRealCharacters, next) || next == 0)
            break;
        if (length + 1 == sizeof token) {
            stream_.setstate(std::ios::failbit);
            return;
        }
        token[length++] = char(stream_.get());
    }
    token[length] = 0;
    if (length == 0) {
        stream_.setstate(std::ios::failbit);
        return;
    }
    char* end = nullptr;
    errno = 0;
    T result = std::is_same<T, float>::value ? T(strtof(token, &end)) : T(strtod(token, &end));
    bool overflow = errno == ERANGE && std::isinf(result);
    if (*end != 0 || overflow) {
        stream_.setstate(std::ios::failbit);
        return;
    }
    value = result;
}

// Unsigned values refuse a sign: the standard input would turn "-1" into the largest value.
template <class T>
void YxTextReader::readUnsigned(T& value) {
    skipWhite();
    if (stream_.fail())
        return;
    int next = stream_.rdbuf()->sgetc();
    if (next == '-' || next == '+') {
        stream_.setstate(std::ios::failbit);
        return;
    }
    T read = 0;
    readDecimal(read);
    if (!stream_.fail())
        value = read;
}

YxReader& YxTextReader::operator>>(unsigned long& value) {
    readUnsigned(value);
    return *this;
}
YxReader& YxTextReader::operator>>(unsigned int& value) {
    readUnsigned(value);
    return *this;
}
YxReader& YxTextReader::operator>>(unsigned short& value) {
    readUnsigned(value);
    return *this;
}
YxReader& YxTextReader::operator>>(short& value) {
    readSigned(value);
    return *this;
}
YxReader& YxTextReader::operator>>(long& value) {
    readSigned(value);
    return *this;
}
YxReader& YxTextReader::operator>>(int& value) {
    readSigned(value);
    return *this;
}
YxReader& YxTextReader::operator>>(float& value) {
    readReal(value);
    return *this;
}
YxReader& YxTextReader::operator>>(double& value) {
    readReal(value);
    return *this;
}

// Arrays stop at the first failure. Bytes in an array are numbers, read as get() reads one.
template <class T>
YxReader& YxTextReader::getEach(T* values, uint32_t n) {
    for (uint32_t i = 0; i < n && stream_.good(); ++i) {
        if constexpr (std::is_same<T, char>::value || std::is_same<T, unsigned char>::value)
            get(values[i]);
        else
            *this >> values[i];
    }
    return *this;
}

YxReader& YxTextReader::get(unsigned long* values, uint32_t n) {
    return getEach(values, n);
}
YxReader& YxTextReader::get(unsigned int* values, uint32_t n) {
    return getEach(values, n);
}
YxReader& YxTextReader::get(unsigned short* values, uint32_t n) {
    return getEach(values, n);
}
YxReader& YxTextReader::get(unsigned char* values, uint32_t n) {
    return getEach(values, n);
}
YxReader& YxTextReader::get(short* values, uint32_t n) {
    return getEach(values, n);
}
YxReader& YxTextReader::get(long* values, uint32_t n) {
    return getEach(values, n);
}
YxReader& YxTextReader::get(int* values, uint32_t n) {
    return getEach(values, n);
}
YxReader& YxTextReader::get(float* values, uint32_t n) {
    return getEach(values, n);
}
YxReader& YxTextReader::get(double* values, uint32_t n) {
    return getEach(values, n);
}
YxReader& YxTextReader::get(char* values, uint32_t n) {
    return getEach(values, n);
}

// Byte values are written as decimal numbers; their low 8 bits are stored.
YxReader& YxTextReader::get(unsigned char& value) {
    long number = 0;
    stream_ >> number;
    if (!stream_.fail())
        value = static_cast<unsigned char>(number & 0xFF);
    return *this;
}

YxReader& YxTextReader::get(char& value) {
    long number = 0;
    stream_ >> number;
    if (!stream_.fail())
        value = static_cast<char>(number & 0xFF);
    return *this;
}

int YxTextReader::get() {
    int value = -1;
    stream_ >> value;
    if (stream_.eof() && stream_.fail())
        return -1;
    return value;
}

// One character with its escape; newlines (line wraps) are dropped. -1 at the end of the data.
int YxTextReader::readEscaped() {
    int c;
    do {
        c = take();
    } while (c == '\n');
    return escapeFrom(c);
}

int YxTextReader::escapeFrom(int c) {
    if (c == EOF)
        return -1;
    if (c != '\\')
        return c;
    int e = take();
    const int simple = yxSimpleEscapeValue(e);
    if (simple >= 0)
        return simple;
    switch (e) {
    case EOF:
        return -1;
    case 'x': {
        int value = 0;
        int digits = 0;
        for (; digits < 2; ++digits) {
            int d = stream_.peek();
            if (d == '\n' || d == EOF || !isxdigit(d))
                break;
            stream_.get();
            value = value * 16 + (isdigit(d) ? d - '0' : tolower(d) - 'a' + 10);
        }
        // An escape that the end of the data cuts off gives no character.
        if (digits == 0 && stream_.peek() == EOF)
            return -1;
        return value;
    }
    default:
        return e;
    }
}

YxReader& YxTextReader::operator>>(char& value) {
    skipWhite();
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
    if (!stream_.fail())
        value = static_cast<unsigned char>(c);
    return *this;
}

// Skips white space and takes the opening quote; anything else leaves the reader failed, with
// the character found put back.
bool YxTextReader::openString() {
    skipWhite();
    int c = take();
    if (!stream_.good())
        return false;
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
        int c = take();
        if (c == EOF)
            return;
        if (c == '"')
            return;
        if (c == '\\') {
            if (take() == EOF)
                return;
        }
    }
}

// Reads a string's characters after its opening quote, handing each to `keep`, up to `room` of
// them. A longer string is skipped to its closing quote and leaves the reader failed; so does data
// that ends inside the string. True when the closing quote was reached.
template <class Keep>
bool YxTextReader::readQuoted(uint32_t room, Keep keep) {
    uint32_t stored = 0;
    for (;;) {
        int c = take();
        if (c == EOF) {
            stream_.setstate(std::ios::eofbit | std::ios::failbit);
            return false;
        }
        if (c == '\n')
            continue;
        if (c == '"')
            return true;
        if (stored == room) {
            stream_.putback(char(c));
            skipRestOfString();
            stream_.setstate(std::ios::failbit);
            return false;
        }
        int value = escapeFrom(c);
        if (value < 0) {
            stream_.setstate(std::ios::eofbit | std::ios::failbit);
            return false;
        }
        keep(char(value));
        ++stored;
    }
}

YxReader& YxTextReader::getString(char* buffer, uint32_t size) {
    if (!openString())
        return *this;
    uint32_t stored = 0;
    readQuoted(size ? size - 1 : 0, [&](char c) { buffer[stored++] = c; });
    if (size)
        buffer[stored] = 0;
    return *this;
}

void YxTextReader::readStringValue(YxCString& target, uint32_t count) {
    // Characters are gathered as they arrive, so the buffer never outgrows the data.
    std::string characters;
    const bool complete =
        openString() && readQuoted(count, [&](char c) { characters.push_back(c); });
    if (complete && characters.size() != count)
        stream_.setstate(std::ios::failbit);
    target.prepareEmpty(uint32_t(characters.size()));
    target.append(characters.data(), uint32_t(characters.size()));
}
