// Searching and replacing in an editor's text, apart from any window: the editor control gives
// its text and selection, these routines say where the next occurrence lies.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

constexpr size_t kTextNotFound = std::string_view::npos;

// The first position at or after start where needle occurs in text: byte for byte with
// matchCase, else ignoring the case of ASCII letters. kTextNotFound for an empty needle, a start
// past the end, or no occurrence; the search never wraps round to the beginning.
size_t findInText(std::string_view text, std::string_view needle, size_t start, bool matchCase);

// Where Find Next starts: one character after the selection's start, so that repeating it moves
// on from an occurrence that is already selected.
inline size_t findNextStart(size_t selectionStart) {
    return selectionStart + 1;
}

// The positions of the occurrences that Replace All replaces: the first at or after start, each
// further one at or after the end of the one before, so that occurrences never overlap and none
// is skipped.
std::vector<size_t> replaceAllPositions(std::string_view text, std::string_view needle,
                                        size_t start, bool matchCase);

// Replace All applied to a text; answers the number of replacements.
size_t replaceAllInText(std::string& text, std::string_view needle, std::string_view replacement,
                        size_t start, bool matchCase);

// The 1-based number of the first line of the file that holds the text, ignoring case; 0 when
// the file cannot be read or no line holds it. A last line without a line feed counts as well.
int findLineInFile(const std::string& path, std::string_view text);
