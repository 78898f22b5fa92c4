/*
 * Copies a file through a temporary writer, so the target changes only at the final commit. The
 * source is opened and compared with the target before the user is asked anything, and each
 * failure after that leaves by a message and 0. The helpers split the work into opening, comparing
 * paths and moving bytes.
 */
#include "ui/common/file_copy.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "foundation/file_io.h"
#include "ui/common/ui_message_ids.h"

namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The file closes itself on every return; a failed open gives an empty pointer, for which fclose
// is not called.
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
    // When no absolute path can be formed, the path is compared as it was given.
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

// The spelling is compared first; equivalent then catches two different names of one file, such as
// hard links. An error, for instance because the target does not exist yet, counts as different
// files.
bool sameFile(const std::string& target, const std::string& source) {
    if (comparable(target) == comparable(source))
        return true;
    std::error_code error;
    return fs::equivalent(fs::path(target), fs::path(source), error) && !error;
}

// Copies every byte into the writer; false when a read or a write failed, telling which.
bool copyBytes(std::FILE* in, SafeFileWriter& out, bool& readFailed) {
    char buffer[65536];
    for (;;) {
        const size_t count = std::fread(buffer, 1, sizeof buffer, in);
        if (count > 0 && !out.write(buffer, count))
            return false;
        // A short count means the end or an error, and ferror tells which. A file of exactly 65536
        // bytes takes a second read that returns 0.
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
    // The bytes go to a new file beside the target, which replaces it only when all are there.
    SafeFileWriter out(target);
    if (!out.open())
        return cannotOpen(owner, target);
    bool readFailed = false;
    // Commit is tried only after a complete copy. When writing or committing fails, readFailed is
    // still false, so the message names the target.
    if (!copyBytes(in.get(), out, readFailed) || !out.commit()) {
        out.abandon();
        return cannotOpen(owner, readFailed ? source : target);
    }
    return 1;
}
