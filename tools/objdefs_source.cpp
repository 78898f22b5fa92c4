/*
 * Turns the text of an object type description into TypeSpec records. The text is first cut into
 * numbered lines of words; a list or group is stored by name, while a type block has its groups
 * spliced in and its lines then fill one record. Names are looked up while a type is being read,
 * so a list or group has to stand above the type that needs it. The types named by containers are
 * checked last and may point forward. The first fault ends the work: its text goes into the
 * caller's problem string and false travels up through the calls.
 */
#include "tools/objdefs_source.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <set>

#include "foundation/file_io.h"

namespace {

using Words = std::vector<std::string>;

// A statement with its words already unquoted. The number stays with it when a group is copied
// into a type, so a fault inside a group is reported where the group is written.
struct SourceLine {
    int number = 0;
    Words words;
};

// A group may use other groups; this bounds a cycle of uses.
constexpr int kDeepestUse = 16;

class Parser {
public:
    Parser(std::vector<TypeSpec>& types, std::string& problem) : types_(types), problem_(problem) {}

    bool parse(const std::string& text);

private:
    bool fail(int line, const std::string& what) {
        problem_ = "line " + std::to_string(line) + ": " + what;
        return false;
    }
    bool splitWords(const std::string& text, int line, Words& words);
    bool readLines(const std::string& text, std::vector<SourceLine>& lines);
    bool collectBlock(const std::vector<SourceLine>& lines, size_t& at,
                      std::vector<SourceLine>& body);
    bool expandUses(const std::vector<SourceLine>& body, std::vector<SourceLine>& out, int depth);
    bool expandList(const std::string& word, int line, Words& out);
    bool parseInt(const std::string& text, int line, int32_t& value);
    bool typeLine(const SourceLine& line, TypeSpec& type);
    bool propertyLine(const SourceLine& line, TypeSpec& type, bool event);
    bool containerLine(const SourceLine& line, TypeSpec& type);
    bool checkContainerTypes();

    std::vector<TypeSpec>& types_;
    std::string& problem_;
    std::map<std::string, Words> lists_;
    // Bodies are kept with their "use" lines unexpanded, so a group may name another that is
    // defined further down, as long as both stand above the type using them.
    std::map<std::string, std::vector<SourceLine>> groups_;
};

// Quotes may open in the middle of a word and are dropped from it, so text="Two words" becomes the
// single word text=Two words. inWord is kept apart from word so that "" still yields an empty
// word.
bool Parser::splitWords(const std::string& text, int line, Words& words) {
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Here a backslash is special only before a quote or another backslash; elsewhere, as in
        // a\b, it stays an ordinary character.
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
            word += text[++i];
            inWord = true;
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) {
                words.push_back(word);
            }
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) {
        return fail(line, "a quoted text does not end");
    }
    if (inWord) {
        words.push_back(word);
    }
    return true;
}

// Joins continued lines before splitting them, so a quoted text may run across the break. Faults
// in the joined statement carry the number of its first line.
bool Parser::readLines(const std::string& text, std::vector<SourceLine>& lines) {
    std::string joined;
    int number = 0;
    int firstNumber = 0;
    for (const std::string& raw : splitFileLines(text)) {
        ++number;
        if (joined.empty()) {
            firstNumber = number;
            const size_t first = raw.find_first_not_of(" \t");
            if (first == std::string::npos || raw[first] == '#') {
                continue;
            }
        }
        const size_t last = raw.find_last_not_of(" \t");
        const bool continues = last != std::string::npos && raw[last] == '\\' &&
                               (last == 0 || raw[last - 1] == ' ' || raw[last - 1] == '\t');
        joined += continues ? raw.substr(0, last) : raw;
        if (continues) {
            // The added blank separates the words of both parts and keeps joined from being empty,
            // which is how the next round knows that a statement is open.
            joined += ' ';
            continue;
        }
        SourceLine line;
        line.number = firstNumber;
        if (!splitWords(joined, firstNumber, line.words)) {
            return false;
        }
        joined.clear();
        // A lone backslash followed by a blank line gives no words. Dropping it here lets the
        // later steps read words[0] without a check.
        if (!line.words.empty()) {
            lines.push_back(line);
        }
    }
    if (!joined.empty()) {
        return fail(firstNumber, "the last line continues past the end of the text");
    }
    return true;
}

// The lines after a block's opening line up to its "end"; at is left on the "end" line.
bool Parser::collectBlock(const std::vector<SourceLine>& lines, size_t& at,
                          std::vector<SourceLine>& body) {
    const int opening = lines[at].number;
    for (++at; at < lines.size(); ++at) {
        const Words& words = lines[at].words;
        if (words[0] == "end") {
            return words.size() == 1 || fail(lines[at].number, "\"end\" takes nothing after it");
        }
        // Blocks do not nest, so an opening keyword is reported at its own line rather than
        // letting a forgotten "end" swallow the next block.
        if (words[0] == "type" || words[0] == "group" || words[0] == "list") {
            return fail(lines[at].number, "\"" + words[0] + "\" inside a block (missing \"end\"?)");
        }
        body.push_back(lines[at]);
    }
    return fail(opening, "the block has no \"end\"");
}

