/*
 * Saves protect blocks that a run did not write back by appending them to the new file. Tags of
 * the previous version that were not carried are collected, and their lines are copied from the
 * previous contents into a marked section. This needs the carried marks to be complete, so it runs
 * after the file's output is finished.
 */
#include "generator/statements/orphan_blocks.h"

#include <unordered_set>

#include "foundation/file_io.h"
#include "generator/language/name_compare.h"
#include "generator/run/backups.h"
#include "generator/run/generator_messages.h"
#include "generator/run/output_file.h"
#include "generator/run/run_context.h"

namespace {

constexpr const char kBeginWord[] = "qpb_begin";

}  // namespace

size_t appendOrphanedBlocks(const GeneratedFile& file, bool& written) {
    written = true;
    // Leaves written true: having nothing to append is not a failure.
    if (file.blocks.everyTagCarried()) {
        return 0;
    }
    const std::vector<std::string_view>& lines = file.previousLines;
    std::vector<std::string> orphans;
    std::unordered_set<std::string> listed;
    for (const std::string_view tag : file.blocks.nonEmptyTags()) {
        // Tags that are equal under the comparison mode share one key, so such a block is listed
        // once, under the first spelling met.
        if (!file.blocks.carried(tag) && listed.insert(keyUnderMode(std::string(tag))).second) {
            orphans.emplace_back(tag);
        }
    }
    if (orphans.empty()) {
        return 0;
    }
    // The leader of the first orphan's begin line comments the whole section.
    std::string leader;
    for (const std::string_view line : lines) {
        // If no line matches, the leader stays empty.
        if (namesEqual(beginMarkerTag(line), orphans.front())) {
            leader = protectLeaderOf(line);
            break;
        }
    }
    // Appended through the safe writer: the new file is the present one and the section.
    std::string present;
    OutputFile output;
    // Opening only follows a successful read, because the file would otherwise be replaced by the
    // section alone.
    if (readWholeFile(file.identity, present) != FileRead::Read ||
        !output.open(file.identity, present)) {
        written = false;
        return 0;
    }
    output.write(leader + kOrphanSectionMarker +
                 ": blocks whose tag no longer occurs in this file. Move the lines you want to"
                 " keep into their new block, then delete this section.\n");
    for (const std::string& tag : orphans) {
        output.write(leader + kBeginWord + " " + tag + "\n");
        for (const std::string& line : file.blocks.blockLines(lines, tag)) {
            output.write(leader + line + "\n");
        }
        output.write(leader + "qpb_end\n");
    }
    written = output.close();
    return orphans.size();
}

void keepOrphanedBlocks(RunContext& run) {
    for (const GeneratedFile& file : run.files.generatedFiles) {
        bool written = true;
        const size_t count = appendOrphanedBlocks(file, written);
        // Tested before the count, which can be above zero even when closing the file failed.
        if (!written) {
            showGeneratorError(msgUnableToOpenFile, file.path.c_str());
        } else if (count > 0) {
            showGeneratorMessage(msgOrphanedBlocksKept, MessageStyleOk, file.path.c_str());
        }
    }
}
