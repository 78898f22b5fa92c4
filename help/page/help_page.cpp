/*
 * Fills a page with paragraphs converted from an archive record and walks their text through
 * positions and word spans. The build converts the paragraphs first and measures fonts last,
 * because converting can add fonts to the shared table. A position keeps a page pointer and two
 * indices and looks its paragraph up on each use, so it follows whatever the page holds at that
 * moment. Constructing a page takes a hold on the fonts, and destroying it gives that hold back.
 */
#include "help/page/help_page.h"

#include <cstring>

#include "help/styles/help_styles.h"

bool isHelpBlank(char c) {
    // A fixed ASCII set, independent of the locale; bytes above 127 are never blanks.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

const TextRun* HelpParagraph::runAt(int32_t index) const {
    for (int32_t i = 0; i < runCount; ++i) {
        const TextRun* run = runs.at(size_t(i));
        if (run && run->start <= index && index < run->end)
            return run;
    }
    return nullptr;
}

void HelpParagraph::blanksForLineFeeds() {
    for (int32_t i = 0; i < textLength; ++i)
        if (text[i] == '\n')
            text[i] = ' ';
}

HelpPage::HelpPage() {
    holdHelpFonts();
}

HelpPage::HelpPage(const HelpPage& other) {
    holdHelpFonts();
    copyFrom(other);
}

HelpPage& HelpPage::operator=(const HelpPage& other) {
    if (this != &other)
        copyFrom(other);
    return *this;
}

HelpPage::~HelpPage() {
    releaseHelpFonts();
}

// The copied paragraphs point at the same characters as the originals, so the copy also depends on
// the archive record staying alive.
void HelpPage::copyFrom(const HelpPage& other) {
    paragraphs_ = RecordArray<HelpParagraph>(100);
    paragraphCount_ = 0;
    for (int32_t i = 0; i < other.paragraphCount_; ++i) {
        HelpParagraph* slot = paragraphs_.at(size_t(i));
        if (!slot)
            break;
        *slot = *other.paragraph(i);
        // Raised one by one, so the count covers filled slots only if the array stops growing
        // midway.
        paragraphCount_ = i + 1;
    }
}

void HelpPage::build(ArchivePage& archivePage) {
    ensureHelpFonts();
    paragraphCount_ = 0;
    for (unsigned i = 0; i < archivePage.paragraphCount(); ++i) {
        HelpParagraph* slot = paragraphs_.at(i);
        if (!slot)
            break;
        convertParagraph(*slot, *archivePage.paragraphAt(i));
        paragraphCount_ = int32_t(i) + 1;
    }
    measureFonts();
}

const HelpParagraph* HelpPage::paragraph(int32_t index) const {
    return index >= 0 && index < paragraphCount_ ? paragraphs_.at(size_t(index)) : nullptr;
}

HelpParagraph* HelpPage::paragraph(int32_t index) {
    return index >= 0 && index < paragraphCount_ ? paragraphs_.at(size_t(index)) : nullptr;
}

// A character index equal to the text length is valid and means the end: for five characters, 0 to
// 5 are kept and 6 becomes -1.
void TextPosition::set(const HelpPage* page, int32_t paragraph, int32_t character) {
    page_ = page;
    paragraph_ = paragraph;
    character_ = character;
    const HelpParagraph* p = page ? page->paragraph(paragraph) : nullptr;
    if (!p) {
        paragraph_ = -1;
        character_ = -1;
    } else if (character < 0 || character > p->textLength) {
        character_ = -1;
    }
}

const HelpParagraph* TextPosition::paragraph() const {
    return page_ ? page_->paragraph(paragraph_) : nullptr;
}

bool TextPosition::atEnd() const {
    const HelpParagraph* p = paragraph();
    return !p || character_ >= p->textLength;
}

bool TextPosition::isBlank() const {
    const HelpParagraph* p = paragraph();
    return p && character_ >= 0 && character_ < p->textLength && isHelpBlank(p->text[character_]);
}

bool TextPosition::blankBefore() const {
    const HelpParagraph* p = paragraph();
    return p && character_ > 0 && character_ <= p->textLength &&
           isHelpBlank(p->text[character_ - 1]);
}

// Clamps to the text; the 64-bit sum cannot overflow. In a text of 10, moving 20 from 3 lands on
// 10, and moving -5 lands on 0.
void TextPosition::advance(int32_t count) {
    const HelpParagraph* p = paragraph();
    if (!p)
        return;
    int64_t moved = int64_t(character_) + count;
    character_ = moved < 0 ? 0 : moved > p->textLength ? p->textLength : int32_t(moved);
}

const char* TextPosition::textAt() const {
    const HelpParagraph* p = paragraph();
    return p && character_ >= 0 ? p->text + character_ : "";
}

void TextPosition::copyText(char* buffer, size_t size) const {
    if (size == 0)
        return;
    const HelpParagraph* p = paragraph();
    size_t available = p && character_ >= 0 ? size_t(p->textLength - character_) : 0;
    size_t count = available < size - 1 ? available : size - 1;
    if (count)
        std::memcpy(buffer, textAt(), count);
    buffer[count] = '\0';
}

// Leaves this position alone. From 0 in "  cat dog" the span starts at 2 with length 3; when only
// blanks remain, it has length 0 at the end of the text.
WordSpan TextPosition::nextWord() const {
    const HelpParagraph* p = paragraph();
    TextPosition first = *this;
    if (!p || character_ < 0)
        return WordSpan(first, 0);
    int32_t i = character_;
    while (i < p->textLength && isHelpBlank(p->text[i]))
        ++i;
    int32_t length = 0;
    while (i + length < p->textLength && !isHelpBlank(p->text[i + length]))
        ++length;
    first.character_ = i;
    return WordSpan(first, length);
}

// In "one two" a call at 7 moves to 4 and answers 3; a second call skips the blank, moves to 0 and
// answers 4.
int32_t TextPosition::backOverWord() {
    const HelpParagraph* p = paragraph();
    if (!p || character_ <= 0)
        return 0;
    int32_t old = character_;
    int32_t i = character_ - 1;
    while (i > 0 && isHelpBlank(p->text[i]))
        --i;
    while (i > 0 && !isHelpBlank(p->text[i]))
        --i;
    // Stopped by a blank above index 0: the word starts after it; else at the start.
    character_ = i > 0 ? i + 1 : 0;
    return old - character_;
}

// Null at the end of the text as well, since a run's end is exclusive.
const TextRun* TextPosition::runAt() const {
    const HelpParagraph* p = paragraph();
    return p ? p->runAt(character_) : nullptr;
}

void WordSpan::copyText(char* buffer, size_t size) const {
    size_t limit = size_t(length_) + 1;
    position_.copyText(buffer, size < limit ? size : limit);
}
