#include "generator/language/functions_paths.h"

std::string nativePath(std::string path) {
#ifdef _WIN32
    for (char& c : path)
        if (c == '/')
            c = '\\';
#else
    for (char& c : path)
        if (c == '\\')
            c = '/';
#endif
    // A directory named with a closing separator is the same directory.
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\') &&
           path[path.size() - 2] != ':')
        path.pop_back();
    return path;
}
