#include "objects/bounded_reader.h"

#include <fstream>
#include <sys/stat.h>

MemoryInputBuffer::MemoryInputBuffer(std::string bytes) : bytes_(std::move(bytes)) {
    char* begin = &bytes_[0];
    setg(begin, begin, begin + bytes_.size());
}

BoundedTextReader::BoundedTextReader(MemoryInputBuffer& buffer)
    : YxTextReader(&buffer), buffer_(buffer) {}

BoundedBinaryReader::BoundedBinaryReader(MemoryInputBuffer& buffer)
    : YxBinaryReader(&buffer), buffer_(buffer) {}

FileRead readFileBytes(const char* path, std::string& bytes) {
    bytes.clear();
    struct stat status;
    if (stat(path, &status) != 0) {
        return FileRead::Missing;
    }
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file.is_open()) {
        return FileRead::Unreadable;
    }
    char chunk[65536];
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        bytes.append(chunk, static_cast<size_t>(file.gcount()));
    }
    if (file.bad()) {
        bytes.clear();
        return FileRead::Unreadable;
    }
    return FileRead::Read;
}
