// Slices of strings and the tokenizer.
#include <cctype>
#include <cstring>

#include "foundation/yxerror.h"
#include "foundation/yxstring.h"

YxCStringSlice YxCString::operator()(uint32_t start, uint32_t extent) {
    return YxCStringSlice(this, start, extent);
}

// A missing pattern gives the null slice, and assigning to that changes nothing. A found slice
// refers to this string without copying it, so the string must outlive the slice.
YxCStringSlice YxCString::subString(const char* pattern, uint32_t start, CaseMode mode) {
    uint32_t found = index(pattern, start, mode);
    if (found == npos)
        return YxCStringSlice();
    return YxCStringSlice(this, found, uint32_t(strlen(pattern)));
}

// The trailing scan stops at begin, so the two cannot cross. Stripping spaces at both ends of "
// ab " gives begin 2 and end 4; a text of nothing but the character gives the null slice.
YxCStringSlice YxCString::strip(StripKind kind, char character) {
    uint32_t begin = 0;
    uint32_t end = length();
    if (kind & stripLeading)
        while (begin < end && data()[begin] == character)
            ++begin;
    if (kind & stripTrailing)
        while (end > begin && data()[end - 1] == character)
            --end;
    if (begin == end)
        return YxCStringSlice();
    return YxCStringSlice(this, begin, end - begin);
}

// No NUL marks the end of a slice, since the rest of the string may follow, so read it together
// with length().
const char* YxCStringSlice::data() const {
    if (isNull())
        return "";
    return string_->data() + start_;
}

void YxCStringSlice::checkIndex(uint32_t index) const {
    if (index == YxCString::npos || index >= extent_)
        raiseRangeError(yxIndexOutOfRange, index, extent_ - 1);
}

char& YxCStringSlice::operator[](uint32_t index) {
    checkIndex(index);
    return (*this)(index);
}

char& YxCStringSlice::operator()(uint32_t index) {
    // The caller may write through the reference, so the string must stop sharing its characters
    // first. The index and a null slice are the caller's to check.
    string_->detach();
    return string_->rep_->characters()[start_ + index];
}

YxCStringSlice& YxCStringSlice::operator=(const YxCString& string) {
    if (!isNull()) {
        YxCString keep(string);  // the source may be the viewed string itself
        string_->replace(start_, extent_, keep.data(), keep.length());
        // Only this slice follows the change: extent 3 given "x" becomes 1, while other slices of
        // the string keep their old places.
        extent_ = keep.length();
    }
    return *this;
}

YxCStringSlice& YxCStringSlice::operator=(const char* text) {
    if (!isNull()) {
        // A null text counts as empty and erases the viewed characters.
        uint32_t count = text ? uint32_t(strlen(text)) : 0;
        string_->replace(start_, extent_, text, count);
        extent_ = count;
    }
    return *this;
}

void YxCStringSlice::toLower() {
    if (isNull())
        return;
    for (uint32_t i = 0; i < extent_; ++i) {
        char& c = (*this)(i);
        // tolower is undefined for negative values other than EOF, hence the cast.
        c = char(tolower(static_cast<unsigned char>(c)));
    }
}

void YxCStringSlice::toUpper() {
    if (isNull())
        return;
    for (uint32_t i = 0; i < extent_; ++i) {
        char& c = (*this)(i);
        c = char(toupper(static_cast<unsigned char>(c)));
    }
}

// Slices compare byte for byte, whatever stringCompareExact says.
bool operator==(const YxCStringSlice& slice, const char* text) {
    if (slice.isNull())
        return text[0] == 0;
    return strlen(text) == slice.length() && memcmp(slice.data(), text, slice.length()) == 0;
}

bool operator==(const YxCStringSlice& slice, const YxCString& string) {
    if (slice.isNull())
        return string.length() == 0;
    return slice.length() == string.length() &&
           memcmp(slice.data(), string.data(), slice.length()) == 0;
}

// A null slice equals only another null one here, though both it and an empty slice equal "".
bool operator==(const YxCStringSlice& a, const YxCStringSlice& b) {
    if (a.isNull())
        return b.isNull();
    if (b.isNull())
        return false;
    return a.length() == b.length() && memcmp(a.data(), b.data(), a.length()) == 0;
}

// Runs of delimiters yield no empty tokens: "a,,b" split at "," gives the places 0 and 3, then
// null slices. The cursor points into the characters themselves, so the string must keep its
// buffer between calls.
YxCStringSlice YxCStringSplitter::next(const char* delimiters) {
    const char* begin = string_->data();
    const char* end = begin + string_->length();
    if (!cursor_)
        cursor_ = begin;
    while (cursor_ < end) {
        cursor_ += strspn(cursor_, delimiters);
        if (cursor_ >= end)
            break;
        size_t run = strcspn(cursor_, delimiters);
        if (cursor_ + run > end)
            run = size_t(end - cursor_);
        if (run > 0) {
            uint32_t start = uint32_t(cursor_ - begin);
            cursor_ += run;
            return YxCStringSlice(const_cast<YxCString*>(string_), start, uint32_t(run));
        }
        ++cursor_;  // an embedded NUL
    }
    cursor_ = end;
    return YxCStringSlice();
}
