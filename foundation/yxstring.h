// YxCString: the reference-counted, copy-on-write byte string that holds every text of the system.
//
// Foundation headers:
//   yxstring.h      strings, the program-wide comparison mode, formatString, slices, the tokenizer,
//                   string input and output on character streams, string persistence
//   yxpattern.h     YxCPattern, the small regular-expression engine
//   yxlinklist.h    YxPtrArray, YxLinkList and its cursor, YxLinkPool, YxPtrChain
//   yxcollections.h YxTPtrChain, YxTPtrOrderedVector, YxTPtrHashTable (+ iterator),
//                   YxTPtrHashDictionary, YxTValVector
//   yxerror.h       message catalogue, error classes, the replaceable error handler
//   yxstream.h      YxStreamState, YxReader, YxWriter and their text and binary forms
//   yxstdiofile.h   YxStdioFile, typed values on a stdio file
//   yxcompare.h     name comparison, search and hashing on pointer and length, under the mode
//   yxconvert.h     conversions between YxCString and std::string / std::string_view
//   yxpaths.h       the platform's path separator
//   file_io.h       the bounded whole-file and line readers and the safe file writer
//                   (file_write_seam.h: its failure seam for tests)
#pragma once

#include <cstdint>
#include <iosfwd>

class YxCStringSlice;
class YxCPattern;
class YxReader;
class YxWriter;
class YxStdioFile;

// The shared representation: one heap block with the characters after the header.
struct YxCStringRep {
    uint32_t references;  // sharers minus one
    uint32_t length;
    uint32_t capacity;
    char* characters() { return reinterpret_cast<char*>(this + 1); }
    const char* characters() const { return reinterpret_cast<const char*>(this + 1); }
};

// Program-wide comparison switch: 1 compares exactly, 0 ignores the case of ASCII letters.
extern int stringCompareExact;
int setStringCompareMode(int mode);

class YxCString {
public:
    enum CaseMode { exactCase = 0, foldCase = 1 };
    enum StripKind { stripLeading = 1, stripTrailing = 2, stripBoth = 3 };
    static constexpr uint32_t npos = 0xFFFFFFFFu;

    YxCString();
    YxCString(const YxCString& other);
    YxCString(const char* text);  // NOLINT: texts convert to strings throughout the system
    YxCString(const char* text, uint32_t count);
    explicit YxCString(char character);
    YxCString(char character, uint32_t count);
    struct Capacity {
        uint32_t value;
    };
    explicit YxCString(Capacity capacity);
    YxCString(const char* first, uint32_t firstCount, const char* second, uint32_t secondCount);
    YxCString(const YxCStringSlice& slice);  // NOLINT
    ~YxCString();

    YxCString& operator=(const YxCString& other);
    YxCString& operator=(const char* text);

    const char* data() const { return rep_->characters(); }
    uint32_t length() const { return rep_->length; }
    bool isEmpty() const { return rep_->length == 0; }
    uint32_t capacity() const { return rep_->capacity; }
    char operator()(uint32_t index) const { return rep_->characters()[index]; }
    char at(uint32_t index) const { return rep_->characters()[index]; }
    char& operator[](uint32_t index);

    uint32_t first(char character) const;
    uint32_t last(char character) const;
    uint32_t firstOf(const char* set) const;
    uint32_t index(const char* pattern, uint32_t patternLength, uint32_t start,
                   CaseMode mode) const;
    uint32_t index(const char* pattern, uint32_t start = 0, CaseMode mode = exactCase) const;
    uint32_t index(const YxCString& pattern, uint32_t start = 0, CaseMode mode = exactCase) const;
    bool contains(const char* pattern, CaseMode mode = exactCase) const;
    uint32_t hash(CaseMode mode = exactCase) const { return hashOf(data(), length(), mode); }
    // The same hash of a text that is not held in a string.
    static uint32_t hashOf(const char* text, uint32_t length, CaseMode mode);
    int compare(const char* text, CaseMode mode = exactCase) const;
    int compare(const YxCString& other, CaseMode mode = exactCase) const;
    int allAscii() const;
    uint32_t multibyteLength() const;
    int compareCollated(const char* text) const;
    static YxCString collationKey(const YxCString& string);

    YxCString& replace(uint32_t pos, uint32_t oldCount, const char* text, uint32_t newCount);
    YxCString& append(const char* text, uint32_t count) {
        return replace(length(), 0, text, count);
    }
    YxCString& append(const char* text);
    YxCString& append(const YxCString& other) { return append(other.data(), other.length()); }
    YxCString& append(char character, uint32_t count);
    YxCString& operator+=(const char* text) { return append(text); }
    YxCString& operator+=(const YxCString& other) { return append(other); }
    YxCString& operator+=(char character) { return append(&character, 1); }
    YxCString& prepend(const char* text, uint32_t count) { return replace(0, 0, text, count); }
    YxCString& prepend(const char* text);
    YxCString& prepend(const YxCString& other) { return prepend(other.data(), other.length()); }
    YxCString& prepend(char character, uint32_t count);
    YxCString& insert(uint32_t pos, const char* text, uint32_t count) {
        return replace(pos, 0, text, count);
    }
    YxCString& insert(uint32_t pos, const char* text);
    YxCString& insert(uint32_t pos, const YxCString& other) {
        return insert(pos, other.data(), other.length());
    }
    YxCString& remove(uint32_t pos) { return replace(pos, length() - pos, nullptr, 0); }
    YxCString& remove(uint32_t pos, uint32_t count) { return replace(pos, count, nullptr, 0); }
    void resize(uint32_t n);
    uint32_t setCapacity(uint32_t n);
    void toLower();
    void toUpper();
    void prepareEmpty(uint32_t n);
    YxCString deepCopy() const;

