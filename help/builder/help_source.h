// Readable sources of help pages, one file a page, for the help archive builder.
//
// A source starts with header lines "key: value" up to the first blank line:
//   id: 12                      the page id (required; never 0 or 4294967295)
//   topic: install.htm          the topic name links use (".htm" is added when it has no ".")
//   title: Installing           the page title
//   keywords: install; setup    keywords for the search, separated by ";"
//   contexts: 505, 507          context ids that open this page
//   contents: yes               marks the contents page (exactly one in an archive)
// Paragraphs follow, separated by blank lines. A paragraph may begin with an attribute line:
//   @ blank bullet numbered item rule indent=2 right=1 picture=logo.bmp
// Its text lines are joined with line feeds (the viewer shows them as blanks). Inline markup:
//   {b text} bold, {i text} italic, {u text} underline, {mono text} fixed pitch,
//   {h1 text} {h2 text} {h3 text} headings, {N text} any run code N from 2 to 29;
//   [topic] or [topic|text] a link to the page with that topic name;
//   \{ \} \[ \] \| \\ stand for the character itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "help/archive/help_archive.h"

struct HelpSourceRun {
    uint32_t start = 0;
    uint32_t end = 0;
    uint32_t code = 0;
    // The target topic of a link (code 1), resolved to a page id when the archive is built.
    std::string linkTopic;
};

struct HelpSourceParagraph {
    std::string text;
    ParagraphAttributes attributes;
    // The picture file shown after the paragraph, empty for none.
    std::string picture;
    std::vector<HelpSourceRun> runs;
};

struct HelpSourcePage {
    std::string fileName;
    uint32_t id = 0;
    std::string topic;
    std::string title;
    std::vector<std::string> keywords;
    std::vector<uint32_t> contexts;
    bool contents = false;
    std::vector<HelpSourceParagraph> paragraphs;
};

// Parses one page source. On failure answers false with a message naming the file and line.
bool parseHelpSource(const std::string& text, const std::string& fileName, HelpSourcePage& page,
                     std::string& error);

// Paragraph texts stay below this length, so that no run start reaches the list terminator.
constexpr size_t kLongestHelpParagraph = 65534;
