// Value-stream readers over bytes held in memory, which know how much remains: the form that
// the object-file readers use (see objects/record_input.h).
#pragma once

#include <cstdint>
#include <streambuf>
#include <string>

#include "foundation/yxstream.h"
#include "objects/record_input.h"

// A read-only stream buffer over a byte string that it owns.
class MemoryInputBuffer : public std::streambuf {
public:
    explicit MemoryInputBuffer(std::string bytes);
    MemoryInputBuffer(const MemoryInputBuffer&) = delete;
    MemoryInputBuffer& operator=(const MemoryInputBuffer&) = delete;
    uint64_t remaining() const { return static_cast<uint64_t>(egptr() - gptr()); }

private:
    std::string bytes_;
};

class BoundedTextReader : public YxTextReader, public RecordBounds {
public:
    explicit BoundedTextReader(MemoryInputBuffer& buffer);
    uint64_t remainingBytes() const override { return buffer_.remaining(); }
    bool quotesStrings() const override { return true; }

private:
    MemoryInputBuffer& buffer_;
};

class BoundedBinaryReader : public YxBinaryReader, public RecordBounds {
public:
    explicit BoundedBinaryReader(MemoryInputBuffer& buffer);
    uint64_t remainingBytes() const override { return buffer_.remaining(); }
    bool quotesStrings() const override { return false; }

private:
    MemoryInputBuffer& buffer_;
};
