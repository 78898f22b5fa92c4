// Window-style names and their values, read from windows.sty, and the conversion of style text
// ("WS_CHILD|WS_VISIBLE|0x1") into bits.
//
// The table has 64 buckets chosen by the case-folding hash of the name, and compares names under
// the comparison mode: a name is found in whatever spelling the mode accepts, since every such
// spelling falls into the same bucket.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/yxstring.h"

class StyleTable {
public:
    static constexpr unsigned kBuckets = 64;

    // The value slot of the key, made with value 0 when no equal key is in the table; a key
    // already present keeps its first spelling. The slot stays valid until clear.
    uint32_t& insert(const YxCString& key);
    // The value of the key, or null when the table does not hold it.
    const uint32_t* find(const char* key) const;
    unsigned count() const { return count_; }
    void clear();

private:
    struct Entry {
        YxCString key;
        uint32_t value;
    };
    std::array<std::vector<std::unique_ptr<Entry>>, kBuckets> buckets_;
    unsigned count_ = 0;
};

// The designer's one table, filled once at start-up.
StyleTable& styleTable();

// Reads windows.sty in the home directory into styleTable. Answers 1 when it was read; 0 after
// message 136 (with the path) when it cannot be opened.
int loadStyleDefinitions(const char* homeDirectory);
// The same on a full path.
int loadStyleDefinitionsFile(const char* path);
// Reads the lines of a style definitions text into the table.
void readStyleDefinitions(const std::string& text, StyleTable& table);

// The OR of the values of the text's "|"-separated tokens: a name of the table gives its value,
// a token that begins with a digit its number, anything else 0.
uint32_t styleBitsFromText(const char* text);
uint32_t styleBitsFromText(const char* text, const StyleTable& table);
