/*
 * Passes the paths on target first and turns a non-zero answer into true.
 */
#include "generator/run/file_copy.h"

#include "ui/common/file_copy.h"

bool copyFileAsking(const std::string& source, const std::string& target) {
    return copyFile(target.c_str(), source.c_str(), nullptr) != 0;
}
