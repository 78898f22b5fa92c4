#include "ui/common/file_copy.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "ui/common/ui_message_ids.h"

namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openFile(const std::string& path, const char* mode) {
    return File(std::fopen(path.c_str(), mode), std::fclose);
}

int cannotOpen(MessageOwner owner, const std::string& path) {
    messageBoxById(owner, msgUiUnableToOpenFile, kMessageCaption,
                   MessageStyleOk | MessageStyleExclamation, path.c_str());
    return 0;
}

// The full path in one spelling: absolute, normalised, one kind of separator, lower case.
std::string comparable(const std::string& path) {
    std::error_code error;
    fs::path full = fs::absolute(fs::path(path), error);
    if (error)
        full = fs::path(path);
    std::string text = full.lexically_normal().string();
    for (char& c : text) {
        c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

bool sameFile(const std::string& target, const std::string& source) {
    if (comparable(target) == comparable(source))
        return true;
    std::error_code error;
    return fs::equivalent(fs::path(target), fs::path(source), error) && !error;
}

// Copies every byte; answers false when a read or a write failed, telling which.
bool copyBytes(std::FILE* in, std::FILE* out, bool& readFailed) {
    char buffer[65536];
    for (;;) {
        const size_t count = std::fread(buffer, 1, sizeof buffer, in);
        if (count > 0 && std::fwrite(buffer, 1, count, out) != count)
            return false;
        if (count < sizeof buffer) {
            readFailed = std::ferror(in) != 0;
            return !readFailed;
        }
    }
}

}  // namespace

int copyFile(const char* targetPath, const char* sourcePath, MessageOwner owner) {
    if (!owner)
        owner = applicationMainWindow();
    const std::string target(targetPath ? targetPath : "");
    const std::string source(sourcePath ? sourcePath : "");
    File in = openFile(source, "rb");
    if (!in || source.empty())
        return cannotOpen(owner, source);
    if (sameFile(target, source))
        return 1;
    std::error_code error;
    if (fs::exists(fs::path(target), error) &&
        messageBoxById(owner, msgUiReplaceExistingFile, kMessageCaption,
                       MessageStyleYesNo | MessageStyleQuestion,
                       target.c_str()) != MessageButtonYes)
        return 0;
    if (target.empty())
        return cannotOpen(owner, target);
    const std::string partial = target + ".partial";
    File out = openFile(partial, "wb");
    if (!out)
        return cannotOpen(owner, target);
    bool readFailed = false;
    bool copied = copyBytes(in.get(), out.get(), readFailed);
    if (std::fclose(out.release()) != 0)
        copied = false;
    if (copied) {
        fs::rename(fs::path(partial), fs::path(target), error);
        copied = !error;
    }
    if (!copied) {
        fs::remove(fs::path(partial), error);
        return cannotOpen(owner, readFailed ? source : target);
    }
    return 1;
}
