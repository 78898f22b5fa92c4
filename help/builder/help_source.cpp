/*
 * Turns the text of one page source into a HelpSourcePage. parseHelpSource empties the page and
 * hands it to a SourceParser, which reads line by line: header fills the page's fields up to the
 * first blank line, then text lines collect in a pending string until a blank line or the end
 * closes the paragraph. markup splits that string into plain text and runs that refer to it by
 * offset. The first error ends the parse through fail, and the page keeps what was read until
 * then.
 */
#include "help/builder/help_source.h"

#include <cstdlib>
#include <sstream>

namespace {

struct MarkupCode {
    const char* name;
    uint32_t code;
};

// Named run codes of the inline markup.
const MarkupCode kMarkupCodes[] = {
    {"b", 3}, {"i", 14}, {"u", 29}, {"mono", 6}, {"h1", 8}, {"h2", 9}, {"h3", 10},
};

constexpr uint32_t kLinkCode = 1;
constexpr uint32_t kHighestRunCode = 29;

std::string trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> splitList(const std::string& text, char separator) {
    std::vector<std::string> items;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, separator)) {
        item = trim(item);
        if (!item.empty())
            items.push_back(item);
    }
    return items;
}

// Takes decimal digits only; strtoull alone would also accept signs and leading blanks. Ten digits
// cannot overflow 64 bits, so 4294967296 passes the length test and is caught by the comparison.
// value is left alone on failure.
bool parseNumber(const std::string& text, uint32_t& value) {
    if (text.empty() || text.size() > 10)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    unsigned long long number = std::strtoull(text.c_str(), nullptr, 10);
    if (number > 0xFFFFFFFFull)
        return false;
    value = static_cast<uint32_t>(number);
    return true;
}

// Adds ".htm" to a topic name without an extension, before its anchor.
std::string topicName(const std::string& topic) {
    // A dot counts only before the anchor: "setup#v1.2" becomes "setup.htm#v1.2", while
    // "setup.txt#top" stays as it is.
    size_t hash = topic.find('#');
    std::string base = topic.substr(0, hash);
    if (base.find('.') != std::string::npos)
        return topic;
    return base + ".htm" + (hash == std::string::npos ? std::string() : topic.substr(hash));
}

// Good for one parse, since line_ and haveId_ are never set back. It holds references, so the file
// name, page and error text must outlive it.
class SourceParser {
public:
    SourceParser(const std::string& fileName, HelpSourcePage& page, std::string& error)
        : fileName_(fileName), page_(page), error_(error) {}

    // Answers false so that callers can return its result directly. The message uses line_, which
    // parse must therefore keep up to date.
    bool fail(const std::string& message) {
        std::ostringstream out;
        out << fileName_ << ":" << line_ << ": " << message;
        error_ = out.str();
        return false;
    }

    // Splits at the first colon, so "title: Part 1: Setup" keeps "Part 1: Setup" as its title. A
    // repeated key replaces the earlier value, except that contexts add up.
    bool header(const std::string& line) {
        size_t colon = line.find(':');
        if (colon == std::string::npos)
            return fail("header line without \"key: value\"");
        std::string key = trim(line.substr(0, colon));
        std::string value = trim(line.substr(colon + 1));
        if (key == "id") {
            if (!parseNumber(value, page_.id) || page_.id == 0 || page_.id == 0xFFFFFFFFu)
                return fail("page id must be a number other than 0 and 4294967295");
            haveId_ = true;
        } else if (key == "topic") {
            if (value.empty())
                return fail("empty topic name");
            page_.topic = topicName(value);
        } else if (key == "title") {
            page_.title = value;
        } else if (key == "keywords") {
            page_.keywords = splitList(value, ';');
        } else if (key == "contexts") {
            for (const std::string& item : splitList(value, ',')) {
                uint32_t context;
                if (!parseNumber(item, context))
                    return fail("context id \"" + item + "\" is no number");
                page_.contexts.push_back(context);
            }
        } else if (key == "contents") {
            page_.contents = value == "yes";
        } else {
            return fail("unknown header key \"" + key + "\"");
        }
        return true;
    }

    // Expects a line that begins with "@"; substr would throw on an empty one.
    bool attributes(const std::string& line, HelpSourceParagraph& paragraph) {
        ParagraphAttributes& a = paragraph.attributes;
        for (const std::string& word : splitList(line.substr(1), ' ')) {
            size_t equals = word.find('=');
            std::string name = word.substr(0, equals);
            std::string value =
                equals == std::string::npos ? std::string() : word.substr(equals + 1);
            uint32_t number = 0;
            // A picture without a name and an indent that is no number below 100 match no branch
            // here and end in the error of the last one.
            if (name == "blank")
                a.blankLineAfter = 1;
            else if (name == "bullet")
                a.bulleted = 1;
            else if (name == "numbered")
                a.numbered = 1;
            else if (name == "item")
                a.itemStart = 1;
            else if (name == "rule")
                a.ruleAfter = 1;
            else if (name == "picture" && !value.empty())
                paragraph.picture = value;
            else if ((name == "indent" || name == "right") && parseNumber(value, number) &&
                     number < 100)
                (name == "indent" ? a.indentLeft : a.indentRight) = number;
            else
                return fail("unknown paragraph attribute \"" + word + "\"");
        }
        return true;
    }

