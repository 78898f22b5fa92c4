/*
 * Reads a binary file through a C stream while keeping its own position beside the size measured
 * at open. Numbers, counted blocks and texts all come down to readBytes, which checks the request
 * against remaining() and advances the position by what it got. A failed read gives false and may
 * leave the position partway through a record, so callers seek before starting another.
 */
#include "help/archive/archive_file.h"

#include <cstring>

ArchiveFile::~ArchiveFile() {
    if (file_)
        std::fclose(file_);
}

bool ArchiveFile::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_)
        return false;
    if (std::fseek(file_, 0, SEEK_END) != 0)
        return false;
    long end = std::ftell(file_);
    if (end < 0 || std::fseek(file_, 0, SEEK_SET) != 0) {
        std::fclose(file_);
        file_ = nullptr;
        return false;
    }
    size_ = static_cast<uint64_t>(end);
    position_ = 0;
    return true;
}

bool ArchiveFile::seek(uint64_t offset) {
    if (!file_ || offset > size_)
        return false;
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
        return false;
    position_ = offset;
    return true;
}

bool ArchiveFile::readBytes(void* buffer, uint64_t count) {
    if (!file_ || count > remaining())
        return false;
    // An empty vector's data() may be null, so a zero count ends before fread.
    if (count == 0)
        return true;
    size_t got = std::fread(buffer, 1, static_cast<size_t>(count), file_);
    position_ += got;
    return got == count;
}

bool ArchiveFile::readU32(uint32_t& value) {
    unsigned char bytes[4];
    if (!readBytes(bytes, 4))
        return false;
    // Lowest byte first: 10 27 00 00 in hex gives 10000.
    value = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
            uint32_t(bytes[3]) << 24;
    return true;
}

bool ArchiveFile::skipU32() {
    uint32_t ignored;
    return readU32(ignored);
}

bool ArchiveFile::readCountedBytes(std::vector<char>& bytes) {
    uint32_t length;
    if (!readU32(length) || length > remaining())
        return false;
    bytes.resize(length);
    return readBytes(bytes.data(), length);
}

bool ArchiveFile::readText(std::string& text) {
    std::vector<char> bytes;
    if (!readCountedBytes(bytes))
        return false;
    if (bytes.empty()) {
        text.clear();
        return true;
    }
    const char* end = static_cast<const char*>(std::memchr(bytes.data(), 0, bytes.size()));
    text.assign(bytes.data(), end ? size_t(end - bytes.data()) : bytes.size());
    return true;
}

bool ArchiveFile::readRecordCount(uint32_t& count, uint32_t minRecordBytes) {
    if (!readU32(count))
        return false;
    // Dividing avoids an overflowing product: with 100 bytes left and 12-byte records, 8 pass and
    // 9 are refused.
    return minRecordBytes == 0 || count <= remaining() / minRecordBytes;
}
