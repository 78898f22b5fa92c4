/*
 * Implements a byte string whose copies share one reference-counted heap block until one of them
 * is changed. Constructors build a block or borrow the shared empty one; mutators write in place
 * only when the block has a single owner and enough room, and otherwise build a new block and drop
 * the old one. Text edits meet in replace, while the character-fill forms of append and prepend
 * manage the block themselves. Reference counts and growth settings are plain integers, so threads
 * that share them must synchronise outside.
 */
#include "foundation/yxstring.h"

#include <cctype>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/yxcompare.h"
#include "foundation/yxerror.h"

namespace {

uint32_t initialCapacity = 15;
uint32_t capacityIncrement = 16;
uint32_t maxWaste = 15;

// The shared empty representation: never written into, never counted, never freed.
struct {
    YxCStringRep header;
    // Sits directly behind the header, where characters() looks, so data() of an empty string
    // yields a valid zero-terminated text.
    char text[4];
} emptyBlock = {{0, 0, 0}, {0, 0, 0, 0}};

uint32_t rotateLeft5(uint32_t value) {
    return (value << 5) | (value >> 27);
}

}  // namespace

YxCStringRep* YxCString::emptyRep() {
    return &emptyBlock.header;
}

// Rounds a length up to the initial capacity plus whole increments. With 15 and 16, a length of 15
// gives 15, while 20 gives (20 - 15 + 15) / 16 = 1 step and so 31.
uint32_t YxCString::capacityFor(uint32_t n) {
    if (initialCapacity >= n)
        return initialCapacity;
    uint32_t steps = (n - initialCapacity + capacityIncrement - 1) / capacityIncrement;
    return initialCapacity + steps * capacityIncrement;
}

uint32_t YxCString::setInitialCapacity(uint32_t value) {
    uint32_t previous = initialCapacity;
    initialCapacity = value;
    return previous;
}

uint32_t YxCString::setCapacityIncrement(uint32_t value) {
    uint32_t previous = capacityIncrement;
    // Zero is raised to 1 because capacityFor divides by this value.
    capacityIncrement = value ? value : 1;
    return previous;
}

uint32_t YxCString::setMaxWaste(uint32_t value) {
    uint32_t previous = maxWaste;
    maxWaste = value;
    return previous;
}

// Returns a block with one owner, which is a count of 0. Only the terminator is written; the
// caller must fill the characters before it and keep length within capacity.
YxCStringRep* YxCString::newRep(uint32_t capacity, uint32_t length) {
    // The extra byte holds the terminator and is not counted in capacity.
    void* block = ::operator new(sizeof(YxCStringRep) + size_t(capacity) + 1);
    YxCStringRep* rep = static_cast<YxCStringRep*>(block);
    rep->references = 0;
    rep->length = length;
    rep->capacity = capacity;
    rep->characters()[length] = 0;
    return rep;
}

void YxCString::addReference(YxCStringRep* rep) {
    if (rep != emptyRep())
        ++rep->references;
}

// With three sharers the count is 2: two drops bring it to 0, and the third frees the block.
void YxCString::dropReference(YxCStringRep* rep) {
    if (rep == emptyRep())
        return;
    if (rep->references == 0)
        ::operator delete(rep);
    else
        --rep->references;
}

// The shared empty block answers false, so callers that test this before writing allocate instead
// of touching it.
bool YxCString::isUnshared() const {
    return rep_ != emptyRep() && rep_->references == 0;
}

YxCString::YxCString() : rep_(emptyRep()) {}

YxCString::YxCString(const YxCString& other) : rep_(other.rep_) {
    addReference(rep_);
}

// A null or empty text still gets its own block, with capacity 0, rather than the shared empty
// one.
YxCString::YxCString(const char* text) {
    uint32_t length = text ? uint32_t(strlen(text)) : 0;
    rep_ = newRep(length, length);
    if (length)
        memcpy(rep_->characters(), text, length);
}

YxCString::YxCString(const char* text, uint32_t count) {
    if (!text)
        count = 0;
    rep_ = newRep(count, count);
    if (count)
        memcpy(rep_->characters(), text, count);
}

YxCString::YxCString(char character) {
    // The initial capacity can be set to 0, yet one character has to fit.
    rep_ = newRep(initialCapacity < 1 ? 1 : initialCapacity, 1);
    rep_->characters()[0] = character;
}

YxCString::YxCString(char character, uint32_t count) {
    rep_ = newRep(count, count);
    memset(rep_->characters(), character, count);
}

YxCString::YxCString(Capacity capacity) {
    rep_ = newRep(capacity.value, 0);
}

