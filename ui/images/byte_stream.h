// Byte streams that the image formats read from: a buffered run-time file, or bytes in memory.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

class ByteStream {
public:
    virtual ~ByteStream() = default;
    // Each answers the number of bytes moved; the base moves none.
    virtual int read(void* buffer, int count);
    virtual int write(const void* buffer, int count);
    // origin 0 from the start, 1 from the current position, 2 from the end; 0 on success.
    virtual int seek(long offset, int origin) = 0;
    virtual int isOpen() const = 0;
};

class FileByteStream : public ByteStream {
public:
    // mode "rb" to read, "wb" to write; not open when the file cannot be opened.
    FileByteStream(const char* fileName, const char* mode);
    FileByteStream(const FileByteStream&) = delete;
    FileByteStream& operator=(const FileByteStream&) = delete;
    ~FileByteStream() override;

    int read(void* buffer, int count) override;
    int write(const void* buffer, int count) override;
    int seek(long offset, int origin) override;
    int isOpen() const override { return file_ != nullptr; }
    // Closes the file; false when the close (and so a write) failed.
    bool close();

private:
    std::FILE* file_ = nullptr;
};

// Reads a copy of the bytes it was given.
class MemoryByteStream : public ByteStream {
public:
    MemoryByteStream(const void* bytes, std::size_t size);

    int read(void* buffer, int count) override;
    int seek(long offset, int origin) override;
    int isOpen() const override { return 1; }

private:
    std::vector<unsigned char> bytes_;
    std::size_t position_ = 0;
};
