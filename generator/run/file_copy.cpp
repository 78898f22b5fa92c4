#include "generator/run/file_copy.h"

#include <filesystem>
#include <system_error>

#include "foundation/file_io.h"
#include "generator/run/generator_messages.h"
#include "generator/run/run_message_ids.h"

namespace {

constexpr unsigned kNotice = GeneratorStyleOk | GeneratorStyleExclamation;

bool cannotOpen(const std::string& path) {
    showGeneratorMessage(msgUnableToOpenFile, kNotice, path.c_str());
    return false;
}

}  // namespace

bool copyFileAsking(const std::string& source, const std::string& target) {
    std::error_code error;
    if (std::filesystem::exists(target, error) &&
        showGeneratorMessage(msgReplaceExistingFile, GeneratorStyleYesNo | GeneratorStyleQuestion,
                             target.c_str()) != GeneratorButtonYes) {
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
