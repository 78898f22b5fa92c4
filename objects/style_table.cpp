#include "objects/style_table.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/file_io.h"
#include "foundation/yxcompare.h"
#include "foundation/yxpaths.h"
#include "objects/object_message_ids.h"
#include "ui/messages/message_box.h"

namespace {

constexpr const char* kStyleFileName = "windows.sty";
// Lines and style texts are used up to this many characters.
constexpr size_t kLongestLine = 254;

unsigned bucketOf(const char* key, size_t length) {
    return yxFoldedTextHash(key, length) % StyleTable::kBuckets;
}

// A number token as strtoul with base 0 converts it on a 32-bit system: a leading 0x means
// hexadecimal, a leading 0 octal; conversion stops at the first character that does not fit;
// a minus sign negates in unsigned arithmetic; values beyond 32 bits saturate.
uint32_t numberOf(const char* token) {
    while (*token == ' ' || *token == '\t') {
        ++token;
    }
    bool negative = false;
    if (*token == '-' || *token == '+') {
        negative = *token == '-';
        ++token;
    }
    if (!std::isdigit(static_cast<unsigned char>(*token))) {
        return 0;
    }
    errno = 0;
    unsigned long long value = std::strtoull(token, nullptr, 0);
    if (errno == ERANGE || value > 0xFFFFFFFFull) {
        return 0xFFFFFFFFu;
    }
    const uint32_t bits = static_cast<uint32_t>(value);
    return negative ? 0u - bits : bits;
}

// The next token of the line after the separators, or an empty string when none is left.
std::string nextToken(const std::string& line, size_t& at, const char* separators) {
    const size_t begin = line.find_first_not_of(separators, at);
    if (begin == std::string::npos) {
        at = line.size();
        return std::string();
    }
    size_t end = line.find_first_of(separators, begin);
    if (end == std::string::npos) {
        end = line.size();
    }
    at = end;
    return line.substr(begin, end - begin);
}

void readDefinitionLine(const std::string& line, StyleTable& table) {
    size_t at = 0;
    if (nextToken(line, at, " \t") != "#define") {
        return;
    }
    const std::string name = nextToken(line, at, " \t");
    if (name.empty()) {
        return;
    }
    std::string token = nextToken(line, at, " \t|");
    if (token.empty()) {
        return;
    }
    uint32_t value = 0;
    while (!token.empty()) {
        value |= numberOf(token.c_str());
        token = nextToken(line, at, " \t|");
    }
    table.insert(YxCString(name.c_str())) = value;
}

}  // namespace

uint32_t& StyleTable::insert(const YxCString& key) {
    const size_t length = std::strlen(key.data());
    std::vector<std::unique_ptr<Entry>>& bucket = buckets_[bucketOf(key.data(), length)];
    for (const std::unique_ptr<Entry>& entry : bucket) {
        if (entry->key == key.data()) {
            return entry->value;
        }
    }
    bucket.emplace_back(new Entry{key, 0});
    ++count_;
    return bucket.back()->value;
}

const uint32_t* StyleTable::find(const char* key) const {
    const size_t length = std::strlen(key);
    for (const std::unique_ptr<Entry>& entry : buckets_[bucketOf(key, length)]) {
        if (entry->key == key) {
            return &entry->value;
        }
    }
    return nullptr;
}

void StyleTable::clear() {
    for (auto& bucket : buckets_) {
        bucket.clear();
    }
    count_ = 0;
}

StyleTable& styleTable() {
    static StyleTable table;
    return table;
}

void readStyleDefinitions(const std::string& text, StyleTable& table) {
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(at, end - at);
        at = end + 1;
        // Text mode: a carriage return before the line feed is dropped.
        if (!line.empty() && line.back() == '\r' && end < text.size()) {
            line.pop_back();
        }
        // The rest of an overlong line is dropped rather than read as a line of its own.
        if (line.size() > kLongestLine) {
            line.resize(kLongestLine);
        }
        readDefinitionLine(line, table);
    }
}

int loadStyleDefinitionsFile(const char* path) {
    std::string text;
    if (readWholeFile(path, text) != FileRead::Read) {
        messageBoxById(applicationMainWindow(), msgCannotOpenStyles, kMessageCaption,
                       MessageStyleExclamation, path);
        return 0;
    }
    readStyleDefinitions(text, styleTable());
    return 1;
}

int loadStyleDefinitions(const char* homeDirectory) {
    const std::string path = std::string(homeDirectory) + kPathSeparator + kStyleFileName;
    return loadStyleDefinitionsFile(path.c_str());
}

uint32_t styleBitsFromText(const char* text, const StyleTable& table) {
    std::string used(text);
    if (used.size() > kLongestLine) {
        used.resize(kLongestLine);
    }
    uint32_t bits = 0;
    size_t at = 0;
    for (std::string token = nextToken(used, at, "|"); !token.empty();
         token = nextToken(used, at, "|")) {
        if (const uint32_t* value = table.find(token.c_str())) {
            bits |= *value;
        } else if (std::isdigit(static_cast<unsigned char>(token[0]))) {
            bits |= numberOf(token.c_str());
        }
    }
    return bits;
}

uint32_t styleBitsFromText(const char* text) {
    return styleBitsFromText(text, styleTable());
}
