// String persistence: the length as an unsigned int value, then the characters as one string
// value, on any value stream.
#include "foundation/yxstream.h"
#include "foundation/yxstring.h"

void YxCString::saveOn(YxWriter& writer) const {
    writer << length();
    if (writer.quotedStrings)
        writer.putString(data(), length());
    else
        writer.put(data(), length());
}

// A stream that fails while the count is read leaves the string unchanged. Otherwise the string
// holds exactly the characters that arrived; when they are not the announced count the reader is
// left failed. The count never sizes an allocation by itself.
void YxCString::restoreFrom(YxReader& reader) {
    unsigned int count = 0;
    reader >> count;
    if (!reader.good())
        return;
    if (reader.quotedStrings) {
        reader.readStringValue(*this, count);
        return;
    }
    // Unquoted characters arrive as a plain character array, in bounded steps.
    prepareEmpty(0);
    char chunk[4096];
    uint32_t left = count;
    while (left > 0 && reader.good()) {
        uint32_t step = left < sizeof chunk ? left : uint32_t(sizeof chunk);
        reader.get(chunk, step);
        if (reader.fail())
            break;
        append(chunk, step);
        left -= step;
    }
}
