#include "objects/bounded_reader.h"

MemoryInputBuffer::MemoryInputBuffer(std::string bytes) : bytes_(std::move(bytes)) {
    char* begin = &bytes_[0];
    setg(begin, begin, begin + bytes_.size());
}

BoundedTextReader::BoundedTextReader(MemoryInputBuffer& buffer)
    : YxTextReader(&buffer), buffer_(buffer) {}

BoundedBinaryReader::BoundedBinaryReader(MemoryInputBuffer& buffer)
    : YxBinaryReader(&buffer), buffer_(buffer) {}
