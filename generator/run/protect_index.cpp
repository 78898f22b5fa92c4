/*
 * Finds protect blocks by their marker words and answers which lines belong to a tag. build scans
 * the lines once and links each tag's begin lines and each position's next end line, so findBlock
 * follows links instead of searching the text. blockLines takes the range from findBlock and
 * strips the comment leader from blocks in the orphan section. The index works with line numbers,
 * so lookups must be given the same lines that build saw.
 */
#include "generator/run/protect_index.h"

#include "foundation/yxcompare.h"
#include "generator/language/name_compare.h"

const char kOrphanSectionMarker[] = "qpb_orphans";

namespace {

constexpr std::string_view kMarkerStem = "qpb";
constexpr std::string_view kBeginWord = "begin";
constexpr std::string_view kEndWord = "end";
constexpr std::string_view kOrphansWord = "orphans";

bool startsWithUnderMode(std::string_view text, std::string_view word,
                         YxCString::CaseMode mode) {
    return text.size() >= word.size() && yxPrefixEqual(text.data(), word.data(), word.size(), mode);
}

bool isWordSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view tagOfBeginLine(std::string_view line, const MarkerWords& words) {
    // A line that names both markers (a comment about them) opens no block.
    if (words.beginAt == std::string::npos || words.end) {
        return std::string_view();
    }
    // Skips the stem, the underscore and the word. In "// qpb_begin Foo" the marker is at 3, so
    // the scan starts at 3 + 3 + 1 + 5 = 12, passes the space and takes "Foo" from 13. With
    // nothing after the marker the tag is empty, which build treats as no begin line.
    size_t start = words.beginAt + kMarkerStem.size() + 1 + kBeginWord.size();
    while (start < line.size() && isWordSeparator(line[start])) {
        ++start;
    }
    size_t end = start;
    while (end < line.size() && !isWordSeparator(line[end])) {
        ++end;
    }
    return line.substr(start, end - start);
}

}  // namespace

MarkerWords markerWordsOf(std::string_view line) {
    MarkerWords words;
    const YxCString::CaseMode mode = currentCaseMode();
    // Every marker word starts with the stem and an underscore, which no case folding changes:
    // only the underscores are looked at closely.
    for (size_t at = line.find('_', kMarkerStem.size()); at != std::string_view::npos;
         at = line.find('_', at + 1)) {
        const size_t start = at - kMarkerStem.size();
        if (!startsWithUnderMode(line.substr(start), kMarkerStem, mode)) {
            continue;
        }
        const std::string_view word = line.substr(at + 1);
        if (startsWithUnderMode(word, kBeginWord, mode)) {
            // The first begin marker wins: the tag is read after it and the leader before it. The
            // other two words only need a flag.
            if (words.beginAt == std::string::npos) {
                words.beginAt = start;
            }
        } else if (startsWithUnderMode(word, kEndWord, mode)) {
            words.end = true;
        } else if (startsWithUnderMode(word, kOrphansWord, mode)) {
            words.orphanSection = true;
        }
    }
    return words;
}

std::string beginMarkerTag(std::string_view line) {
    return std::string(tagOfBeginLine(line, markerWordsOf(line)));
}

bool isEndMarkerLine(std::string_view line) {
    return markerWordsOf(line).end;
}

// The leader is the text between the indentation and the begin marker, trailing blanks included: "
// // qpb_begin Foo" gives "// ". A line without a begin marker, or with only blanks before it,
// gives an empty leader.
std::string protectLeaderOf(std::string_view beginLine) {
    const size_t at = markerWordsOf(beginLine).beginAt;
    const std::string_view leader =
        at == std::string::npos ? std::string_view() : beginLine.substr(0, at);
    const size_t first = leader.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : std::string(leader.substr(first));
}

std::string_view withoutProtectLeader(std::string_view line, std::string_view leader) {
    const size_t first = line.find_first_not_of(" \t");
    if (leader.empty() || first == std::string_view::npos ||
        line.compare(first, leader.size(), leader) != 0) {
        return line;
    }
    // Drops the indentation along with the leader: with leader "// ", the line "  // x = 1;"
    // becomes "x = 1;". A line that does not start with the exact leader was returned whole above.
    return line.substr(first + leader.size());
}

size_t ProtectBlockIndex::FoldedHash::operator()(std::string_view text) const {
    // Hashes folded text because tags that compare equal must hash alike; otherwise a tag
    // differing only in case could be missed in a mode that ignores case.
    return yxFoldedTextHash(text);
}

bool ProtectBlockIndex::EqualUnderMode::operator()(std::string_view a, std::string_view b) const {
    return yxNamesEqual(a, b);
}