// Joins two texts with a single allocation, which is how operator+ works; a null part counts as
// empty. Parts of 12 and 8 characters give length 20 and, with the default settings, capacity 31.
YxCString::YxCString(const char* first, uint32_t firstCount, const char* second,
                     uint32_t secondCount) {
    if (!first)
        firstCount = 0;
    if (!second)
        secondCount = 0;
    uint32_t total = firstCount + secondCount;
    rep_ = newRep(capacityFor(total), total);
    if (firstCount)
        memcpy(rep_->characters(), first, firstCount);
    if (secondCount)
        memcpy(rep_->characters() + firstCount, second, secondCount);
}

// Copies the characters, so the result does not depend on the sliced string afterwards. A null
// slice borrows the shared empty block, while an empty but non-null slice gets its own.
YxCString::YxCString(const YxCStringSlice& slice) {
    if (slice.isNull()) {
        rep_ = emptyRep();
        return;
    }
    rep_ = newRep(capacityFor(slice.length()), slice.length());
    if (slice.length())
        memcpy(rep_->characters(), slice.data(), slice.length());
}

YxCString::~YxCString() {
    dropReference(rep_);
}

YxCString& YxCString::operator=(const YxCString& other) {
    // Adding before dropping keeps the block alive when both strings already share it, as in
    // self-assignment.
    addReference(other.rep_);
    dropReference(rep_);
    rep_ = other.rep_;
    return *this;
}

YxCString& YxCString::operator=(const char* text) {
    return replace(0, length(), text, text ? uint32_t(strlen(text)) : 0);
}

char& YxCString::operator[](uint32_t index) {
    checkIndex(index);
    // The caller may write through the returned reference, so sharers must be split off first.
    // Don't keep that reference across a later copy or edit: a copy would share the block again,
    // and an edit may free it.
    detach();
    return rep_->characters()[index];
}

void YxCString::checkIndex(uint32_t index) const {
    if (index == npos || index >= length())
        raiseRangeError(yxIndexOutOfRange, index, length() - 1);
}

void YxCString::subStringError(uint32_t length, uint32_t start, uint32_t extent) const {
    raiseRangeError(yxIllegalSubstring, int(start), extent, length);
}

// The private copy has capacity equal to the length, so spare room of the shared block is not
// carried over.
void YxCString::detach() {
    if (rep_ == emptyRep() || rep_->references == 0)
        return;
    YxCStringRep* copy = newRep(length(), length());
    memcpy(copy->characters(), data(), length());
    dropReference(rep_);
    rep_ = copy;
}

// Unlike the form without an argument, this one copies even an unshared block, and it cuts the
// text when the new capacity is smaller than the length.
void YxCString::detach(uint32_t newCapacity) {
    uint32_t keep = length() < newCapacity ? length() : newCapacity;
    YxCStringRep* copy = newRep(newCapacity, keep);
    memcpy(copy->characters(), data(), keep);
    dropReference(rep_);
    rep_ = copy;
}

uint32_t YxCString::first(char character) const {
    // The search ends at the first zero byte, so characters behind an embedded zero are not found.
    const char* found = strchr(data(), character);
    return found ? uint32_t(found - data()) : npos;
}

uint32_t YxCString::last(char character) const {
    const char* found = strrchr(data(), character);
    return found ? uint32_t(found - data()) : npos;
}

uint32_t YxCString::firstOf(const char* set) const {
    const char* found = strpbrk(data(), set);
    return found ? uint32_t(found - data()) : npos;
}

uint32_t YxCString::index(const char* pattern, uint32_t m, uint32_t start, CaseMode mode) const {
    const size_t at = yxFindText(data(), length(), pattern, m, start, mode);
    return at == std::string_view::npos ? npos : uint32_t(at);
}

uint32_t YxCString::index(const char* pattern, uint32_t start, CaseMode mode) const {
    return index(pattern, uint32_t(strlen(pattern)), start, mode);
}

uint32_t YxCString::index(const YxCString& pattern, uint32_t start, CaseMode mode) const {
    return index(pattern.data(), pattern.length(), start, mode);
}

bool YxCString::contains(const char* pattern, CaseMode mode) const {
    return index(pattern, 0, mode) != npos;
}

// The length seeds the hash, and each step rotates before mixing, so order matters. Folded and
// exact hashes mix different units, bytes against four-byte words, so values from the two modes
// must not be compared.
uint32_t YxCString::hashOf(const char* characters, uint32_t length, CaseMode mode) {
    uint32_t h = length;
    const unsigned char* text = reinterpret_cast<const unsigned char*>(characters);
    if (mode == foldCase) {
        for (uint32_t i = 0; i < length; ++i)
            h = rotateLeft5(h) ^ uint32_t(static_cast<unsigned char>(yxFoldedChar(char(text[i]))));
        return h;
    }
    uint32_t whole = length / 4;
    for (uint32_t group = 0; group < whole; ++group) {
        const unsigned char* b = text + group * 4;
        // Assembled byte by byte, so the result does not depend on byte order or alignment.
        uint32_t word =
            uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        h = rotateLeft5(h) ^ word;
    }
    uint32_t rest = length % 4;
    if (rest) {
        uint32_t word = 0;
        // The remaining bytes are packed with the first one highest, the reverse of the full
        // groups. For "ab" the word is 0x6162, and the seed 2 rotates to 0x40, giving 0x6122.
        for (uint32_t i = whole * 4; i < length; ++i)
            word = uint32_t(int32_t(int8_t(text[i]))) | (word << 8);
        h = rotateLeft5(h) ^ word;
    }
    return h;
}

