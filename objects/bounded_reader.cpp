#include "objects/bounded_reader.h"

#include <cctype>
#include <cstring>

namespace {

// The first byte from at that is no white space (as the text reader skips it), or end.
const char* pastWhite(const char* at, const char* end) {
    while (at != end && std::isspace(static_cast<unsigned char>(*at)))
        ++at;
    return at;
}

// The escapes of one letter and the characters they stand for.
constexpr char kSimpleEscapes[] = "ntbrf\\\"[]";
constexpr char kSimpleValues[] = {10, 9, 8, 13, 12, 92, 34, 123, 125};

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Nine decimal digits always fit an unsigned int.
constexpr int kSafeDigits = 9;

}  // namespace

MemoryInputBuffer::MemoryInputBuffer(std::string bytes) : bytes_(std::move(bytes)) {
    char* begin = &bytes_[0];
    setg(begin, begin, begin + bytes_.size());
}

BoundedTextReader::BoundedTextReader(MemoryInputBuffer& buffer)
    : YxTextReader(&buffer), buffer_(buffer) {}

BoundedBinaryReader::BoundedBinaryReader(MemoryInputBuffer& buffer)
    : YxBinaryReader(&buffer), buffer_(buffer) {}

YxReader& BoundedTextReader::operator>>(unsigned int& value) {
    if (good()) {
        const char* end = buffer_.end();
        const char* at = pastWhite(buffer_.next(), end);
        const char* digits = at;
        unsigned read = 0;
        while (at != end && at - digits < kSafeDigits && *at >= '0' && *at <= '9')
            read = read * 10 + unsigned(*at++ - '0');
        // A number that the data end in, that runs longer or that is no number at all is left
        // to the text reader.
        if (at != digits && at != end && !(*at >= '0' && *at <= '9')) {
            buffer_.advance(size_t(at - buffer_.next()));
            value = read;
            return *this;
        }
    }
    return YxTextReader::operator>>(value);
}

void BoundedTextReader::readStringValue(YxCString& target, uint32_t count) {
    if (good() && readPlainString(count)) {
        keepShared(target);
        return;
    }
    YxTextReader::readStringValue(target, count);
}

// Short strings recur throughout a project (property names, types, small numbers): one that
// equals a recent one shares its characters, which the strings copy when they are changed.
void BoundedTextReader::keepShared(YxCString& target) {
    const uint32_t length = uint32_t(characters_.size());
    if (length > kLongestShared) {
        target.prepareEmpty(length);
        target.append(characters_.data(), length);
        return;
    }
    if (shared_.empty())
        shared_.resize(kSharedSlots);
    uint32_t hash = 2166136261u;
    for (char c : characters_)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    YxCString& slot = shared_[hash % kSharedSlots];
    if (slot.length() == length && std::memcmp(slot.data(), characters_.data(), length) == 0) {
        target = slot;
        return;
    }
    target.prepareEmpty(length);
    target.append(characters_.data(), length);
    slot = target;
}

// Decodes a string of exactly count characters in place, its escapes and line wraps included,
// and steps over it. False, with nothing read, for anything the text reader must answer: data
// that end inside the string, a cut or unknown escape, more or fewer characters than count.
bool BoundedTextReader::readPlainString(uint32_t count) {
    const char* end = buffer_.end();
    const char* at = pastWhite(buffer_.next(), end);
    if (at == end || *at != '"')
        return false;
    ++at;
    characters_.clear();
    for (;;) {
        if (at == end)
            return false;
        const char c = *at++;
        if (c == '\n')
            continue;
        if (c == '"')
            break;
        if (characters_.size() == count)
            return false;
        if (c != '\\') {
            characters_.push_back(c);
            continue;
        }
        if (at == end)
            return false;
        const char e = *at++;
        const char* simple = std::strchr(kSimpleEscapes, e);
        if (e != 0 && simple) {
            characters_.push_back(kSimpleValues[simple - kSimpleEscapes]);
            continue;
        }
        if (e != 'x' || end - at < 2 || hexValue(at[0]) < 0 || hexValue(at[1]) < 0)
            return false;
        characters_.push_back(char(hexValue(at[0]) * 16 + hexValue(at[1])));
        at += 2;
    }
    if (characters_.size() != count)
        return false;
    buffer_.advance(size_t(at - buffer_.next()));
    return true;
}
