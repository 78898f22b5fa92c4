#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "foundation/file_io_platform.h"

int createExclusive(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
}

std::FILE* streamOfDescriptor(int descriptor) {
    return fdopen(descriptor, "wb");
}

void closeDescriptor(int descriptor) {
    close(descriptor);
}

bool flushToDisk(std::FILE* file) {
    return fsync(fileno(file)) == 0;
}

bool replaceFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}