void ProtectBlockIndex::build(const std::vector<std::string_view>& lines) {
    const size_t count = lines.size();
    tags_.clear();
    nonEmptyTags_.clear();
    // The value count, one past the last line, means "none" in both link tables. nextEnd_ has an
    // extra slot so that looking up the line after a begin on the last line stays in range.
    nextBeginOfTag_.assign(count, count);
    nextEnd_.assign(count + 1, count);
    markersUpTo_.assign(count, 0);
    holdsMarker_.assign(count, false);
    nonEmptyTagCount_ = 0;
    carriedTagCount_ = 0;
    std::vector<bool> holdsEnd(count, false);
    std::vector<size_t> beginLines;
    std::vector<std::string_view> beginTags;
    size_t markers = 0;
    for (size_t i = 0; i < count; ++i) {
        const MarkerWords words = markerWordsOf(lines[i]);
        holdsEnd[i] = words.end;
        holdsMarker_[i] = words.orphanSection;
        markers += words.orphanSection ? 1 : 0;
        markersUpTo_[i] = markers;
        const std::string_view tag = tagOfBeginLine(lines[i], words);
        if (!tag.empty()) {
            beginLines.push_back(i);
            beginTags.push_back(tag);
        }
    }
    for (size_t i = count; i-- > 0;) {
        nextEnd_[i] = holdsEnd[i] ? i : nextEnd_[i + 1];
    }
    tags_.reserve(beginLines.size());
    for (size_t b = 0; b < beginLines.size(); ++b) {
        const size_t line = beginLines[b];
        const auto added = tags_.try_emplace(beginTags[b], TagEntry{line, line});
        TagEntry& entry = added.first->second;
        // A repeated tag keeps its first begin line and is appended to the chain through
        // lastBegin, so the blocks stay in file order.
        if (!added.second) {
            nextBeginOfTag_[entry.lastBegin] = line;
            entry.lastBegin = line;
        }
        // A block is non-empty when the line after its begin line is no end line.
        if (line + 1 < count && !holdsEnd[line + 1]) {
            // The list gets the tag once for each non-empty block, while the count takes each tag
            // once; their sizes differ when a tag repeats.
            nonEmptyTags_.push_back(beginTags[b]);
            nonEmptyTagCount_ += entry.nonEmpty ? 0 : 1;
            entry.nonEmpty = true;
        }
    }
}

bool ProtectBlockIndex::findBlock(const std::vector<std::string_view>& lines, std::string_view tag,
                                  ProtectBlockLines& block) const {
    const auto found = tags_.find(tag);
    if (found == tags_.end()) {
        return false;
    }
    const size_t count = lines.size();
    // A search for the tag reads every line for the section marker but the end lines of the
    // tag's empty blocks, which it passes over as the end of a block.
    size_t resumeAt = 0;
    size_t markersPassedOver = 0;
    for (size_t begin = found->second.firstBegin; begin < count; begin = nextBeginOfTag_[begin]) {
        if (begin < resumeAt) {
            continue;
        }
        const size_t end = nextEnd_[begin + 1];
        // An end equal to count means no end line follows. The block then runs through the last
        // line, unless the begin line is itself the last and leaves no content.
        if (end == count || end > begin + 1) {
            if (end <= begin + 1) {
                return false;  // the begin line is the last line
            }
            // Compares the section markers up to and including the begin line with those on end
            // lines passed over. One marker above and none passed over gives 1 > 0, so the block
            // is in the section and its lines carry a leader to strip.
            const bool inSection = markersUpTo_[begin] > markersPassedOver;
            block.first = begin + 1;
            block.end = end;
            block.leader = inSection ? protectLeaderOf(lines[begin]) : std::string();
            return true;
        }
        markersPassedOver += holdsMarker_[end] ? 1 : 0;
        resumeAt = end + 1;
    }
    return false;
}

std::vector<std::string> ProtectBlockIndex::blockLines(const std::vector<std::string_view>& lines,
                                                       std::string_view tag) const {
    ProtectBlockLines block;
    // A tag that is unknown or has only empty blocks answers an empty list.
    if (!findBlock(lines, tag, block)) {
        return {};
    }
    std::vector<std::string> result;
    result.reserve(block.end - block.first);
    for (size_t i = block.first; i < block.end; ++i) {
        result.emplace_back(withoutProtectLeader(lines[i], block.leader));
    }
    return result;
}

void ProtectBlockIndex::noteCarried(std::string_view tag) {
    const auto found = tags_.find(tag);
    // The flag makes repeated notes harmless: a tag is counted once, and only when one of its
    // blocks is non-empty, in step with nonEmptyTagCount_. Unknown tags are ignored.
    if (found != tags_.end() && !found->second.carried) {
        found->second.carried = true;
        carriedTagCount_ += found->second.nonEmpty ? 1 : 0;
    }
}

// Answers true for a carried tag even if its blocks are empty, although such a tag is not in the
// count.
bool ProtectBlockIndex::carried(std::string_view tag) const {
    const auto found = tags_.find(tag);
    return found != tags_.end() && found->second.carried;
}
