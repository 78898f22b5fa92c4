/*
 * Moves raw bytes between memory and one stdio file, and stores YxCString values as a 4-byte count
 * followed by their characters. The typed calls end in readBytes or writeBytes, which answer 0
 * when the file did not open, so a failed constructor shows up as failing calls or through isOpen.
 * The name is kept because isEmpty and erase work on the path, not on the open file.
 */
#include "foundation/yxstdiofile.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "foundation/yxstring.h"

YxStdioFile::YxStdioFile(const char* path, const char* mode) {
    size_t length = strlen(path);
    name_ = new char[length + 1];
    memcpy(name_, path, length + 1);
    if (mode) {
        file_ = fopen(path, mode);
    } else {
        // Tries the existing file first, since "wb+" would empty it; that mode serves only to
        // create one.
        file_ = fopen(path, "rb+");
        if (!file_)
            file_ = fopen(path, "wb+");
    }
}

YxStdioFile::~YxStdioFile() {
    if (file_)
        fclose(file_);
    delete[] name_;
}

int YxStdioFile::exists(const char* path) {
    struct stat status;
    return stat(path, &status) == 0 ? 1 : 0;
}

int YxStdioFile::readBytes(void* target, size_t size, uint32_t n) {
    // On a file open for update, stdio needs a seek or a flush between a write and a following
    // read.
    if (!file_)
        return 0;
    // Only a full count succeeds, though a short read may have changed target; n = 0 succeeds on
    // an open file.
    return fread(target, size, n, file_) == n ? 1 : 0;
}

int YxStdioFile::writeBytes(const void* source, size_t size, uint32_t n) {
    if (!file_)
        return 0;
    return fwrite(source, size, n, file_) == n ? 1 : 0;
}

// long is 32 bits in the file whatever the host's width.
int YxStdioFile::read(long& value) {
    int32_t wire = 0;
    if (!readBytes(&wire, 4, 1))
        return 0;
    value = wire;
    return 1;
}

int YxStdioFile::read(unsigned long& value) {
    uint32_t wire = 0;
    if (!readBytes(&wire, 4, 1))
        return 0;
    value = wire;
    return 1;
}

int YxStdioFile::write(long value) {
    // Only the low 32 bits are stored, so a wider value does not come back whole.
    int32_t wire = int32_t(value);
    return writeBytes(&wire, 4, 1);
}

int YxStdioFile::write(unsigned long value) {
    uint32_t wire = uint32_t(value);
    return writeBytes(&wire, 4, 1);
}

int YxStdioFile::read(char* buffer, uint32_t size) {
    if (!file_ || size == 0)
        return 0;
    uint32_t stored = 0;
    bool any = false;
    for (;;) {
        int c = fgetc(file_);
        if (c == EOF)
            break;
        any = true;
        if (c == 0)
            break;
        // Tested after the NUL check, so "abc" just fits a buffer of 4.
        if (stored + 1 == size) {
            // Too long for the buffer: skip the rest of the text.
            while ((c = fgetc(file_)) != EOF && c != 0) {
            }
            buffer[stored] = 0;
            return 0;
        }
        buffer[stored++] = char(c);
    }
    buffer[stored] = 0;
    return any ? 1 : 0;
}

int YxStdioFile::write(const char* text) {
    // The NUL is written too, as the buffer form of read ends a text there.
    return writeBytes(text, 1, uint32_t(strlen(text) + 1));
}

long YxStdioFile::currentOffset() const {
    return file_ ? ftell(file_) : -1;
}
int YxStdioFile::atEnd() const {
    // feof turns true only after a read has met the end, not on reaching the last byte.
    return file_ && feof(file_) ? 1 : 0;
}
int YxStdioFile::hasError() const {
    return !file_ || ferror(file_) ? 1 : 0;
}
int YxStdioFile::flush() {
    return file_ && fflush(file_) == 0 ? 1 : 0;
}

int YxStdioFile::isEmpty() const {
    struct stat status;
    // Asks the file system, so bytes still in the stdio buffer do not count until flush.
    if (stat(name_, &status) != 0)
        return 0;
    return status.st_size == 0 ? 1 : 0;
}

int YxStdioFile::seekTo(long offset) {
    return file_ && fseek(file_, offset, SEEK_SET) == 0 ? 1 : 0;
}
int YxStdioFile::seekToEnd() {
    return file_ && fseek(file_, 0, SEEK_END) == 0 ? 1 : 0;
}

int YxStdioFile::erase() {
    // Closed before removal, which Windows requires. The file is reopened as "wb+" whatever its
    // first mode was, even when an earlier step failed and the answer is 0.
    int closed = file_ && fclose(file_) == 0;
    file_ = nullptr;
    int removed = remove(name_) == 0;
    file_ = fopen(name_, "wb+");
    return closed && removed && file_ ? 1 : 0;
}

int YxCString::saveOn(YxStdioFile& file) const {
    if (!file.write(static_cast<unsigned int>(length())))
        return 0;
    return file.write(data(), length());
}

// The characters are read in bounded steps, so that a damaged count allocates only what the
// file holds; the string keeps what was read.
void YxCString::restoreFrom(YxStdioFile& file) {
    unsigned int count = 0;
    if (!file.read(count))
        return;
    std::string characters;
    char chunk[4096];
    uint32_t left = count;
    while (left > 0) {
        // A count of 10000 is read as 4096, 4096 and 1808; a step that comes up short is left out
        // whole.
        uint32_t step = left < sizeof chunk ? left : uint32_t(sizeof chunk);
        if (!file.read<char>(chunk, step))
            break;  // raw bytes, not the NUL-ended text read
        characters.append(chunk, step);
        left -= step;
    }
    prepareEmpty(uint32_t(characters.size()));
    append(characters.data(), uint32_t(characters.size()));
}
