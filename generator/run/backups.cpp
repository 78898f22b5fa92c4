#include "generator/run/backups.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "foundation/file_io.h"
#include "generator/run/run_context.h"
#include "generator/run/generator_messages.h"
#include "generator/language/name_compare.h"
#include "generator/run/output_file.h"
#include "shell/state/program_state.h"
#include "generator/language/variables_object_access.h"

namespace {

constexpr const char kBeginMarker[] = "qpb_begin";
constexpr const char kEndMarker[] = "qpb_end";

std::string identityOf(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        absolute = path;
    }
    return absolute.lexically_normal().string();
}

const GeneratedFile* findGenerated(const RunFiles& files, const std::string& identity) {
    const auto it = files.generatedByIdentity.find(keyUnderMode(identity));
    return it == files.generatedByIdentity.end() ? nullptr : &files.generatedFiles[it->second];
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

bool isWordSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// A regeneration that changed nothing finds its backup already holding the previous version;
// replacing it with the same bytes would only cost a new file.
bool holdsBytes(const std::string& path, const std::string& bytes) {
    std::string present;
    return readWholeFile(path, present, bytes.size()) == FileRead::Read && present == bytes;
}

}  // namespace

std::string beginMarkerTag(const std::string& line) {
    const size_t at = findUnderMode(line, kBeginMarker);
    // A line that names both markers (a comment about them) opens no block.
    if (at == std::string::npos || containsUnderMode(line, kEndMarker)) {
        return std::string();
    }
    size_t start = at + sizeof kBeginMarker - 1;
    while (start < line.size() && isWordSeparator(line[start])) {
        ++start;
    }
    size_t end = start;
    while (end < line.size() && !isWordSeparator(line[end])) {
        ++end;
    }
    return line.substr(start, end - start);
}

bool isEndMarkerLine(const std::string& line) {
    return containsUnderMode(line, kEndMarker);
}

namespace {

// The protect tags of a previous version: a tag counts when the line after its begin line is no
// end line.
void collectProtectTags(const std::vector<std::string>& lines, GeneratedFile& file) {
    std::string pendingTag;
    for (const std::string& line : lines) {
        if (!pendingTag.empty() && !isEndMarkerLine(line)) {
            file.protectTags.push_back(pendingTag);
            file.protectTagKeys.insert(keyUnderMode(pendingTag));
        }
        pendingTag = beginMarkerTag(line);
    }
    file.blocks.build(lines);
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
    if (file) {
        file->previousLines = splitFileLines(bytes);
        collectProtectTags(file->previousLines, *file);
    }
    return writeFileSafely(destination, bytes);
}

bool backUpBeforeOutput(RunContext& run, const std::string& path) {
    RunFiles& files = run.files;
    const std::string identity = identityOf(path);
    if (files.writtenFiles.count(keyUnderMode(identity)) != 0) {
        // Written before in this run: its blocks and backup keep the version from before.
        return true;
    }
    std::string bytes;
    const FileRead read = readWholeFile(path, bytes);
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
    file.previousLines = splitFileLines(bytes);
    collectProtectTags(file.previousLines, file);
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
    files.generatedByIdentity[keyUnderMode(identity)] = files.generatedFiles.size();
    if (file.backedUp) {
        files.backupPathsInUse.insert(keyUnderMode(file.backupPath));
    }
    files.generatedFiles.push_back(std::move(file));
    return true;
}

void noteWrittenFile(RunFiles& files, const std::string& path) {
    files.writtenFiles.insert(keyUnderMode(identityOf(path)));
}

const GeneratedFile* backupOf(const RunFiles& files, const std::string& outputPath) {
    return findGenerated(files, identityOf(outputPath));
}

GeneratedFile* backupOf(RunFiles& files, const std::string& outputPath) {
    return const_cast<GeneratedFile*>(findGenerated(files, identityOf(outputPath)));
}

void noteCarriedTag(GeneratedFile& file, const std::string& tag) {
    file.carriedTags.push_back(tag);
    file.carriedTagKeys.insert(keyUnderMode(tag));
}

bool hasProtectTag(const GeneratedFile& file, const std::string& tag) {
    return file.protectTagKeys.count(keyUnderMode(tag)) != 0;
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
