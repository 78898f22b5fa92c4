/*
 * Translates a pattern text into 16-bit code words in one pass, then interprets those words
 * against a string. Constructors and text assignments go through compile, which fills code_ and
 * sets valid_; index refuses a pattern that is not valid_ and otherwise tries matchHere at one
 * position after another. matchHere walks the code, asks matchItem about single bytes and calls
 * itself only for "*" and "+". Compiler and matcher share one layout: a repetition code stands
 * before its item, and itemWords tells how far to step over that item.
 */
#include "foundation/yxpattern.h"

#include <cctype>
#include <cstring>

#include "foundation/yxerror.h"
#include "foundation/yxescapes.h"

namespace {

// Operators carry the top bit, while literals are stored as 0 to 255, so the two cannot collide:
// an escaped "\." is 0x2E and the operator "." is 0x802E.
constexpr uint16_t kEnd = 0x8000;
constexpr uint16_t kEndAnchor = 0x8024;
constexpr uint16_t kStar = 0x802A;
constexpr uint16_t kPlus = 0x802B;
constexpr uint16_t kAny = 0x802E;
constexpr uint16_t kOptional = 0x803F;
constexpr uint16_t kClass = 0x805B;
constexpr uint16_t kStartAnchor = 0x805E;
// 16 words of 16 bits hold one bit for each of the 256 byte values.
constexpr int kClassWords = 16;
// At most this many code words precede the end code.
constexpr int kMaxCode = YxCPattern::kCodeWords - 1;

bool isRepetition(uint16_t code) {
    return code == kStar || code == kPlus || code == kOptional;
}

// Reads one character with its escapes; -1 when the escape gives no byte value (an octal or a
// control escape outside 0 to 255), which makes the pattern malformed.
int readEscaped(const char*& p, const char* end) {
    unsigned char c = static_cast<unsigned char>(*p++);
    if (c != '\\')
        return c;
    if (p == end)
        return '\\';
    unsigned char e = static_cast<unsigned char>(*p++);
    // The letter counts in either case, but an escape without a special meaning returns e itself
    // and so keeps its case.
    switch (tolower(e)) {
    case 'b':
        return 8;
    case 'e':
        return 27;
    case 'f':
        return 12;
    case 'n':
        return 10;
    case 'r':
        return 13;
    case 's':
        return 32;
    case 't':
        return 9;
    case 'x': {
        // Takes at most two digits: "\x4g" gives 4 and leaves the g, and "\x" with no digit gives
        // 0.
        int value = 0;
        for (int digits = 0; digits < 2 && p < end && yxHexDigitValue(*p) >= 0; ++digits)
            value = value * 16 + yxHexDigitValue(*p++);
        return value;
    }
    case '^': {
        if (p == end)
            return -1;
        // "\^a" and "\^A" both give 65 - 64 = 1; characters below "@" come out negative and are
        // refused.
        int value = toupper(static_cast<unsigned char>(*p++)) - 64;
        return value >= 0 && value <= 255 ? value : -1;
    }
    default:
        break;
    }
    if (e >= '0' && e <= '7') {
        int value = e - '0';
        // Takes up to three octal digits: "\101" is 65, while "\400" is 256 and is refused.
        for (int digits = 1; digits < 3 && p < end && *p >= '0' && *p <= '7'; ++digits)
            value = value * 8 + (*p++ - '0');
        return value <= 255 ? value : -1;
    }
    return e;
}

}  // namespace

YxCPattern::YxCPattern(const char* text)
    : code_(new uint16_t[kCodeWords]), status_(0), valid_(false) {
    // A null text counts as length 0, which compile rejects before it looks at a character.
    compile(text, text ? uint32_t(strlen(text)) : 0);
}

YxCPattern::YxCPattern(const YxCString& text)
    : code_(new uint16_t[kCodeWords]), status_(0), valid_(false) {
    // The explicit length lets a NUL inside the text be an ordinary literal, where the const char*
    // form would end.
    compile(text.data(), text.length());
}

YxCPattern::YxCPattern(const YxCPattern& other)
    : code_(new uint16_t[kCodeWords]), status_(other.status_), valid_(other.valid_) {
    // The destructor deletes code_, so each pattern needs a buffer of its own; a status not yet
    // read is copied too.
    memcpy(code_, other.code_, kCodeWords * sizeof(uint16_t));
}

