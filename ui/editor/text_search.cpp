/*
 * Finds text in a string and builds replacing and line lookup on the same kind of search.
 * Replacing first collects the positions from the untouched text and only then edits it, so a
 * replacement that itself contains the needle is not matched again. Nothing is kept between calls.
 */
#include "ui/editor/text_search.h"

#include "foundation/file_io.h"
#include "foundation/yxcompare.h"

namespace {

YxCString::CaseMode caseMode(bool matchCase) {
    return matchCase ? YxCString::exactCase : YxCString::foldCase;
}

}  // namespace

size_t findInText(std::string_view text, std::string_view needle, size_t start, bool matchCase) {
    if (needle.empty() || start > text.size())
        return kTextNotFound;
    return yxFindText(text.data(), text.size(), needle.data(), needle.size(), start,
                      caseMode(matchCase));
}

std::vector<size_t> replaceAllPositions(std::string_view text, std::string_view needle,
                                        size_t start, bool matchCase) {
    std::vector<size_t> positions;
    size_t at = findInText(text, needle, start, matchCase);
    while (at != kTextNotFound) {
        positions.push_back(at);
        // Stepping by the needle's length keeps matches apart: "aa" in "aaaa" gives 0 and 2. The
        // needle is not empty here, since findInText would have answered kTextNotFound, so the
        // position moves on and the loop ends.
        at = findInText(text, needle, at + needle.size(), matchCase);
    }
    return positions;
}

size_t replaceAllInText(std::string& text, std::string_view needle, std::string_view replacement,
                        size_t start, bool matchCase) {
    const std::vector<size_t> positions = replaceAllPositions(text, needle, start, matchCase);
    // From the last occurrence back, so the earlier positions stay valid.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
        text.replace(*it, needle.size(), replacement);
    return positions.size();
}

int findLineInFile(const std::string& path, std::string_view text) {
    std::vector<std::string> lines;
    if (readFileLines(path, lines) != FileRead::Read)
        return 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // The search runs within one line at a time, so text that spans a line break is not found.
        if (yxFindText(line.data(), line.size(), text.data(), text.size(), 0,
                       YxCString::foldCase) != kTextNotFound)
            return int(i + 1);
    }
    return 0;
}
