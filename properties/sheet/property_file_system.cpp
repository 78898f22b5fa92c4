/*
 * Implements the file seam on the real disk: existence by a trial open, copying by the toolkit.
 */
#include "properties/sheet/property_edit_host.h"

#include <cstdio>

#include "ui/common/file_copy.h"

namespace {

class DiskFileSystem : public PropertyFileSystem {
public:
    // A file that cannot be opened for reading counts as missing.
    bool exists(const std::string& path) override {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (file == nullptr) {
            return false;
        }
        std::fclose(file);
        return true;
    }
    bool copy(const std::string& target, const std::string& source, MessageOwner owner) override {
        return copyFile(target.c_str(), source.c_str(), owner) != 0;
    }
};

}  // namespace

PropertyFileSystem& diskFileSystem() {
    // Made on the first call and shared by later ones; callers do not own it.
    static DiskFileSystem disk;
    return disk;
}
