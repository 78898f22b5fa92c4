// Backups of the output files of a run, and the protect tags found in them.
//
// When OUTPUT is about to replace a file that existed before the run, the file is first copied to
// the backup directory (the system options' "BackupDir"). The protect blocks of the new file take
// the user's lines from that copy, and after a cancelled run the user may put every such file
// back. Each output file keeps its own backup and its own tags for the whole run: writing a file
// a second time keeps the backup of its version from before the run, and two files of the same
// name in different directories get backups of different names.
#pragma once

#include <string>
#include <vector>

class OutputFile;

struct GeneratedFile {
    std::string path;        // as OUTPUT named it
    std::string identity;    // absolute, normalised: what makes two paths the same file
    std::string backupPath;
    std::vector<std::string> protectTags;  // tags of the non-empty blocks of the backup
    std::vector<std::string> carriedTags;  // tags whose lines the run carried into the new file
};

// The files backed up during the run, in order; emptied at the end of the run.
extern std::vector<GeneratedFile> generatedFiles;

// Called by OUTPUT before it opens the path for writing: backs up the earlier version when this
// run has not written the file yet. Answers false when the file must not be opened (the backup
// failed and the user chose Cancel in message 268).
bool backUpBeforeOutput(const std::string& path);
// Notes that the run has written the file (OUTPUT and APPEND).
void noteWrittenFile(const std::string& path);

// The backup of the output file, or null when it has none.
const GeneratedFile* backupOf(const std::string& outputPath);
// True when the output file's backup holds a non-empty block with the tag.
bool backupHasTag(const std::string& outputPath, const std::string& tag);
// Notes that the block with the tag was carried from the backup into the new file.
void noteCarriedTag(const std::string& outputPath, const std::string& tag);

// Copies the source file to the destination byte for byte; with tags, collects the tags of the
// non-empty protect blocks in it. False when a file cannot be opened or a write fails (a partial
// destination is then removed).
bool copyFileCollectingTags(const std::string& destination, const std::string& source,
                            std::vector<std::string>* tags);

// The first word after "qpb_begin" in the line, or empty when the line is no begin line (also
// when it holds "qpb_end" too, as a comment that names the markers does).
std::string beginMarkerTag(const std::string& line);
bool isEndMarkerLine(const std::string& line);

// After a cancelled run: asks message 223 and, on Yes, copies every backup back over its file.
void offerRestoreAfterCancel(OutputFile& output);

// End of a run: forgets the backups and the written files.
void clearRunFiles();

// The file's lines, split at LF with a CR before it removed; a last line without a line end is
// a line too. False when the file cannot be read.
bool readTextLines(const std::string& path, std::vector<std::string>& lines);
