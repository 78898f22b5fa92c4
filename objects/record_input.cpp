#include "objects/record_input.h"

#include "foundation/yxstream.h"
#include "objects/bounded_reader.h"

RecordInput::RecordInput(YxReader& reader)
    : reader_(reader),
      bounds_(dynamic_cast<RecordBounds*>(&reader)),
      inPlace_(dynamic_cast<BoundedTextReader*>(&reader)) {}

bool RecordInput::fail() {
    ok_ = false;
    return false;
}

bool RecordInput::enterObject() {
    ++depth_;
    if (depth_ > kDeepestObjectNesting) {
        return fail();
    }
    return ok_;
}

template <typename T>
bool RecordInput::readNumber(T& value) {
    if (!ok_) {
        return false;
    }
    T read = 0;
    reader_ >> read;
    // End of file alone may follow a last value that was read whole; a failure may not.
    if (reader_.fail()) {
        return fail();
    }
    value = read;
    return true;
}

// While every read so far succeeded the stream has not failed, and it is at its end only when
// no byte remains, where an in-place read never succeeds: the in-place reads then give what the
// stream reads give.
bool RecordInput::readUnsigned(unsigned& value) {
    if (ok_ && inPlace_ && inPlace_->takeCount(value)) {
        return true;
    }
    return readNumber(value);
}

bool RecordInput::readCount(unsigned& count) {
    unsigned value = 0;
    if (!readUnsigned(value)) {
        return false;
    }
    if (bounds_ && value > bounds_->remainingBytes()) {
        return fail();
    }
    count = value;
    return true;
}

unsigned RecordInput::roomFor(unsigned count, unsigned leastBytes) const {
    // Without bounds, a list longer than this grows as its items arrive.
    constexpr unsigned kRoomWithoutBounds = 16;
    const uint64_t most = bounds_ ? bounds_->remainingBytes() / leastBytes : kRoomWithoutBounds;
    return count < most ? count : static_cast<unsigned>(most);
}

bool RecordInput::readInt(int& value) {
    return readNumber(value);
}

template <class List>
bool RecordInput::readStringsInto(List& strings) {
    unsigned count = 0;
    if (!readCount(count)) {
        return false;
    }
    // A string takes at least its length and two quotes, or its length twice in the binary form.
    strings.reserve(strings.size() + roomFor(count, 3));
    for (unsigned i = 0; i < count; ++i) {
        strings.emplace_back();
        if (!readString(strings.back())) {
            strings.pop_back();
            return false;
        }
    }
    return true;
}

bool RecordInput::readStrings(std::vector<YxCString>& strings) {
    return readStringsInto(strings);
}

bool RecordInput::readStrings(PropertyValues& strings) {
    return readStringsInto(strings);
}

void saveStrings(YxWriter& writer, const std::vector<YxCString>& strings) {
    writer << static_cast<unsigned>(strings.size());
    for (const YxCString& each : strings) {
        each.saveOn(writer);
    }
}

bool RecordInput::readString(YxCString& text) {
    if (!ok_) {
        return false;
    }
    unsigned length = 0;
    if (!readUnsigned(length)) {
        return false;
    }
    if (bounds_) {
        // The text form needs at least the two quotes around the characters, the binary form
        // repeats the length as four bytes before them.
        const uint64_t least = static_cast<uint64_t>(length) + (bounds_->quotesStrings() ? 2 : 4);
        if (least > bounds_->remainingBytes()) {
            return fail();
        }
    }
    if (inPlace_ && inPlace_->takeString(text, length)) {
        return true;
    }
    // The reader grows the string only as characters arrive and fails when fewer or more than
    // length characters stand between the quotes.
    YxCString read;
    reader_.readStringValue(read, length);
    if (reader_.fail() || read.length() != length) {
        return fail();
    }
    text = read;
    return true;
}
