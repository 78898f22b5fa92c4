/*
 * Splits the typed text at blanks and keeps the keywords that contain all of the words, in any
 * order and also inside longer words. Both sides are upper-cased for the comparison, while the
 * matches keep their original text.
 */
#include "help/viewer/keyword_search.h"

#include "help/page/help_page.h"

namespace {

std::string upperAscii(const std::string& text) {
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return upper;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isHelpBlank(text[i]))
            ++i;
        size_t start = i;
        while (i < text.size() && !isHelpBlank(text[i]))
            ++i;
        if (i > start)
            result.push_back(upperAscii(text.substr(start, i - start)));
    }
    return result;
}

}  // namespace

std::vector<NameEntry> matchingKeywords(const std::vector<NameEntry>& keywords,
                                        const std::string& typed) {
    std::vector<std::string> wanted = words(typed);
    std::vector<NameEntry> matches;
    for (const NameEntry& keyword : keywords) {
        std::string text = upperAscii(keyword.text);
        // With nothing typed there is no word to fail, so every keyword matches. For "pa set" the
        // keyword "Page Setup" matches, as PA and SET are both found in PAGE SETUP.
        bool all = true;
        for (const std::string& word : wanted)
            if (text.find(word) == std::string::npos) {
                all = false;
                break;
            }
        if (all)
            matches.push_back(keyword);
    }
    return matches;
}