YxCPattern& YxCPattern::operator=(const YxCPattern& other) {
    if (this != &other) {
        memcpy(code_, other.code_, kCodeWords * sizeof(uint16_t));
        status_ = other.status_;
        valid_ = other.valid_;
    }
    return *this;
}

YxCPattern& YxCPattern::operator=(const char* text) {
    // The former pattern is gone even when the new text does not compile.
    compile(text, text ? uint32_t(strlen(text)) : 0);
    return *this;
}

YxCPattern& YxCPattern::operator=(const YxCString& text) {
    compile(text.data(), text.length());
    return *this;
}

YxCPattern::~YxCPattern() {
    delete[] code_;
}

uint32_t YxCPattern::status() {
    uint32_t result = status_;
    status_ = 0;
    return result;
}

int YxCPattern::itemWords(const uint16_t* code) {
    return code[0] == kClass ? 1 + kClassWords : 1;
}

void YxCPattern::compile(const char* text, uint32_t length) {
    memset(code_, 0, kCodeWords * sizeof(uint16_t));
    code_[0] = kEnd;
    // Stays false until the last line of the function, so each early return leaves the pattern
    // unusable.
    valid_ = false;
    const char* p = text;
    const char* end = text + length;
    if (length == 0 || *p == '*' || *p == '+' || *p == '?') {
        status_ = emptyOrRepetitionFirst;
        return;
    }
    // used counts the words written; lastItem is where the item begins that a following repetition
    // would apply to, -1 before the first one.
    int used = 0;
    int lastItem = -1;
    auto fail = [this]() {
        status_ = malformed;
        code_[0] = kEnd;
    };
    while (p < end) {
        if (used >= kMaxCode)
            return fail();
        char c = *p;
        if (c == '.') {
            ++p;
            lastItem = used;
            code_[used++] = kAny;
        } else if (c == '^' && used == 0) {
            // "^" is an anchor only as the first code and "$" only as the last character;
            // elsewhere both are literals.
            ++p;
            lastItem = used;
            code_[used++] = kStartAnchor;
        } else if (c == '$' && p + 1 == end) {
            ++p;
            lastItem = used;
            code_[used++] = kEndAnchor;
        } else if (c == '[') {
            ++p;
            // The class code, its 16 words and the end code must all fit.
            if (used + 1 + kClassWords > kMaxCode)
                return fail();
            lastItem = used;
            uint16_t* set = code_ + used + 1;
            code_[used] = kClass;
            memset(set, 0, kClassWords * sizeof(uint16_t));
            bool negate = false;
            if (p < end && *p == '^') {
                negate = true;
                ++p;
            }
            bool first = true;
            int previous = -1;
            bool closed = false;
            while (p < end) {
                // A "]" closes the class even in first place, so "[]" matches no byte and "[^]"
                // matches every byte; as a member it must be escaped.
                if (*p == ']') {
                    ++p;
                    closed = true;
                    break;
                }
                // A "-" makes a range only between two members; first in the class or just before
                // "]" it stands for itself.
                if (*p == '-' && !first && previous >= 0 && p + 1 < end && p[1] != ']') {
                    ++p;
                    int to = readEscaped(p, end);
                    if (to < 0)
                        return fail();
                    // The ends may come in either order: "[c-a]" equals "[a-c]".
                    int low = previous < to ? previous : to;
                    int high = previous < to ? to : previous;
                    for (int v = low; v <= high; ++v)
                        set[v / 16] |= uint16_t(1u << (v % 16));
                    // The second end can begin another range: in "[a-c-e]" the second dash covers
                    // c to e.
                    previous = to;
                } else {
                    int v = readEscaped(p, end);
                    if (v < 0)
                        return fail();
                    // The value picks word and bit: "a" is 97, so bit 1 of word 6. matchItem uses
                    // the same split.
                    set[v / 16] |= uint16_t(1u << (v % 16));
                    previous = v;
                }
                first = false;
            }
            if (!closed)
                return fail();
            if (negate)
                for (int i = 0; i < kClassWords; ++i)
                    set[i] = uint16_t(~set[i]);
            used += 1 + kClassWords;
        } else if (c == '*' || c == '+' || c == '?') {
            ++p;
            if (lastItem < 0)
                return fail();
            uint16_t item = code_[lastItem];
            // After a repetition is inserted, lastItem points at its code, so the second star of
            // "a**" is refused here.
            if (item == kEndAnchor || item == kStartAnchor || isRepetition(item))
                return fail();
            int words = itemWords(code_ + lastItem);
            if (used >= kMaxCode)
                return fail();
            // Moves the whole item, 17 words for a class, up by one to put the repetition before
            // it: "ab*" becomes a, kStar, b, and used goes from 2 to 3.
            memmove(code_ + lastItem + 1, code_ + lastItem, size_t(words) * sizeof(uint16_t));
            code_[lastItem] = c == '*' ? kStar : c == '+' ? kPlus : kOptional;
            ++used;
        } else {
            int v = readEscaped(p, end);
            if (v < 0)
                return fail();
            lastItem = used;
            code_[used++] = uint16_t(v);
        }
    }
    code_[used] = kEnd;
    status_ = compiled;
    valid_ = true;
}

