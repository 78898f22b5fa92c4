#include "generator/statements/orphan_blocks.h"

#include "foundation/file_io.h"
#include "generator/language/name_compare.h"
#include "generator/run/backups.h"
#include "generator/run/generator_messages.h"
#include "generator/run/output_file.h"
#include "generator/run/run_context.h"

const char kOrphanSectionMarker[] = "qpb_orphans";

namespace {

constexpr const char kBeginWord[] = "qpb_begin";

// What stands before "qpb_begin" on the begin line, without the indentation: "// " for Java.
std::string leaderOf(const std::string& beginLine) {
    const size_t at = findUnderMode(beginLine, kBeginWord);
    std::string leader = at == std::string::npos ? std::string() : beginLine.substr(0, at);
    const size_t first = leader.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : leader.substr(first);
}

// The line without the leader (and the indentation before it) when it begins with them.
std::string withoutLeader(const std::string& line, const std::string& leader) {
    const size_t first = line.find_first_not_of(" \t");
    if (leader.empty() || first == std::string::npos ||
        line.compare(first, leader.size(), leader) != 0) {
        return line;
    }
    return line.substr(first + leader.size());
}

bool carried(const GeneratedFile& file, const std::string& tag) {
    for (const std::string& known : file.carriedTags) {
        if (namesEqual(known, tag)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> protectedBlockLines(const std::vector<std::string>& lines,
                                             const std::string& tag) {
    std::vector<std::string> block;
    bool inSection = false;
    bool inside = false;
    std::string leader;
    for (const std::string& line : lines) {
        if (!inside) {
            inSection = inSection || containsUnderMode(line, kOrphanSectionMarker);
            const std::string found = beginMarkerTag(line);
            inside = !found.empty() && namesEqual(found, tag);
            leader = inSection ? leaderOf(line) : std::string();
            continue;
        }
        if (isEndMarkerLine(line)) {
            if (!block.empty()) {
                return block;
            }
            inside = false;
            continue;
        }
        block.push_back(withoutLeader(line, leader));
    }
    return inside ? block : std::vector<std::string>();
}

size_t appendOrphanedBlocks(const GeneratedFile& file, bool& written) {
    written = true;
    const std::vector<std::string>& lines = file.previousLines;
    std::vector<std::string> orphans;
    for (const std::string& tag : file.protectTags) {
        bool listed = false;
        for (const std::string& known : orphans) {
            listed = listed || namesEqual(known, tag);
        }
        if (!listed && !carried(file, tag)) {
            orphans.push_back(tag);
        }
    }
    if (orphans.empty()) {
        return 0;
    }
    // The leader of the first orphan's begin line comments the whole section.
    std::string leader;
    for (const std::string& line : lines) {
        if (namesEqual(beginMarkerTag(line), orphans.front())) {
            leader = leaderOf(line);
            break;
        }
    }
    // Appended through the safe writer: the new file is the present one and the section.
    std::string present;
    OutputFile output;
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
        for (const std::string& line : protectedBlockLines(lines, tag)) {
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
        if (!written) {
            showGeneratorError(msgUnableToOpenFile, file.path.c_str());
        } else if (count > 0) {
            showGeneratorMessage(msgOrphanedBlocksKept, MessageStyleOk, file.path.c_str());
        }
    }
}