int YxCString::compare(const char* text, CaseMode mode) const {
    const char* mine = data();
    for (uint32_t i = 0;; ++i) {
        // The end of the argument is tested first, so equal texts give 0, and "abc" against "ab"
        // gives 1 at i = 2.
        if (text[i] == 0)
            return i < length() ? 1 : 0;
        if (i == length())
            return -1;
        signed char a = static_cast<signed char>(mine[i]);
        signed char b = static_cast<signed char>(text[i]);
        if (mode == foldCase) {
            a = static_cast<signed char>(tolower(static_cast<unsigned char>(mine[i])));
            b = static_cast<signed char>(tolower(static_cast<unsigned char>(text[i])));
        }
        if (a != b)
            return a < b ? -1 : 1;
    }
}

int YxCString::compare(const YxCString& other, CaseMode mode) const {
    uint32_t n = length() < other.length() ? length() : other.length();
    if (mode == exactCase) {
        int result = memcmp(data(), other.data(), n);
        if (result != 0)
            return result;
    } else {
        for (uint32_t i = 0; i < n; ++i) {
            signed char a =
                static_cast<signed char>(tolower(static_cast<unsigned char>(data()[i])));
            signed char b =
                static_cast<signed char>(tolower(static_cast<unsigned char>(other.data()[i])));
            if (a != b)
                return a < b ? -1 : 1;
        }
    }
    // The common part is equal here, so the shorter string sorts first.
    if (length() == other.length())
        return 0;
    return length() < other.length() ? -1 : 1;
}

int YxCString::allAscii() const {
    for (uint32_t i = 0; i < length(); ++i)
        if (static_cast<unsigned char>(data()[i]) & 0x80)
            return 0;
    return 1;
}

// Counts characters under the current C locale, up to the first zero byte. An invalid or
// incomplete sequence gives npos instead of a partial count.
uint32_t YxCString::multibyteLength() const {
    uint32_t count = 0;
    const char* text = data();
    size_t left = strlen(text);
    // Resets the shift state that mblen keeps between calls.
    mblen(nullptr, 0);
    while (left > 0) {
        int size = mblen(text, left < size_t(MB_CUR_MAX) ? left : size_t(MB_CUR_MAX));
        if (size <= 0)
            return npos;
        text += size;
        left -= size_t(size);
        ++count;
    }
    return count;
}

int YxCString::compareCollated(const char* text) const {
    return strcoll(data(), text);
}

YxCString YxCString::collationKey(const YxCString& string) {
    // With size 0, strxfrm writes nothing and returns the length needed without the terminator;
    // the second call passes size + 1, which fits because blocks reserve that byte.
    size_t size = strxfrm(nullptr, string.data(), 0);
    YxCString key(' ', uint32_t(size));
    key.detach();
    strxfrm(key.rep_->characters(), string.data(), size + 1);
    return key;
}

YxCString& YxCString::replace(uint32_t pos, uint32_t oldCount, const char* text,
                              uint32_t newCount) {
    if (pos > length())
        pos = length();
    // Cannot wrap, because pos was limited to the length just above.
    if (oldCount > length() - pos)
        oldCount = length() - pos;
    if (!text)
        newCount = 0;
    // Replacing 3 characters at 2 in "abcdef" by "XY" gives newLength 5 and tail 1, so the result
    // is "abXYf".
    uint32_t newLength = length() - oldCount + newCount;
    uint32_t tail = length() - oldCount - pos;
    const char* mine = data();
    // Text taken from this string itself would be shifted by the tail move before it is read, so
    // that case goes to a fresh block.
    bool textInside = text && text >= mine && text < mine + length();
    // A block with too much slack is also replaced: capacity 40 for a new length of 5 wastes 35,
    // above the default limit of 15, and the text moves to a block of 15.
    if (isUnshared() && capacity() >= newLength && capacity() - newLength <= maxWaste &&
        !textInside) {
        char* characters = rep_->characters();
        // The tail moves before the new text is written over its old place; the ranges may
        // overlap, hence memmove.
        memmove(characters + pos + newCount, characters + pos + oldCount, tail);
        if (newCount)
            memmove(characters + pos, text, newCount);
        rep_->length = newLength;
        characters[newLength] = 0;
        return *this;
    }
    YxCStringRep* fresh = newRep(capacityFor(newLength), newLength);
    char* characters = fresh->characters();
    memcpy(characters, mine, pos);
    if (newCount)
        memcpy(characters + pos, text, newCount);
    memcpy(characters + pos + newCount, mine + pos + oldCount, tail);
    // Dropped only after all copying, since mine and possibly text point into the old block.
    dropReference(rep_);
    rep_ = fresh;
    return *this;
}

