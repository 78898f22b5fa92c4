#include "objects/bounded_reader.h"

#include <cstring>

#include "foundation/yxescapes.h"

namespace {

// White space as the text reader skips it in the "C" locale. A byte that another locale counts
// as white space stops this skip, and the in-place read then leaves the value to the text reader.
bool isWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The first byte from at that is no white space, or end.
const char* pastWhite(const char* at, const char* end) {
    while (at != end && isWhite(*at))
        ++at;
    return at;
}

// The first byte from at that ends a run of plain characters in a string value (its closing
// quote, an escape or a line wrap), or end.
const char* pastPlain(const char* at, const char* end) {
    while (at != end && *at != '"' && *at != '\\' && *at != '\n')
        ++at;
    return at;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Nine decimal digits always fit an unsigned int.
constexpr int kSafeDigits = 9;

// A hash of a short text, eight bytes at a time, to choose its slot among the shared strings.
uint32_t shortTextHash(const char* text, uint32_t length) {
    constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;
    uint64_t hash = length;
    const unsigned char* at = reinterpret_cast<const unsigned char*>(text);
    for (; length >= 8; length -= 8, at += 8) {
        uint64_t word = 0;
        for (int i = 0; i < 8; ++i)
            word |= uint64_t(at[i]) << (8 * i);
        hash = (hash ^ word) * kMix;
        hash ^= hash >> 29;
    }
    if (length > 0) {
        uint64_t word = 0;
        for (uint32_t i = 0; i < length; ++i)
            word |= uint64_t(at[i]) << (8 * i);
        hash = (hash ^ word) * kMix;
        hash ^= hash >> 29;
    }
    return uint32_t(hash >> 32);
}

}  // namespace

MemoryInputBuffer::MemoryInputBuffer(std::string bytes) : bytes_(std::move(bytes)) {
    char* begin = &bytes_[0];
    setg(begin, begin, begin + bytes_.size());
}

BoundedTextReader::BoundedTextReader(MemoryInputBuffer& buffer)
    : YxTextReader(&buffer), buffer_(buffer) {}

BoundedBinaryReader::BoundedBinaryReader(MemoryInputBuffer& buffer)
    : YxBinaryReader(&buffer), buffer_(buffer) {}

bool BoundedTextReader::takeCount(unsigned& value) {
    const char* end = buffer_.end();
    const char* at = pastWhite(buffer_.next(), end);
    const char* digits = at;
    unsigned read = 0;
    while (at != end && at - digits < kSafeDigits && isDigit(*at))
        read = read * 10 + unsigned(*at++ - '0');
    // A number that the data end in, that runs longer or that is no number at all is left
    // to the text reader.
    if (at == digits || at == end || isDigit(*at))
        return false;
    buffer_.advance(size_t(at - buffer_.next()));
    value = read;
    return true;
}

YxReader& BoundedTextReader::operator>>(unsigned int& value) {
    if (good() && takeCount(value))
        return *this;
    return YxTextReader::operator>>(value);
}

void BoundedTextReader::readStringValue(YxCString& target, uint32_t count) {
    if (good() && takeString(target, count))
        return;
    YxTextReader::readStringValue(target, count);
}

// Decodes a string of exactly count characters in place, its escapes and line wraps included,
// and steps over it. False, with nothing read, for anything the text reader must answer: data
// that end inside the string, a cut or unknown escape, more or fewer characters than count.
bool BoundedTextReader::takeString(YxCString& target, uint32_t count) {
    const char* end = buffer_.end();
    const char* at = pastWhite(buffer_.next(), end);
    if (at == end || *at != '"')
        return false;
    const char* first = at + 1;
    at = pastPlain(first, end);
    if (at == end)
        return false;
    if (*at == '"') {
        // The usual string, with neither escape nor line wrap, is shared straight from the data.
        if (uint32_t(at - first) != count)
            return false;
        keepShared(target, first, count);
        buffer_.advance(size_t(at + 1 - buffer_.next()));
        return true;
    }
    characters_.assign(first, at);
    if (!decodeRest(at, count))
        return false;
    keepShared(target, characters_.data(), count);
    return true;
}

// Decodes the string from at, after the plain characters already in characters_, through its
// closing quote, and steps over it; false, with nothing read, as takeString.
bool BoundedTextReader::decodeRest(const char* at, uint32_t count) {
    const char* end = buffer_.end();
    for (;;) {
        const char* plain = pastPlain(at, end);
        characters_.append(at, size_t(plain - at));
        at = plain;
        if (at == end || characters_.size() > count)
            return false;
        const char c = *at++;
        if (c == '\n')
            continue;
        if (c == '"')
            break;
        if (characters_.size() == count || at == end)
            return false;
        const char e = *at++;
        const int simple = yxSimpleEscapeValue(e);
        if (simple >= 0) {
            characters_.push_back(char(simple));
            continue;
        }
        if (e != 'x' || end - at < 2 || yxHexDigitValue(at[0]) < 0 || yxHexDigitValue(at[1]) < 0)
            return false;
        characters_.push_back(char(yxHexDigitValue(at[0]) * 16 + yxHexDigitValue(at[1])));
        at += 2;
    }
    if (characters_.size() != count)
        return false;
    buffer_.advance(size_t(at - buffer_.next()));
    return true;
}

// Short strings recur throughout a project (property names, types, small numbers): one that
// equals a recent one shares its characters, which the strings copy when they are changed.
void BoundedTextReader::keepShared(YxCString& target, const char* characters, uint32_t length) {
    if (length > kLongestShared) {
        target.prepareEmpty(length);
        target.append(characters, length);
        return;
    }
    if (shared_.empty())
        shared_.resize(kSharedSlots);
    const uint32_t hash = shortTextHash(characters, length);
    SharedSlot& slot = shared_[hash % kSharedSlots];
    if (slot.hash == hash && slot.text.length() == length &&
        std::memcmp(slot.text.data(), characters, length) == 0) {
        target = slot.text;
        return;
    }
    target.prepareEmpty(length);
    target.append(characters, length);
    slot.hash = hash;
    slot.text = target;
}
