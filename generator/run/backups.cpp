#include "generator/run/backups.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "foundation/file_io.h"
#include "foundation/yxstring.h"
#include "generator/run/run_context.h"
#include "generator/run/generator_messages.h"
#include "generator/language/name_compare.h"
#include "generator/run/output_file.h"
#include "generator/run/working_directory.h"
#include "shell/state/program_state.h"
#include "generator/language/variables_object_access.h"

namespace {

std::string absoluteIdentity(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        absolute = path;
    }
    return absolute.lexically_normal().string();
}

// The identity of the path and its key, worked out again only when what they depend on changed.
const RememberedIdentity& identityOf(const RunFiles& files, const std::string& path) {
    RememberedIdentity& remembered = files.lastIdentity;
    const int caseMode = currentCaseMode();
    const unsigned directoryChanges = currentDirectoryChanges();
    if (remembered.caseMode == caseMode && remembered.directoryChanges == directoryChanges &&
        remembered.path == path) {
        return remembered;
    }
    remembered.path = path;
    remembered.directoryChanges = directoryChanges;
    remembered.caseMode = caseMode;
    remembered.identity = absoluteIdentity(path);
    remembered.key = keyUnderMode(remembered.identity);
    remembered.generatedCount = SIZE_MAX;
    return remembered;
}

const GeneratedFile* findGenerated(const RunFiles& files, const std::string& path) {
    const RememberedIdentity& identity = identityOf(files, path);
    if (identity.generatedCount != files.generatedFiles.size()) {
        const auto it = files.generatedByIdentity.find(identity.key);
        files.lastIdentity.generated =
            it == files.generatedByIdentity.end() ? SIZE_MAX : it->second;
        files.lastIdentity.generatedCount = files.generatedFiles.size();
    }
    return identity.generated == SIZE_MAX ? nullptr : &files.generatedFiles[identity.generated];
}

bool backupPathTaken(const RunFiles& files, const std::string& backupPath) {
    return files.backupPathsInUse.count(keyUnderMode(backupPath)) != 0;
}

// BackupDir, a separator, the file's name and extension; a name that another file of this run
// already uses gets a number: "Main~2.java".
std::string backupPathFor(const RunFiles& files, const std::string& path) {
    const std::string backupDirectory =
        systemOptions ? firstValue(*systemOptions, "BackupDir") : "";
    const std::filesystem::path name = std::filesystem::path(path).filename();
    const std::string first = backupDirectory + kPathSeparator + name.string();
    if (!backupPathTaken(files, first)) {
        return first;
    }
    for (int number = 2;; ++number) {
        const std::string candidate = backupDirectory + kPathSeparator + name.stem().string() +
                                      "~" + std::to_string(number) + name.extension().string();
        if (!backupPathTaken(files, candidate)) {
            return candidate;
        }
    }
}

// A regeneration that changed nothing finds its backup already holding the previous version;
// replacing it with the same bytes would only cost a new file.
bool holdsBytes(const std::string& path, const std::string& bytes) {
    std::string present;
    return readWholeFile(path, present, bytes.size()) == FileRead::Read && present == bytes;
}

}  // namespace

namespace {

// The lines of the text without their line ends (LF or CR LF), as splitFileLines cuts them.
std::vector<std::string_view> lineViewsOf(std::string_view text) {
    std::vector<std::string_view> lines;
    lines.reserve(size_t(std::count(text.begin(), text.end(), '\n')) + 1);
    while (!text.empty()) {
        const size_t feed = text.find('\n');
        std::string_view line = text.substr(0, feed);
        text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}

// Keeps the bytes of the previous version in the file, with its lines and protect blocks.
const std::string& takePreviousVersion(GeneratedFile& file, std::string bytes) {
    file.previousText = std::make_unique<const std::string>(std::move(bytes));
    file.previousLines = lineViewsOf(*file.previousText);
    file.blocks.build(file.previousLines);
    return *file.previousText;
}

// Copies the backup back over its file through the safe writer.
bool restoreFromBackup(const GeneratedFile& file) {
    std::string bytes;
    if (!file.backedUp || readWholeFile(file.backupPath, bytes) != FileRead::Read) {
        return false;
    }
    return writeFileSafely(file.identity, bytes);
}

}  // namespace

bool copyFileCollectingTags(const std::string& destination, const std::string& source,
                            GeneratedFile* file) {
    std::string bytes;
    if (readWholeFile(source, bytes) != FileRead::Read) {
        return false;
    }
    if (!file) {
        return writeFileSafely(destination, bytes);
    }
    return writeFileSafely(destination, takePreviousVersion(*file, std::move(bytes)));
}

bool backUpBeforeOutput(RunContext& run, const std::string& path) {
    RunFiles& files = run.files;
    const RememberedIdentity& remembered = identityOf(files, path);
    const std::string identity = remembered.identity;
    const std::string key = remembered.key;
    if (files.writtenFiles.count(key) != 0) {
        // Written before in this run: its blocks and backup keep the version from before.
        return true;
    }
    std::string previousBytes;
    const FileRead read = readWholeFile(path, previousBytes);
    if (read == FileRead::Missing) {
        return true;
    }
    if (read != FileRead::Read) {
        // Replacing a file that could not be read would lose the user's code in it.
        showGeneratorError(msgPreviousVersionUnreadable, path.c_str());
        run.cancel();
        return false;
    }
    GeneratedFile file;
    file.path = path;
    file.identity = identity;
    const std::string& bytes = takePreviousVersion(file, std::move(previousBytes));
    if (systemOptions) {
        file.backupPath = backupPathFor(files, path);
        file.backedUp =
            holdsBytes(file.backupPath, bytes) || writeFileSafely(file.backupPath, bytes);
        if (!file.backedUp) {
            showGeneratorError(msgBackupFailed, file.backupPath.c_str());
            if (run.cancelled()) {
                return false;
            }
        }
    }
    files.generatedByIdentity[key] = files.generatedFiles.size();
    if (file.backedUp) {
        files.backupPathsInUse.insert(keyUnderMode(file.backupPath));
    }
    files.generatedFiles.push_back(std::move(file));
    return true;
}

void noteWrittenFile(RunFiles& files, const std::string& path) {
    files.writtenFiles.insert(identityOf(files, path).key);
}

const GeneratedFile* backupOf(const RunFiles& files, const std::string& outputPath) {
    return findGenerated(files, outputPath);
}

GeneratedFile* backupOf(RunFiles& files, const std::string& outputPath) {
    return const_cast<GeneratedFile*>(findGenerated(files, outputPath));
}

void offerRestoreAfterCancel(RunContext& run) {
    const std::vector<GeneratedFile>& generated = run.files.generatedFiles;
    const bool anyBackup = std::any_of(generated.begin(), generated.end(),
                                       [](const GeneratedFile& file) { return file.backedUp; });
    if (!systemOptions || !anyBackup) {
        return;
    }
    if (showGeneratorMessage(msgRestoreAfterAbort, MessageStyleYesNo | MessageStyleQuestion) !=
        MessageButtonYes) {
        return;
    }
    closeOutput(run);
    for (const GeneratedFile& file : run.files.generatedFiles) {
        // Files without a backup are left as the run wrote them.
        restoreFromBackup(file);
    }
}