    // Inline markup of one paragraph's text; open runs nest.
    bool markup(const std::string& source, HelpSourceParagraph& paragraph) {
        // The run is kept as an index, because adding nested runs can move the vector's elements.
        struct Open {
            size_t run;
            char closer;
        };
        // Only the innermost run can be closed: "{b [a|x} y]" fails at "}", since "]" is due
        // first.
        std::vector<Open> open;
        std::string& text = paragraph.text;
        for (size_t i = 0; i < source.size(); ++i) {
            char c = source[i];
            if (c == '\\') {
                if (i + 1 >= source.size() ||
                    std::string("{}[]|\\").find(source[i + 1]) == std::string::npos)
                    return fail("unknown escape");
                text += source[++i];
            } else if (c == '{') {
                // In "{b bold} x" the code ends at the blank, source offset 2; the run starts at
                // text offset 0 and the closing brace sets its end to 4. A line feed does not
                // count as the blank.
                size_t blank = source.find(' ', i);
                size_t close = source.find('}', i);
                if (blank == std::string::npos || (close != std::string::npos && close < blank))
                    return fail("markup \"{\" without a code and a blank");
                std::string name = source.substr(i + 1, blank - i - 1);
                // 0 means that no name matched, which works because the table holds no code 0; the
                // name is then tried as a number.
                uint32_t code = 0;
                for (const MarkupCode& entry : kMarkupCodes)
                    if (name == entry.name)
                        code = entry.code;
                if (code == 0 && (!parseNumber(name, code) || code < 2 || code > kHighestRunCode))
                    return fail("unknown markup \"{" + name + "\"");
                open.push_back({paragraph.runs.size(), '}'});
                // Added when opened, not when closed, which keeps the runs in ascending order of
                // start, an outer run before those inside it. The end stays 0 until the closer is
                // met.
                paragraph.runs.push_back({uint32_t(text.size()), 0, code, std::string()});
                i = blank;
            } else if (c == '[') {
                size_t close = source.find(']', i);
                if (close == std::string::npos)
                    return fail("link \"[\" without \"]\"");
                // A bar after the "]" belongs to later text, and npos compares greater than close,
                // so both cases mean a link without a text of its own.
                size_t bar = source.find('|', i);
                std::string topic = trim(source.substr(i + 1, (bar < close ? bar : close) - i - 1));
                if (topic.empty())
                    return fail("link without a topic");
                HelpSourceRun run{uint32_t(text.size()), 0, kLinkCode, topicName(topic)};
                if (bar < close) {
                    open.push_back({paragraph.runs.size(), ']'});
                    paragraph.runs.push_back(run);
                    i = bar;
                } else {
                    // The topic is shown as written: "[install]" displays "install" but links to
                    // "install.htm".
                    text += topic;
                    run.end = uint32_t(text.size());
                    paragraph.runs.push_back(run);
                    i = close;
                }
            } else if ((c == '}' || c == ']') && !open.empty() && open.back().closer == c) {
                paragraph.runs[open.back().run].end = uint32_t(text.size());
                open.pop_back();
            } else if (c == '}' || c == ']' || c == '|') {
                return fail(std::string("unexpected \"") + c + "\"");
            } else {
                text += c;
            }
            if (text.size() > kLongestHelpParagraph)
                return fail("paragraph too long");
        }
        if (!open.empty())
            return fail("markup left open at the end of the paragraph");
        return true;
    }

    bool parse(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        bool inHeader = true;
        std::string pending;
        HelpSourceParagraph paragraph;
        bool inParagraph = false;
        bool hasText = false;
        size_t paragraphLine = 0;
        // Closes the paragraph if one is open, so several blank lines in a row add nothing. Markup
        // errors are reported at the paragraph's first line, hence the change of line_ around the
        // call. A paragraph of just an attribute line is kept with empty text, which lets a
        // picture or rule stand alone.
        auto finish = [&]() {
            if (!inParagraph)
                return true;
            size_t here = line_;
            line_ = paragraphLine;
            bool ok = markup(pending, paragraph);
            line_ = here;
            if (!ok)
                return false;
            page_.paragraphs.push_back(std::move(paragraph));
            paragraph = HelpSourceParagraph();
            pending.clear();
            inParagraph = false;
            hasText = false;
            return true;
        };
        while (std::getline(in, line)) {
            ++line_;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (inHeader) {
                if (trim(line).empty())
                    inHeader = false;
                else if (!header(line))
                    return false;
                continue;
            }
            if (trim(line).empty()) {
                if (!finish())
                    return false;
                continue;
            }
            if (!inParagraph) {
                inParagraph = true;
                paragraphLine = line_;
                // Only the first line of a paragraph can hold attributes; a later line starting
                // with "@" is text.
                if (line[0] == '@') {
                    if (!attributes(line, paragraph))
                        return false;
                    continue;
                }
            }
            if (hasText)
                pending += '\n';
            pending += line;
            hasText = true;
        }
        // The last paragraph needs no blank line after it.
        if (!finish())
            return false;
        if (!haveId_)
            return fail("no \"id:\" line");
        if (page_.topic.empty())
            return fail("no \"topic:\" line");
        return true;
    }

private:
    const std::string& fileName_;
    HelpSourcePage& page_;
    std::string& error_;
    size_t line_ = 0;
    bool haveId_ = false;
};

}  // namespace

bool parseHelpSource(const std::string& text, const std::string& fileName, HelpSourcePage& page,
                     std::string& error) {
    page = HelpSourcePage();
    page.fileName = fileName;
    return SourceParser(fileName, page, error).parse(text);
}
