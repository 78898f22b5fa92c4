// Guarded reading of object records from a value stream.
//
// The record readers of object files and of objdefs.obd never trust the file: every value is
// followed by a test of the stream, every count and length is capped by the bytes that remain,
// a string must hold exactly the characters that its length announces, and objects nest no
// deeper than kDeepestObjectNesting. The first value that fails marks the input as damaged; the
// readers then stop and their callers discard what was read.
//
// The caps need to know the source: a reader that also implements RecordBounds
// (BoundedTextReader, BoundedBinaryReader in objects/bounded_reader.h) gives them.
// Any other YxReader is read with the stream tests alone (the text form itself refuses a string
// that does not begin with a double quote, and grows a string only as its characters arrive).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/yxstring.h"
#include "objects/property_values.h"

class BoundedTextReader;
class YxReader;
class YxWriter;

// Writes a count, then that many strings: the mirror of RecordInput::readStrings.
void saveStrings(YxWriter& writer, const std::vector<YxCString>& strings);

class RecordBounds {
public:
    virtual ~RecordBounds() = default;
    // Bytes not yet read.
    virtual uint64_t remainingBytes() const = 0;
    // True when string values are quoted (the text form).
    virtual bool quotesStrings() const = 0;
};

// Objects nest no deeper than this in a file that is read (the root is level 1): far beyond any
// project, and shallow enough that reading a crafted file cannot exhaust the stack.
constexpr unsigned kDeepestObjectNesting = 1000;

class RecordInput {
public:
    explicit RecordInput(YxReader& reader);
    RecordInput(const RecordInput&) = delete;
    RecordInput& operator=(const RecordInput&) = delete;

    // A count of items, each taking at least one byte: refused when larger than what remains.
    bool readCount(unsigned& count);
    bool readInt(int& value);
    // A string laid out as its length and its characters (string persistence).
    bool readString(YxCString& text);
    // A count, then that many strings, appended to the list.
    bool readStrings(std::vector<YxCString>& strings);
    bool readStrings(PropertyValues& strings);

    // How many of count items, each taking at least leastBytes of the input, to make room for
    // before they are read: no more than the bytes that remain could hold, and only a few when
    // the reader does not know what remains. Room is a guess; a count that is wrong is refused
    // by the reads themselves.
    unsigned roomFor(unsigned count, unsigned leastBytes) const;

    // Brackets the reading of one object record; refused beyond kDeepestObjectNesting.
    bool enterObject();
    void leaveObject() { --depth_; }

    bool ok() const { return ok_; }
    YxReader& reader() { return reader_; }

private:
    template <class List>
    bool readStringsInto(List& strings);
    template <typename T>
    bool readNumber(T& value);
    bool readUnsigned(unsigned& value);
    bool fail();

    YxReader& reader_;
    RecordBounds* bounds_;
    // The reader of the text form in memory, whose in-place reads go first.
    BoundedTextReader* inPlace_;
    bool ok_ = true;
    unsigned depth_ = 0;
};
