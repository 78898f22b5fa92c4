#include "generator/run/protect_index.h"

#include "generator/language/name_compare.h"
#include "generator/run/backups.h"

const char kOrphanSectionMarker[] = "qpb_orphans";

namespace {

constexpr const char kBeginWord[] = "qpb_begin";

}  // namespace

std::string protectLeaderOf(const std::string& beginLine) {
    const size_t at = findUnderMode(beginLine, kBeginWord);
    std::string leader = at == std::string::npos ? std::string() : beginLine.substr(0, at);
    const size_t first = leader.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : leader.substr(first);
}

std::string withoutProtectLeader(const std::string& line, const std::string& leader) {
    const size_t first = line.find_first_not_of(" \t");
    if (leader.empty() || first == std::string::npos ||
        line.compare(first, leader.size(), leader) != 0) {
        return line;
    }
    return line.substr(first + leader.size());
}

void ProtectBlockIndex::build(const std::vector<std::string>& lines) {
    const size_t count = lines.size();
    beginsByTag_.clear();
    nextEnd_.assign(count + 1, count);
    markersUpTo_.assign(count, 0);
    holdsMarker_.assign(count, false);
    size_t markers = 0;
    for (size_t i = 0; i < count; ++i) {
        holdsMarker_[i] = containsUnderMode(lines[i], kOrphanSectionMarker);
        markers += holdsMarker_[i] ? 1 : 0;
        markersUpTo_[i] = markers;
        const std::string tag = beginMarkerTag(lines[i]);
        if (!tag.empty()) {
            beginsByTag_[keyUnderMode(tag)].push_back(i);
        }
    }
    for (size_t i = count; i-- > 0;) {
        nextEnd_[i] = isEndMarkerLine(lines[i]) ? i : nextEnd_[i + 1];
    }
}

std::vector<std::string> ProtectBlockIndex::blockLines(const std::vector<std::string>& lines,
                                                       const std::string& tag) const {
    const auto found = beginsByTag_.find(keyUnderMode(tag));
    if (found == beginsByTag_.end()) {
        return {};
    }
    const size_t count = lines.size();
    // A search for the tag reads every line for the section marker but the end lines of the
    // tag's empty blocks, which it passes over as the end of a block.
    size_t resumeAt = 0;
    size_t markersPassedOver = 0;
    for (const size_t begin : found->second) {
        if (begin < resumeAt) {
            continue;
        }
        const bool inSection = markersUpTo_[begin] > markersPassedOver;
        const std::string leader = inSection ? protectLeaderOf(lines[begin]) : std::string();
        const size_t end = nextEnd_[begin + 1];
        if (end == count || end > begin + 1) {
            std::vector<std::string> block;
            block.reserve(end - begin - 1);
            for (size_t i = begin + 1; i < end; ++i) {
                block.push_back(withoutProtectLeader(lines[i], leader));
            }
            return block;
        }
        markersPassedOver += holdsMarker_[end] ? 1 : 0;
        resumeAt = end + 1;
    }
    return {};
}
