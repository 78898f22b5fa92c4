// Protect blocks whose tag no longer occurs in the new version of their file (a renamed control
// or handler, a changed type). Their lines are never dropped: at the end of a run they are
// appended to the file in a marked section, every line behind the comment leader of the block's
// own begin line, where the user can move them; the run says so in a message. The section's
// blocks are protect blocks too, so a later run carries them again until the user deletes them,
// and one whose tag comes back returns to its place without the leader.
#pragma once

#include <string>
#include <vector>

#include "generator/run/protect_index.h"

class RunContext;
struct GeneratedFile;

// Appends the blocks of the file's previous version whose tags the run did not carry, and answers
// how many.
// False in written when the file cannot be appended to.
size_t appendOrphanedBlocks(const GeneratedFile& file, bool& written);

// For every file of the run: appends its orphaned blocks and shows message 280 naming it
// (message 124 when it cannot be written). Called after the output file is closed.
void keepOrphanedBlocks(RunContext& run);
