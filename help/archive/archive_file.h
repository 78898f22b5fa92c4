// Checked, bounded reading of a help archive file.
//
// The archive comes from outside the program: every read is tested, every seek is kept inside
// the file, and a count or length read from the file is capped by the bytes that remain, so a
// damaged archive can neither make a read leave its buffer nor ask for memory it cannot hold.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class ArchiveFile {
public:
    ArchiveFile() = default;
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    uint64_t size() const { return size_; }
    uint64_t remaining() const { return position_ <= size_ ? size_ - position_ : 0; }

    // Refused (answer false, position unchanged) beyond the end of the file.
    bool seek(uint64_t offset);
    bool readBytes(void* buffer, uint64_t count);
    bool readU32(uint32_t& value);
    bool skipU32();
    // A u32 byte count, then that many bytes; refused when the count exceeds what remains.
    bool readCountedBytes(std::vector<char>& bytes);
    // A counted text, taken up to its first zero byte.
    bool readText(std::string& text);
    // A count of records of at least minRecordBytes each: refused when they cannot all fit.
    bool readRecordCount(uint32_t& count, uint32_t minRecordBytes);

private:
    std::FILE* file_ = nullptr;
    uint64_t size_ = 0;
    uint64_t position_ = 0;
};
