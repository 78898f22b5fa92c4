// Value-stream readers over bytes held in memory, which know how much remains: the form that
// the object-file readers use (see objects/record_input.h).
#pragma once

#include <cstdint>
#include <streambuf>
#include <string>
#include <vector>

#include "foundation/yxstream.h"
#include "objects/record_input.h"

// A read-only stream buffer over a byte string that it owns.
class MemoryInputBuffer : public std::streambuf {
public:
    explicit MemoryInputBuffer(std::string bytes);
    MemoryInputBuffer(const MemoryInputBuffer&) = delete;
    MemoryInputBuffer& operator=(const MemoryInputBuffer&) = delete;
    uint64_t remaining() const { return static_cast<uint64_t>(egptr() - gptr()); }
    // The bytes not yet read, for readers that take them in place.
    const char* next() const { return gptr(); }
    const char* end() const { return egptr(); }
    // Steps over count bytes of those (count <= remaining()).
    void advance(size_t count) { setg(eback(), gptr() + count, egptr()); }

private:
    std::string bytes_;
};

// Counts and strings in their usual form (a count of up to nine digits followed by more data, a
// string whose length is the one announced, its escapes whole) are taken in place
// from the buffer; anything else goes through the text reader, with its failure states.
class BoundedTextReader final : public YxTextReader, public RecordBounds {
public:
    explicit BoundedTextReader(MemoryInputBuffer& buffer);
    uint64_t remainingBytes() const override { return buffer_.remaining(); }
    bool quotesStrings() const override { return true; }

    using YxTextReader::operator>>;
    YxReader& operator>>(unsigned int& value) override;
    void readStringValue(YxCString& target, uint32_t count) override;

    // The in-place reads alone, for a record reader whose stream has not failed: true with the
    // value read and the bytes stepped over; false, with nothing read, for input that only the
    // text reader may answer.
    bool takeCount(unsigned& value);
    bool takeString(YxCString& target, uint32_t count);

private:
    bool decodeRest(const char* at, uint32_t count);
    void keepShared(YxCString& target, const char* characters, uint32_t length);

    static constexpr size_t kSharedSlots = 1024;
    static constexpr uint32_t kLongestShared = 32;
    struct SharedSlot {
        uint32_t hash = 0;
        YxCString text;
    };

    MemoryInputBuffer& buffer_;
    std::string characters_;
    std::vector<SharedSlot> shared_;
};

class BoundedBinaryReader : public YxBinaryReader, public RecordBounds {
public:
    explicit BoundedBinaryReader(MemoryInputBuffer& buffer);
    uint64_t remainingBytes() const override { return buffer_.remaining(); }
    bool quotesStrings() const override { return false; }

private:
    MemoryInputBuffer& buffer_;
};
