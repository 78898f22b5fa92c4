// YxStdioFile: typed values in their raw machine bytes on one stdio file, with success answers
// (1 success, 0 failure) instead of a stream state.
#pragma once

#include <cstdint>
#include <cstdio>

class YxStdioFile {
public:
    explicit YxStdioFile(const char* path, const char* mode = nullptr);
    YxStdioFile(const YxStdioFile&) = delete;
    YxStdioFile& operator=(const YxStdioFile&) = delete;
    ~YxStdioFile();

    bool isOpen() const { return file_ != nullptr; }
    const char* name() const { return name_; }
    int exists() const { return exists(name_); }
    static int exists(const char* path);

    int read(char& value) { return readBytes(&value, 1, 1); }
    int read(unsigned char& value) { return readBytes(&value, 1, 1); }
    int read(short& value) { return readBytes(&value, 2, 1); }
    int read(unsigned short& value) { return readBytes(&value, 2, 1); }
    int read(int& value) { return readBytes(&value, 4, 1); }
    int read(unsigned int& value) { return readBytes(&value, 4, 1); }
    int read(float& value) { return readBytes(&value, 4, 1); }
    int read(double& value) { return readBytes(&value, 8, 1); }
    int read(long& value);
    int read(unsigned long& value);
    template <class T>
    int read(T* values, uint32_t n) {
        return readBytes(values, sizeof(T), n);
    }
    // Reads up to a NUL or the end of the file into a buffer of the given size; at most
    // size - 1 characters are stored, then a NUL. 0 when the text did not fit (the rest of it up
    // to its NUL is skipped) or nothing could be read.
    int read(char* buffer, uint32_t size);

    int write(char value) { return writeBytes(&value, 1, 1); }
    int write(unsigned char value) { return writeBytes(&value, 1, 1); }
    int write(short value) { return writeBytes(&value, 2, 1); }
    int write(unsigned short value) { return writeBytes(&value, 2, 1); }
    int write(int value) { return writeBytes(&value, 4, 1); }
    int write(unsigned int value) { return writeBytes(&value, 4, 1); }
    int write(float value) { return writeBytes(&value, 4, 1); }
    int write(double value) { return writeBytes(&value, 8, 1); }
    int write(long value);
    int write(unsigned long value);
    template <class T>
    int write(const T* values, uint32_t n) {
        return writeBytes(values, sizeof(T), n);
    }
    int write(const char* text);

    long currentOffset() const;
    int atEnd() const;
    int hasError() const;
    int flush();
    int isEmpty() const;
    int seekTo(long offset);
    int seekToEnd();
    int erase();

private:
    int readBytes(void* target, size_t size, uint32_t n);
    int writeBytes(const void* source, size_t size, uint32_t n);

    char* name_;
    FILE* file_;
};
