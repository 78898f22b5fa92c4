// Backups of the output files of a run, and the protect tags found in them.
//
// When OUTPUT is about to replace a file that existed before the run, the file is read once: its
// protect blocks are kept in memory for the new file, and its bytes are copied to the backup
// directory (the system options' "BackupDir"), so that after a cancelled run the user may put it
// back. A backup that cannot be written therefore never costs a line of the user's code. Each
// output file keeps its own backup and its own tags for the whole run: writing a file a second time
// keeps the backup of its version from before the run, and two files of the same name in different
// directories get backups of different names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "generator/run/protect_index.h"

class OutputFile;
class RunContext;

struct GeneratedFile {
    std::string path;      // as OUTPUT named it
    std::string identity;  // absolute, normalised: what makes two paths the same file
    std::string backupPath;
    bool backedUp = false;  // the backup holds the previous version (restore uses it)
    // The previous version, read before it was replaced, and its lines without their line ends:
    // views into the text, which stays in place when the file is moved.
    std::unique_ptr<const std::string> previousText;
    std::vector<std::string_view> previousLines;
    // The blocks of previousLines, which also tells the tags the run carried into the new file.
    ProtectBlockIndex blocks;
};

// The identity of the output path the run asked about last, kept because the run asks again for
// every protect block of the file. It holds while the path, the current directory (see
// currentDirectoryChanges) and the comparison mode stay the same; the file it names among the
// generated ones holds while no file is added to them.
struct RememberedIdentity {
    std::string path;
    unsigned directoryChanges = 0;
    int caseMode = -1;  // -1 before the first question
    std::string identity;
    std::string key;  // the identity's key under the comparison mode
    size_t generatedCount = SIZE_MAX;  // the number of generated files when it was looked up
    size_t generated = SIZE_MAX;       // its index among them, SIZE_MAX for none
};

// The run's files. Runs write thousands of files: every lookup goes by the key of a file's
// identity under the comparison mode, never by walking a list.
struct RunFiles {
    // The files that had a previous version when the run first wrote them, in order.
    std::vector<GeneratedFile> generatedFiles;
    // Every file that OUTPUT or APPEND opened in this run.
    std::unordered_set<std::string> writtenFiles;
    // Index into generatedFiles.
    std::unordered_map<std::string, size_t> generatedByIdentity;
    std::unordered_set<std::string> backupPathsInUse;
    // A remembered answer only: lookups on a const RunFiles keep it too.
    mutable RememberedIdentity lastIdentity;
};

// Called by OUTPUT before it opens the path for writing: reads the earlier version and backs it up
// when this run has not written the file yet. Answers false when the file must not be opened:
// the earlier version could not be read (message 205, the run is cancelled), or the backup failed
// and the user chose Cancel in message 268.
bool backUpBeforeOutput(RunContext& run, const std::string& path);
// Notes that the run has written the file (OUTPUT and APPEND).
void noteWrittenFile(RunFiles& files, const std::string& path);

// The previous version of the output file, or null when it had none.
const GeneratedFile* backupOf(const RunFiles& files, const std::string& outputPath);
GeneratedFile* backupOf(RunFiles& files, const std::string& outputPath);
// Copies the source file to the destination byte for byte through the safe writer; with a file,
// collects the protect tags and blocks of the source into it. False when the source cannot be
// read or the destination cannot be written (the destination is then as it was).
bool copyFileCollectingTags(const std::string& destination, const std::string& source,
                            GeneratedFile* file);

// After a cancelled run: asks message 223 and, on Yes, closes the output file and copies every
// backup back over its file.
void offerRestoreAfterCancel(RunContext& run);
