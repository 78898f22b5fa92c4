// The help page on show: its paragraphs with their attributes and text runs, and places in its
// text.
#pragma once

#include <cstdint>
#include <string>

#include "help/archive/help_archive.h"
#include "help/page/record_array.h"

// A stretch of characters drawn in one font and one colour, leading to one page or none.
struct TextRun {
    int32_t fontIndex = 0;
    int32_t colourIndex = 0;
    int32_t linkTarget = -1;
    int32_t start = -1;
    int32_t end = -1;
};

struct HelpParagraph {
    // Borrowed from the ArchiveParagraph the paragraph was built from; zero-terminated.
    char* text = nullptr;
    int32_t textLength = 0;
    ParagraphAttributes attributes;
    RecordArray<TextRun> runs{15};
    int32_t runCount = 0;

    // The first run in use that holds the character index, or null.
    const TextRun* runAt(int32_t index) const;
    // Line feeds show as blanks: replaces them in the (shared) text.
    void blanksForLineFeeds();
};

class HelpPage {
public:
    HelpPage();
    HelpPage(const HelpPage& other);
    HelpPage& operator=(const HelpPage& other);
    ~HelpPage();

    // Fills the page from a page record; the page's texts stay valid while that record lives.
    void build(ArchivePage& archivePage);

    int32_t paragraphCount() const { return paragraphCount_; }
    const HelpParagraph* paragraph(int32_t index) const;
    HelpParagraph* paragraph(int32_t index);

private:
    void copyFrom(const HelpPage& other);

    RecordArray<HelpParagraph> paragraphs_{100};
    int32_t paragraphCount_ = 0;
};

bool isHelpBlank(char c);

// A place in the text of a page: a paragraph index and a character index, -1 when invalid.
class TextPosition {
public:
    TextPosition() = default;

    void set(const HelpPage* page, int32_t paragraph, int32_t character);
    bool valid() const { return page_ && paragraph_ >= 0 && character_ >= 0; }
    bool atEnd() const;
    bool isBlank() const;
    void advance(int32_t count);
    const char* textAt() const;
    // Copies at most size - 1 characters from the position, then a zero byte.
    void copyText(char* buffer, size_t size) const;
    class WordSpan nextWord() const;
    // Moves back over one word; answers how many characters it moved.
    int32_t backOverWord();
    int32_t charIndex() const { return character_; }
    int32_t paragraphIndex() const { return paragraph_; }
    const HelpPage* page() const { return page_; }
    const TextRun* runAt() const;
    const HelpParagraph* paragraph() const;
    // True when the character before the position is a blank (false at the start).
    bool blankBefore() const;

private:
    const HelpPage* page_ = nullptr;
    int32_t paragraph_ = -1;
    int32_t character_ = -1;
};

class WordSpan {
public:
    WordSpan() = default;
    WordSpan(const TextPosition& position, int32_t length) : position_(position), length_(length) {}
    void setLength(int32_t length) {
        if (length >= 0)
            length_ = length;
    }
    int32_t length() const { return length_; }
    TextPosition position() const { return position_; }
    void copyText(char* buffer, size_t size) const;

private:
    TextPosition position_;
    int32_t length_ = 0;
};
