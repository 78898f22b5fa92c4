/*
 * Wraps system path and access calls, turning their failures into plain results.
 */
#include "shell/dialogs/dialog_paths.h"

#include <windows.h>

#include <io.h>

#include <vector>

#include "shell/state/program_state.h"
#include "ui/system/directories.h"

std::string fullPathOf(const std::string& name) {
    // Without a buffer the call returns the size needed, closing null included. The second call
    // returns the length without it, so a result as large as the buffer means the path did not
    // fit.
    const DWORD needed = GetFullPathNameA(name.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return name;
    std::vector<char> buffer(needed + 1, '\0');
    const DWORD written = GetFullPathNameA(name.c_str(), DWORD(buffer.size()), buffer.data(), nullptr);
    if (written == 0 || written >= buffer.size())
        return name;
    return std::string(buffer.data(), written);
}

void restoreWorkingDirectory() {
    if (!workingDirectory.empty())
        setCurrentDirectory(workingDirectory.c_str(), 0);
}

DirectoryAccess directoryAccess(const std::string& path) {
    if (_access(path.c_str(), 0) != 0)
        return DirectoryAccess::Missing;
    // Mode 0 asked for existence, mode 2 asks for write permission. Existence comes first because
    // a missing path fails both.
    if (_access(path.c_str(), 2) != 0)
        return DirectoryAccess::ReadOnly;
    return DirectoryAccess::Writable;
}
