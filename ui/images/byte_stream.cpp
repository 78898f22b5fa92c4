/*
 * Moves bytes through one interface, over a C stdio file or over a private copy of a memory block.
 * A read may deliver fewer bytes than asked, and 0 at the end, so callers must compare the count.
 * The memory stream overrides read but not write, so the base's write answers 0 for it.
 */
#include "ui/images/byte_stream.h"

#include <cstring>

int ByteStream::read(void*, int) {
    return 0;
}
int ByteStream::write(const void*, int) {
    return 0;
}

FileByteStream::FileByteStream(const char* fileName, const char* mode) {
    if (fileName && mode)
        file_ = std::fopen(fileName, mode);
}

FileByteStream::~FileByteStream() {
    close();
}

bool FileByteStream::close() {
    if (!file_)
        return true;
    // Closing flushes buffered writes, so a failed write may show only here. The destructor drops
    // this result; a writer that needs it calls close first.
    const bool ok = std::fclose(file_) == 0;
    file_ = nullptr;
    return ok;
}

int FileByteStream::read(void* buffer, int count) {
    if (!file_ || count <= 0)
        return 0;
    return static_cast<int>(std::fread(buffer, 1, static_cast<std::size_t>(count), file_));
}

int FileByteStream::write(const void* buffer, int count) {
    if (!file_ || count <= 0)
        return 0;
    return static_cast<int>(std::fwrite(buffer, 1, static_cast<std::size_t>(count), file_));
}

int FileByteStream::seek(long offset, int origin) {
    return file_ ? std::fseek(file_, offset, origin) : -1;
}

MemoryByteStream::MemoryByteStream(const void* bytes, std::size_t size)
    : bytes_(static_cast<const unsigned char*>(bytes),
             static_cast<const unsigned char*>(bytes) + (bytes ? size : 0)) {}

int MemoryByteStream::read(void* buffer, int count) {
    if (count <= 0 || position_ >= bytes_.size())
        return 0;
    std::size_t n = bytes_.size() - position_;
    if (n > static_cast<std::size_t>(count))
        n = static_cast<std::size_t>(count);
    std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return static_cast<int>(n);
}

int MemoryByteStream::seek(long offset, int origin) {
    long base = origin == 0   ? 0
                : origin == 1 ? static_cast<long>(position_)
                              : static_cast<long>(bytes_.size());
    const long target = base + offset;
    if (target < 0)
        return -1;
    // A target past the end is accepted: with 10 bytes, seeking to 12 succeeds and the next read
    // answers 0.
    position_ = static_cast<std::size_t>(target);
    return 0;
}
