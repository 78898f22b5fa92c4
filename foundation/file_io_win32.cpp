#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "foundation/file_io_platform.h"

std::FILE* createNewFile(const std::string& path, bool& taken) {
    taken = false;
    const int descriptor = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                                 _S_IREAD | _S_IWRITE);
    if (descriptor < 0) {
        taken = errno == EEXIST;
        return nullptr;
    }
    std::FILE* file = _fdopen(descriptor, "wb");
    if (!file) {
        _close(descriptor);
        std::remove(path.c_str());
    }
    return file;
}

bool flushToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }

// MoveFileExA replaces an existing target, which rename() on Windows refuses to do.
bool replaceFile(const std::string& from, const std::string& to) {
    return MoveFileExA(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
