// Filling strings from character streams and writing them to one.
#include <istream>
#include <ostream>

#include "foundation/yxstring.h"

namespace {
constexpr uint32_t kStartCapacity = 15;
constexpr uint32_t kGrowth = 16;
constexpr uint32_t kWaste = 15;
}  // namespace

// Gives back spare room beyond the waste limit once a string is filled.
static void trimWaste(YxCString& string) {
    // readFile grows before it knows that more follows: with capacities exactly as asked for, a
    // 15-byte text fills the first buffer, asks for 31 and gets nothing more, leaving 16 spare,
    // one over the limit.
    if (string.capacity() - string.length() > kWaste)
        string.setCapacity(YxCString::capacityFor(string.length()));
}

// Peeking tells the end of input from the delimiter, which is taken off the stream but not stored.
// An empty line therefore succeeds with an empty string, and so does a last line that has no
// delimiter.
std::istream& YxCString::readToDelim(std::istream& input, char delimiter) {
    prepareEmpty(kStartCapacity);
    const int wanted = std::char_traits<char>::to_int_type(delimiter);
    bool tookAnything = false;
    for (;;) {
        int next = input.peek();
        if (next == std::char_traits<char>::eof()) {
            // Nothing at all before the end: the read failed, so that read loops end.
            if (!tookAnything)
                input.setstate(std::ios::failbit);
            break;
        }
        if (next == wanted) {
            input.get();
            break;
        }
        uint32_t room = capacity() - length();
        // get stores at most room - 1 characters and a NUL, and fails if it stores none, so one
        // free place is not enough: a room of 15 takes 14.
        if (room > 1) {
            input.get(rep_->characters() + length(), std::streamsize(room), delimiter);
            rep_->length += uint32_t(input.gcount());
            tookAnything = true;
            if (!input.good())
                break;
            continue;
        }
        setCapacity(length() + kGrowth);
    }
    rep_->characters()[length()] = 0;
    trimWaste(*this);
    return input;
}

// Reaching the end takes a short read, which sets failbit as well as eofbit, so the stream is left
// failed even when the whole input arrived.
std::istream& YxCString::readFile(std::istream& input) {
    prepareEmpty(kStartCapacity);
    for (;;) {
        uint32_t room = capacity() - length();
        input.read(rep_->characters() + length(), std::streamsize(room));
        rep_->length += uint32_t(input.gcount());
        if (!input.good())
            break;
        setCapacity(length() + kGrowth);
    }
    rep_->characters()[length()] = 0;
    trimWaste(*this);
    return input;
}

std::istream& YxCString::readLine(std::istream& input, int skipWhite) {
    // std::ws passes newlines too, so blank lines are skipped along with indentation.
    if (skipWhite)
        input >> std::ws;
    return readToDelim(input, '\n');
}

std::istream& YxCString::readString(std::istream& input) {
    return readToDelim(input, '\0');
}

std::istream& YxCString::readToken(std::istream& input) {
    prepareEmpty(kStartCapacity);
    input >> std::ws;
    // Taking the width resets it, so it limits this token alone; 0 means no limit. With 3, "abcd"
    // gives "abc" and leaves the d unread.
    std::streamsize width = input.width(0);
    for (;;) {
        if (width != 0 && std::streamsize(length()) >= width)
            break;
        int next = input.get();
        if (!input.good())
            break;
        if (isspace(next)) {
            input.putback(char(next));
            break;
        }
        if (capacity() == length())
            setCapacity(length() + kGrowth);
        rep_->characters()[rep_->length++] = char(next);
    }
    // The token may fill the whole capacity, so the terminator needs a place that capacity() does
    // not count.
    rep_->characters()[length()] = 0;
    trimWaste(*this);
    return input;
}

std::istream& operator>>(std::istream& input, YxCString& string) {
    return string.readToken(input);
}

std::ostream& operator<<(std::ostream& output, const YxCString& string) {
    std::ostream::sentry ready(output);
    if (!ready)
        return output;
    std::streamsize width = output.width();
    std::streamsize pad = width > std::streamsize(string.length()) ? width - string.length() : 0;
    output.width(0);
    // Internal adjustment pads in front, as right does: width 8 and 3 characters put 5 fills
    // first.
    bool left = (output.flags() & std::ios::adjustfield) == std::ios::left;
    if (!left)
        for (std::streamsize i = 0; i < pad; ++i)
            output.put(output.fill());
    output.write(string.data(), std::streamsize(string.length()));
    if (left)
        for (std::streamsize i = 0; i < pad; ++i)
            output.put(output.fill());
    return output;
}