bool Parser::expandUses(const std::vector<SourceLine>& body, std::vector<SourceLine>& out,
                        int depth) {
    for (const SourceLine& line : body) {
        if (line.words[0] != "use") {
            out.push_back(line);
            continue;
        }
        if (line.words.size() != 2) {
            return fail(line.number, "\"use\" takes one group name");
        }
        auto group = groups_.find(line.words[1]);
        if (group == groups_.end()) {
            return fail(line.number, "no group named " + line.words[1]);
        }
        // A type's body has depth 0, so a chain of sixteen groups is accepted and a "use" in the
        // sixteenth is refused. A group that uses itself ends here too.
        if (depth >= kDeepestUse) {
            return fail(line.number, "groups use each other in a circle");
        }
        if (!expandUses(group->second, out, depth + 1)) {
            return false;
        }
    }
    return true;
}

// A word "@name" adds the members of that list, which may be none; a different word adds itself,
// including a lone "@" and an empty word. Members are not looked up again, so an "@" word inside a
// list stays as it is.
bool Parser::expandList(const std::string& word, int line, Words& out) {
    if (word.size() > 1 && word[0] == '@') {
        auto list = lists_.find(word.substr(1));
        if (list == lists_.end()) {
            return fail(line, "no list named " + word.substr(1));
        }
        out.insert(out.end(), list->second.begin(), list->second.end());
    } else {
        out.push_back(word);
    }
    return true;
}

// Takes decimal text to its very end, so 12x and 0x10 are refused, and leaves value unchanged on
// failure.
bool Parser::parseInt(const std::string& text, int line, int32_t& value) {
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // For an empty text strtol leaves end at the terminator, hence the separate test. Where long
    // has 64 bits, 3000000000 raises no ERANGE and is caught by the 32-bit bounds; where it has 32
    // bits, errno catches it.
    if (text.empty() || *end != '\0' || errno == ERANGE || number < INT32_MIN ||
        number > INT32_MAX) {
        return fail(line, "\"" + text + "\" is not a number");
    }
    value = static_cast<int32_t>(number);
    return true;
}

// Serves both "property" and "event". An event starts with its own kind and unlisted; "show" can
// still list it, but "kind" is an unknown key for it.
bool Parser::propertyLine(const SourceLine& line, TypeSpec& type, bool event) {
    const Words& words = line.words;
    if (words.size() < 2) {
        return fail(line.number, "\"" + words[0] + "\" needs a name");
    }
    PropertySpec property;
    property.name = words[1];
    property.text = words[1];
    if (event) {
        property.kind = 100;
        property.listed = 0;
    }
    for (size_t i = 2; i < words.size(); ++i) {
        // The first = divides the word, so default=a=b gives the value a=b. An = in first place
        // would leave the key empty.
        const size_t equals = words[i].find('=');
        if (equals == std::string::npos || equals == 0) {
            return fail(line.number, "\"" + words[i] + "\" is not key=value");
        }
        const std::string key = words[i].substr(0, equals);
        const std::string value = words[i].substr(equals + 1);
        bool known = true;
        // The keys default and choice add to what is there, so default=a default=b gives two
        // values. The remaining keys overwrite.
        if (key == "default") {
            known = expandList(value, line.number, property.defaults);
        } else if (key == "choice") {
            known = expandList(value, line.number, property.choices);
        } else if (key == "text") {
            property.text = value;
        } else if (key == "kind" && !event) {
            known = parseInt(value, line.number, property.kind);
        } else if (key == "show") {
            known = parseInt(value, line.number, property.listed);
        } else if (key == "rebuild") {
            known = parseInt(value, line.number, property.rebuild);
        } else if (key == "editor") {
            known = parseInt(value, line.number, property.editor);
        } else {
            return fail(line.number, "unknown key " + key);
        }
        if (!known) {
            return false;
        }
    }
    // The properties already include isA, which parse puts in first, so a description cannot
    // define that name itself.
    for (const PropertySpec& other : type.properties) {
        if (other.name == property.name) {
            return fail(line.number, property.name + " is defined twice in " + type.typeName);
        }
    }
    type.properties.push_back(property);
    return true;
}

bool Parser::containerLine(const SourceLine& line, TypeSpec& type) {
    const Words& words = line.words;
    if (words.size() < 3) {
        return fail(line.number, "\"container\" needs a name and at least one type");
    }
    ContainerSpec container;
    container.name = words[1];
    size_t first = 2;
    if (words[2] == "hidden") {
        container.hidden = 1;
        first = 3;
    }
    for (size_t i = first; i < words.size(); ++i) {
        if (!expandList(words[i], line.number, container.objectTypes)) {
            return false;
        }
    }
    // Reached by "container x hidden" with nothing after it, or when the lists named are empty.
    if (container.objectTypes.empty()) {
        return fail(line.number, "container " + container.name + " holds no type");
    }
    type.containers.push_back(container);
    return true;
}

