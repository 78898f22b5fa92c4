#include "generator/run/file_copy.h"

#include <filesystem>
#include <system_error>

#include "foundation/file_io.h"
#include "generator/run/generator_messages.h"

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
    std::string bytes;
    if (readWholeFile(source, bytes) != FileRead::Read) {
        return cannotOpen(source);
    }
    // A target that cannot be written stays as it was.
    if (!writeFileSafely(target, bytes)) {
        return cannotOpen(target);
    }
    return true;
}