    // Slices (views of a stretch of this string).
    YxCStringSlice operator()(uint32_t start, uint32_t extent);
    YxCStringSlice subString(const char* pattern, uint32_t start = 0, CaseMode mode = exactCase);
    YxCStringSlice strip(StripKind kind = stripTrailing, char character = ' ');
    YxCStringSlice operator()(const YxCPattern& pattern, uint32_t start = 0);
    uint32_t index(const YxCPattern& pattern, uint32_t* matchLength, uint32_t start = 0) const;
    uint32_t index(const YxCPattern& pattern, uint32_t start) const;

    // Input from character streams; each replaces the contents.
    std::istream& readFile(std::istream& input);
    std::istream& readToDelim(std::istream& input, char delimiter = '\n');
    std::istream& readLine(std::istream& input, int skipWhite = 1);
    std::istream& readString(std::istream& input);
    std::istream& readToken(std::istream& input);

    // Persistence: the length as an unsigned int value, then the characters as one string value.
    void saveOn(YxWriter& writer) const;
    void restoreFrom(YxReader& reader);
    int saveOn(YxStdioFile& file) const;
    void restoreFrom(YxStdioFile& file);

    void checkIndex(uint32_t index) const;
    void subStringError(uint32_t length, uint32_t start, uint32_t extent) const;
    void detach();
    void detach(uint32_t newCapacity);

    static uint32_t capacityFor(uint32_t n);
    static uint32_t setInitialCapacity(uint32_t value);
    static uint32_t setCapacityIncrement(uint32_t value);
    static uint32_t setMaxWaste(uint32_t value);
    static YxCStringRep* emptyRep();

private:
    friend class YxCStringSlice;
    explicit YxCString(YxCStringRep* rep) : rep_(rep) {}
    static YxCStringRep* newRep(uint32_t capacity, uint32_t length);
    static void addReference(YxCStringRep* rep);
    static void dropReference(YxCStringRep* rep);
    bool isUnshared() const;

    YxCStringRep* rep_;
};

// Comparison operators: they honour stringCompareExact.
bool operator==(const YxCString& a, const YxCString& b);
bool operator!=(const YxCString& a, const YxCString& b);
bool operator==(const YxCString& a, const char* b);
bool operator!=(const YxCString& a, const char* b);
bool operator==(const char* a, const YxCString& b);
bool operator!=(const char* a, const YxCString& b);
bool operator<(const YxCString& a, const YxCString& b);
bool operator>(const YxCString& a, const YxCString& b);
bool operator<=(const YxCString& a, const YxCString& b);
bool operator>=(const YxCString& a, const YxCString& b);
bool operator<(const YxCString& a, const char* b);
bool operator>(const YxCString& a, const char* b);
bool operator<=(const YxCString& a, const char* b);
bool operator>=(const YxCString& a, const char* b);
bool operator<(const char* a, const YxCString& b);
bool operator>(const char* a, const YxCString& b);
bool operator<=(const char* a, const YxCString& b);
bool operator>=(const char* a, const YxCString& b);

// The case choice that the program-wide mode gives.
inline YxCString::CaseMode currentCaseMode() {
    return stringCompareExact ? YxCString::exactCase : YxCString::foldCase;
}

// printf-style formatting into a string. The whole text is formatted, however long.
YxCString& formatString(YxCString& target, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

YxCString operator+(const YxCString& a, const char* b);
YxCString operator+(const char* a, const YxCString& b);
YxCString operator+(const YxCString& a, const YxCString& b);
YxCString toLower(const YxCString& string);
YxCString toUpper(const YxCString& string);

std::istream& operator>>(std::istream& input, YxCString& string);
std::ostream& operator<<(std::ostream& output, const YxCString& string);

// A view of a stretch of a string; start -1 marks the null slice.
class YxCStringSlice {
public:
    YxCStringSlice() : string_(nullptr), start_(YxCString::npos), extent_(0) {}
    YxCStringSlice(YxCString* string, uint32_t start, uint32_t extent)
        : string_(string), start_(start), extent_(extent) {}

    bool isNull() const { return start_ == YxCString::npos; }
    uint32_t length() const { return extent_; }
    uint32_t start() const { return start_; }
    const char* data() const;
    char& operator[](uint32_t index);
    char& operator()(uint32_t index);
    YxCStringSlice& operator=(const YxCString& string);
    YxCStringSlice& operator=(const char* text);
    void toLower();
    void toUpper();
    void checkIndex(uint32_t index) const;

private:
    YxCString* string_;
    uint32_t start_;
    uint32_t extent_;
};

bool operator==(const YxCStringSlice& slice, const char* text);
bool operator==(const YxCStringSlice& slice, const YxCString& string);
bool operator==(const YxCStringSlice& a, const YxCStringSlice& b);

// Cuts a string into tokens separated by delimiter characters.
class YxCStringSplitter {
public:
    explicit YxCStringSplitter(const YxCString& string) : string_(&string), cursor_(nullptr) {}
    YxCStringSlice next(const char* delimiters);
    YxCStringSlice next() { return next(" \t\n"); }

private:
    const YxCString* string_;
    const char* cursor_;
};