// Applies one line to the type, after the "use" lines have been replaced. A repeated single-text,
// actions or flags line replaces the former value, while drivers, containers and properties
// accumulate.
bool Parser::typeLine(const SourceLine& line, TypeSpec& type) {
    const Words& words = line.words;
    const std::string& key = words[0];
    static const std::map<std::string, std::string TypeSpec::*> kSingleStrings = {
        {"desc", &TypeSpec::description},
        {"ext", &TypeSpec::fileExtension},
        {"custom", &TypeSpec::custom},
        {"note", &TypeSpec::note}};
    auto single = kSingleStrings.find(key);
    if (single != kSingleStrings.end()) {
        if (words.size() != 2) {
            return fail(line.number, "\"" + key + "\" takes one text");
        }
        type.*(single->second) = words[1];
        return true;
    }
    if (key == "actions") {
        if (words.size() != 4) {
            return fail(line.number, "\"actions\" takes a design, a style and a test action");
        }
        std::string TypeSpec::*const actions[] = {&TypeSpec::designAction, &TypeSpec::styleAction,
                                                  &TypeSpec::testAction};
        for (int i = 0; i < 3; ++i) {
            // A lone - holds the place of an absent action, because the three are told apart by
            // position: "actions edit - run" leaves styleAction empty.
            type.*actions[i] = words[1 + i] == "-" ? "" : words[1 + i];
        }
        return true;
    }
    if (key == "flags") {
        return words.size() == 2 ? parseInt(words[1], line.number, type.flags)
                                 : fail(line.number, "\"flags\" takes one number");
    }
    if (key == "driver") {
        if (words.size() != 2) {
            return fail(line.number, "\"driver\" takes one name");
        }
        type.drivers.push_back(words[1]);
        return true;
    }
    if (key == "container") {
        return containerLine(line, type);
    }
    if (key == "property" || key == "event") {
        return propertyLine(line, type, key == "event");
    }
    return fail(line.number, "unknown line \"" + key + "\"");
}

// Runs once types_ is complete, so a container may hold its own type or one defined later. The
// records keep no line numbers, so the message names type and container instead.
bool Parser::checkContainerTypes() {
    std::set<std::string> names;
    for (const TypeSpec& type : types_) {
        names.insert(type.typeName);
    }
    for (const TypeSpec& type : types_) {
        for (const ContainerSpec& container : type.containers) {
            for (const std::string& held : container.objectTypes) {
                if (names.count(held) == 0) {
                    problem_ =
                        type.typeName + "." + container.name + " names the unknown type " + held;
                    return false;
                }
            }
        }
    }
    return true;
}

bool Parser::parse(const std::string& text) {
    std::vector<SourceLine> lines;
    if (!readLines(text, lines)) {
        return false;
    }
    std::set<std::string> typeNames;
    for (size_t at = 0; at < lines.size(); ++at) {
        // collectBlock moves at, but line keeps referring to the opening line, so a message about
        // the type's name still carries its number.
        const SourceLine& line = lines[at];
        const std::string& key = line.words[0];
        if (key == "list") {
            if (line.words.size() < 2) {
                return fail(line.number, "\"list\" needs a name");
            }
            lists_[line.words[1]] = Words(line.words.begin() + 2, line.words.end());
        } else if (key == "group" || key == "type") {
            if (line.words.size() != 2) {
                return fail(line.number, "\"" + key + "\" takes one name");
            }
            const std::string name = line.words[1];
            std::vector<SourceLine> body;
            if (!collectBlock(lines, at, body)) {
                return false;
            }
            if (key == "group") {
                groups_[name] = body;
                continue;
            }
            if (!typeNames.insert(name).second) {
                return fail(line.number, "type " + name + " is defined twice");
            }
            std::vector<SourceLine> expanded;
            if (!expandUses(body, expanded, 0)) {
                return false;
            }
            TypeSpec type;
            type.typeName = name;
            PropertySpec isA;
            isA.name = "isA";
            isA.text = "Type of the object";
            isA.kind = 12;
            isA.listed = 0;
            isA.defaults.push_back(name);
            type.properties.push_back(isA);
            for (const SourceLine& inner : expanded) {
                if (!typeLine(inner, type)) {
                    return false;
                }
            }
            types_.push_back(type);
        } else {
            return fail(line.number,
                        "expected \"list\", \"group\" or \"type\", not \"" + key + "\"");
        }
    }
    if (types_.empty()) {
        problem_ = "the description defines no type";
        return false;
    }
    return checkContainerTypes();
}

}  // namespace

bool parseObjectTypes(const std::string& text, std::vector<TypeSpec>& types, std::string& problem) {
    // Clearing first keeps types from an earlier call out of the result and out of the test for an
    // empty description.
    types.clear();
    Parser parser(types, problem);
    return parser.parse(text);
}
