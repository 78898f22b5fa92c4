/*
 * Copies one file over another through memory, asking before an existing target is replaced. A
 * refusal returns false without a further message, while a file that cannot be opened or written
 * is named in a notice first.
 */
#include "generator/file_copy.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "generator/generator_messages.h"

namespace {

constexpr unsigned kNotice = MessageStyleOk | MessageStyleExclamation;

bool cannotOpen(const std::string& path) {
    showGeneratorMessage(msgUnableToOpenFile, kNotice, path.c_str());
    return false;
}

}  // namespace

bool copyFileAsking(const std::string& source, const std::string& target) {
    std::error_code error;
    if (std::filesystem::exists(target, error) &&
        showGeneratorMessage(msgReplaceExistingFile, MessageStyleYesNo | MessageStyleQuestion,
                             target.c_str()) != MessageButtonYes) {
        return false;
    }
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        return cannotOpen(source);
    }
    // The source is read whole before the target is opened, because opening the target empties it.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return cannotOpen(source);
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) {
        return cannotOpen(target);
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a late write error shows only after this; the
    // incomplete target is then removed.
    out.close();
    if (out.fail()) {
        std::filesystem::remove(target, error);
        return cannotOpen(target);
    }
    return true;
}
