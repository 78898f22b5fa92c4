// Protect blocks whose tag no longer occurs in the new version of their file (a renamed control
// or handler, a changed type). Their lines are never dropped: at the end of a run they are
// appended to the file in a marked section, every line behind the comment leader of the block's
// own begin line, where the user can move them; the run says so in a message. The section's
// blocks are protect blocks too, so a later run carries them again until the user deletes them,
// and one whose tag comes back returns to its place without the leader.
#pragma once

#include <string>
#include <vector>

struct GeneratedFile;

// The text of the line that opens the section.
extern const char kOrphanSectionMarker[];

// The lines of the first non-empty block with the tag in the file's lines; the lines of a block
// inside the section come without their leader. Empty when there is none.
std::vector<std::string> protectedBlockLines(const std::vector<std::string>& lines,
                                             const std::string& tag);

// Appends the blocks of the file's backup whose tags the run did not carry, and answers how many.
// False in written when the file cannot be appended to.
size_t appendOrphanedBlocks(const GeneratedFile& file, bool& written);

// For every file of the run: appends its orphaned blocks and shows message 280 naming it
// (message 124 when it cannot be written). Called after the output file is closed.
void keepOrphanedBlocks();