bool YxCPattern::matchItem(const uint16_t* code, unsigned char c) const {
    if (code[0] == kAny)
        return true;
    if (code[0] == kClass)
        return (code[1 + c / 16] >> (c % 16)) & 1;
    return code[0] == c;
}

// Matches the code from position on; *end is written only on success.
bool YxCPattern::matchHere(const uint16_t* code, const unsigned char* text, uint32_t position,
                           uint32_t length, uint32_t searchStart, uint32_t* end) const {
    for (;;) {
        uint16_t op = code[0];
        if (op == kEnd) {
            *end = position;
            return true;
        }
        if (op == kEndAnchor) {
            if (position != length)
                return false;
            code += 1;
            continue;
        }
        if (op == kStartAnchor) {
            if (position != searchStart)
                return false;
            code += 1;
            continue;
        }
        if (isRepetition(op)) {
            const uint16_t* item = code + 1;
            const uint16_t* rest = item + itemWords(item);
            if (op == kOptional) {
                // An optional item is taken whenever it matches, with no second try without it, so
                // no recursion is needed.
                if (position < length && matchItem(item, text[position]))
                    ++position;
                code = rest;
                continue;
            }
            uint32_t run = position;
            if (op == kPlus) {
                if (run >= length || !matchItem(item, text[run]))
                    return false;
                ++run;
            }
            // The repetition may give back bytes down to this point: none taken for "*", one for
            // "+".
            uint32_t shortest = run;
            while (run < length && matchItem(item, text[run]))
                ++run;
            // Tries the longest run first, down to shortest itself; testing before the decrement
            // keeps the unsigned counter right when shortest is 0. For "a*ab" on "aab" the run
            // ends at 2, where the rest fails; at 1 it matches and *end becomes 3.
            for (uint32_t at = run + 1; at-- > shortest;)
                if (matchHere(rest, text, at, length, searchStart, end))
                    return true;
            return false;
        }
        if (position >= length || !matchItem(code, text[position]))
            return false;
        ++position;
        code += itemWords(code);
    }
}

uint32_t YxCPattern::index(const YxCString& string, uint32_t* matchLength, uint32_t start) const {
    uint32_t ignored;
    // Lets the code below store a length even if the caller passed null; the length is 0 whenever
    // nothing is found.
    uint32_t* lengthOut = matchLength ? matchLength : &ignored;
    *lengthOut = 0;
    if (!valid_) {
        raiseLogicError(yxBadRegularExpression);
        return YxCString::npos;
    }
    // start may equal the length, because "$" or "x*" can match the empty text there.
    if (start > string.length())
        return YxCString::npos;
    const unsigned char* text = reinterpret_cast<const unsigned char*>(string.data());
    uint32_t end = 0;
    // "^" is bound to start, not to position 0, so one attempt decides.
    if (code_[0] == kStartAnchor) {
        if (matchHere(code_ + 1, text, start, string.length(), start, &end)) {
            *lengthOut = end - start;
            return start;
        }
        return YxCString::npos;
    }
    for (uint32_t at = start; at <= string.length(); ++at) {
        if (matchHere(code_, text, at, string.length(), start, &end)) {
            *lengthOut = end - at;
            return at;
        }
    }
    return YxCString::npos;
}

uint32_t YxCString::index(const YxCPattern& pattern, uint32_t* matchLength, uint32_t start) const {
    return pattern.index(*this, matchLength, start);
}

uint32_t YxCString::index(const YxCPattern& pattern, uint32_t start) const {
    return pattern.index(*this, nullptr, start);
}

YxCStringSlice YxCString::operator()(const YxCPattern& pattern, uint32_t start) {
    uint32_t length = 0;
    uint32_t found = pattern.index(*this, &length, start);
    if (found == npos)
        return YxCStringSlice();
    return YxCStringSlice(this, found, length);
}
