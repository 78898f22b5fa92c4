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

// Linux starts writing the file's pages back without waiting for them, nor for the disk's cache
// flush and the journal's commit that every fsync also waits for; elsewhere nothing is started
// early.
void startFlushToDisk(std::FILE* file) {
#ifdef __linux__
    sync_file_range(fileno(file), 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)file;
#endif
}

bool replaceFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}
