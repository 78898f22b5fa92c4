#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cstdio>

#include "foundation/file_io_platform.h"

int createExclusive(const std::string& path) {
    return _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}

std::FILE* streamOfDescriptor(int descriptor) {
    return _fdopen(descriptor, "wb");
}

void closeDescriptor(int descriptor) {
    _close(descriptor);
}

bool flushToDisk(std::FILE* file) {
    return _commit(_fileno(file)) == 0;
}

// Windows has no flush that starts without waiting for it.
void startFlushToDisk(std::FILE* file) {
    flushToDisk(file);
}

// MoveFileExA replaces an existing target, which rename() on Windows refuses to do.
bool replaceFile(const std::string& from, const std::string& to) {
    return MoveFileExA(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
