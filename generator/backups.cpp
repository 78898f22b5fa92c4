/*
 * Backs up existing output files before a run replaces them, and keeps the run's records in
 * file-level containers that all functions here share. backUpBeforeOutput copies the earlier
 * version, gathers tags from the same bytes and appends an entry to generatedFiles.
 * noteWrittenFile must come after it: once a path is marked, backUpBeforeOutput returns early
 * without a copy. Tag queries find their entry again through the path's identity, and a restore
 * walks the list. clearRunFiles has to run before another run starts, or its files would count as
 * already written.
 */
#include "generator/backups.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "generator/generation_progress.h"
#include "generator/generator_messages.h"
#include "generator/name_compare.h"
#include "generator/output_file.h"
#include "generator/program_values.h"
#include "generator/variables_object_access.h"

std::vector<GeneratedFile> generatedFiles;

namespace {

// Every file that OUTPUT or APPEND opened in this run, by the key of its identity; the backups
// by the same key, and the backup paths in use. Runs write thousands of files: no list walks.
std::unordered_set<std::string> writtenFiles;
// Holds indexes into generatedFiles, not pointers, because push_back may move the entries.
std::unordered_map<std::string, size_t> generatedByIdentity;
std::unordered_set<std::string> backupPathsInUse;

constexpr const char kBeginMarker[] = "qpb_begin";
constexpr const char kEndMarker[] = "qpb_end";

// Works on the text of the path alone, so it also serves files that do not exist yet; symbolic
// links are not resolved. With /work as current directory, "out/../src/A.java" gives
// "/work/src/A.java".
std::string identityOf(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        absolute = path;
    }
    return absolute.lexically_normal().string();
}

// The pointer holds only until generatedFiles next grows or is cleared.
GeneratedFile* findGenerated(const std::string& identity) {
    const auto it = generatedByIdentity.find(keyUnderMode(identity));
    return it == generatedByIdentity.end() ? nullptr : &generatedFiles[it->second];
}

// Knows the names used in this run only; a backup left on disk by an earlier run is overwritten.
bool backupPathTaken(const std::string& backupPath) {
    return backupPathsInUse.count(keyUnderMode(backupPath)) != 0;
}

// BackupDir, a separator, the file's name and extension; a name that another file of this run
// already uses gets a number: "Main~2.java".
std::string backupPathFor(const std::string& path) {
    const std::string backupDirectory = systemOptions ? firstValue(*systemOptions, "BackupDir") : "";
    const std::filesystem::path name = std::filesystem::path(path).filename();
    const std::string first = backupDirectory + kPathSeparator + name.string();
    if (!backupPathTaken(first)) {
        return first;
    }
    for (int number = 2;; ++number) {
        const std::string candidate = backupDirectory + kPathSeparator + name.stem().string() +
                                      "~" + std::to_string(number) + name.extension().string();
        if (!backupPathTaken(candidate)) {
            return candidate;
        }
    }
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool isWordSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

// Binary mode leaves line ends untranslated, so the CR is removed by hand: "a\r\nb" gives "a" and
// "b". An empty file gives no lines and still succeeds.
bool readTextLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    // Reaching the end sets failbit as well, so only badbit tells a read error.
    return !file.bad();
}

std::string beginMarkerTag(const std::string& line) {
    const size_t at = findUnderMode(line, kBeginMarker);
    // A line that names both markers (a comment about them) opens no block.
    if (at == std::string::npos || containsUnderMode(line, kEndMarker)) {
        return std::string();
    }
    // sizeof counts the terminating zero, hence the - 1. In "// qpb_begin imports\r" the marker is
    // at 3, start moves from 12 to 13, and end stops at the CR at 20, giving "imports".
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

bool copyFileCollectingTags(const std::string& destination, const std::string& source,
                            std::vector<std::string>* tags) {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        return false;
    }
    // The source is read whole before the destination is opened, so a read failure leaves the
    // destination untouched.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return false;
    }
    bool written = false;
    {
        std::ofstream out(destination, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so fail() below also sees errors of the last write.
        out.close();
        written = !out.fail();
    }
    if (!written) {
        std::error_code ignored;
        std::filesystem::remove(destination, ignored);
        return false;
    }
    if (tags) {
        // A begin line's tag waits here for one line. If that next line is no end marker, even a
        // blank one, the block counts as non-empty; the tag is then replaced, so a longer body
        // does not add it twice. A begin line that ends the file adds nothing.
        std::string pendingTag;
        size_t start = 0;
        while (start < bytes.size()) {
            size_t end = bytes.find('\n', start);
            if (end == std::string::npos) {
                end = bytes.size();
            }
            const std::string line = bytes.substr(start, end - start);
            if (!pendingTag.empty() && !isEndMarkerLine(line)) {
                tags->push_back(pendingTag);
            }
            pendingTag = beginMarkerTag(line);
            start = end + 1;
        }
    }
    return true;
}

bool backUpBeforeOutput(const std::string& path) {
    const std::string identity = identityOf(path);
    if (writtenFiles.count(keyUnderMode(identity)) != 0) {
        // Written before in this run: its backup, if any, keeps the version from before.
        return true;
    }
    if (!fileExists(path) || !systemOptions) {
        return true;
    }
    GeneratedFile file{path, identity, backupPathFor(path), {}};
    if (!copyFileCollectingTags(file.backupPath, path, &file.protectTags)) {
        showGeneratorError(msgBackupFailed, file.backupPath.c_str());
        // Without a backup there is nothing to restore: the file is not listed.
        return !(generationProgress && generationProgress->cancelled);
    }
    // The size before push_back is the index the new entry will get, 0 for the first.
    generatedByIdentity[keyUnderMode(identity)] = generatedFiles.size();
    backupPathsInUse.insert(keyUnderMode(file.backupPath));
    generatedFiles.push_back(file);
    return true;
}

void noteWrittenFile(const std::string& path) {
    writtenFiles.insert(keyUnderMode(identityOf(path)));
}

const GeneratedFile* backupOf(const std::string& outputPath) {
    return findGenerated(identityOf(outputPath));
}

bool backupHasTag(const std::string& outputPath, const std::string& tag) {
    const GeneratedFile* file = backupOf(outputPath);
    if (!file) {
        return false;
    }
    for (const std::string& known : file->protectTags) {
        if (namesEqual(known, tag)) {
            return true;
        }
    }
    return false;
}

// Does nothing for a file without a backup; a tag noted twice is listed twice.
void noteCarriedTag(const std::string& outputPath, const std::string& tag) {
    if (GeneratedFile* file = findGenerated(identityOf(outputPath))) {
        file->carriedTags.push_back(tag);
    }
}

void offerRestoreAfterCancel(OutputFile& output) {
    if (!systemOptions || generatedFiles.empty()) {
        return;
    }
    if (showGeneratorMessage(msgRestoreAfterAbort, MessageStyleYesNo | MessageStyleQuestion) !=
        MessageButtonYes) {
        return;
    }
    // Closed before the copies below truncate and rewrite the output files.
    output.close();
    for (const GeneratedFile& file : generatedFiles) {
        if (fileExists(file.backupPath)) {
            // Restores to the absolute identity rather than the path as given, so a later change
            // of the current directory does not misdirect it.
            copyFileCollectingTags(file.identity, file.backupPath, nullptr);
        }
    }
}

// The list and its index map must be emptied together, as a leftover index would point past the
// end of the list.
void clearRunFiles() {
    generatedFiles.clear();
    writtenFiles.clear();
    generatedByIdentity.clear();
    backupPathsInUse.clear();
}