YxCString& YxCString::append(const char* text) {
    return append(text, text ? uint32_t(strlen(text)) : 0);
}

YxCString& YxCString::prepend(const char* text) {
    return prepend(text, text ? uint32_t(strlen(text)) : 0);
}

YxCString& YxCString::insert(uint32_t pos, const char* text) {
    return insert(pos, text, text ? uint32_t(strlen(text)) : 0);
}

YxCString& YxCString::append(char character, uint32_t count) {
    uint32_t newLength = length() + count;
    // Grows to exactly the new length, without the rounding of capacityFor, so repeated fills
    // reallocate each time.
    if (!isUnshared() || capacity() < newLength)
        detach(newLength);
    // length() is still the old length here, so the fill starts right behind the existing text;
    // the length is updated afterwards.
    memset(rep_->characters() + length(), character, count);
    rep_->length = newLength;
    rep_->characters()[newLength] = 0;
    return *this;
}

YxCString& YxCString::prepend(char character, uint32_t count) {
    uint32_t newLength = length() + count;
    if (!isUnshared() || capacity() < newLength) {
        YxCStringRep* fresh = newRep(capacityFor(newLength), newLength);
        memcpy(fresh->characters() + count, data(), length());
        dropReference(rep_);
        rep_ = fresh;
    } else {
        // Shifts the text up to open a gap of count characters, which the memset after both
        // branches fills.
        memmove(rep_->characters() + count, rep_->characters(), length());
        rep_->length = newLength;
        rep_->characters()[newLength] = 0;
    }
    memset(rep_->characters(), character, count);
    return *this;
}

// Longer sizes are padded with spaces: "ab" resized to 4 becomes "ab" and two spaces.
void YxCString::resize(uint32_t n) {
    if (n < length())
        remove(n);
    else
        append(' ', n - length());
}

// Never cuts text: a request not above the length is ignored. At length 5 and capacity 15, asking
// for 10 shrinks the block to 10, while asking for 5 leaves 15. The capacity in force is returned.
uint32_t YxCString::setCapacity(uint32_t n) {
    if (n > length() && n != capacity())
        detach(n);
    return capacity();
}

void YxCString::toLower() {
    detach();
    // detach leaves the shared empty block in place, and that block must not be written.
    if (rep_ == emptyRep())
        return;
    // The cast matters because tolower accepts only unsigned char values and EOF, while plain char
    // may be negative.
    for (uint32_t i = 0; i < length(); ++i)
        rep_->characters()[i] = char(tolower(static_cast<unsigned char>(rep_->characters()[i])));
}

void YxCString::toUpper() {
    detach();
    if (rep_ == emptyRep())
        return;
    for (uint32_t i = 0; i < length(); ++i)
        rep_->characters()[i] = char(toupper(static_cast<unsigned char>(rep_->characters()[i])));
}

// Leaves an empty string that owns its block and has room for at least n characters, reusing the
// present block when possible. The old text is lost either way.
void YxCString::prepareEmpty(uint32_t n) {
    if (isUnshared() && capacity() >= n) {
        rep_->length = 0;
        rep_->characters()[0] = 0;
        return;
    }
    dropReference(rep_);
    rep_ = newRep(n, 0);
}

// Passing the length keeps embedded zeros and forces a new block, where the copy constructor would
// share.
YxCString YxCString::deepCopy() const {
    return YxCString(data(), length());
}

YxCString operator+(const YxCString& a, const char* b) {
    return YxCString(a.data(), a.length(), b, b ? uint32_t(strlen(b)) : 0);
}

YxCString operator+(const char* a, const YxCString& b) {
    return YxCString(a, a ? uint32_t(strlen(a)) : 0, b.data(), b.length());
}

YxCString operator+(const YxCString& a, const YxCString& b) {
    return YxCString(a.data(), a.length(), b.data(), b.length());
}

YxCString toLower(const YxCString& string) {
    // The copy shares the block at first; the member toLower detaches it before writing, so the
    // argument stays unchanged.
    YxCString copy(string);
    copy.toLower();
    return copy;
}

YxCString toUpper(const YxCString& string) {
    YxCString copy(string);
    copy.toUpper();
    return copy;
}
