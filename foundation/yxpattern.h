// YxCPattern: a small regular-expression engine (single characters, ".", classes, "^", "$" and the
// postfix repetitions "*", "+", "?"; no alternation, no grouping). A pattern compiles once into
// 128 code words; a backtracking matcher finds the first match.
#pragma once

#include <cstdint>

#include "foundation/yxstring.h"

class YxCPattern {
public:
    enum Status : uint32_t {
        compiled = 0,
        emptyOrRepetitionFirst = 1,
        noCodeBuffer = 2,
        malformed = 3
    };
    static constexpr int kCodeWords = 128;

    explicit YxCPattern(const char* text);
    explicit YxCPattern(const YxCString& text);
    YxCPattern(const YxCPattern& other);
    YxCPattern& operator=(const YxCPattern& other);
    YxCPattern& operator=(const char* text);
    YxCPattern& operator=(const YxCString& text);
    ~YxCPattern();

    // The result of the last compilation, reset to 0 by reading. A pattern that did not compile
    // stays unusable whatever status says afterwards.
    uint32_t status();
    bool isValid() const { return valid_; }

    // Position of the first match at or after start (-1 when none) and its length.
    uint32_t index(const YxCString& string, uint32_t* matchLength, uint32_t start = 0) const;

private:
    void compile(const char* text, uint32_t length);
    bool matchHere(const uint16_t* code, const unsigned char* text, uint32_t position,
                   uint32_t length, uint32_t searchStart, uint32_t* end) const;
    bool matchItem(const uint16_t* code, unsigned char c) const;
    static int itemWords(const uint16_t* code);

    uint16_t* code_;
    uint32_t status_;
    bool valid_;
};
