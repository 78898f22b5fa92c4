// The raw binary form: every value as its little-endian machine bytes. int and long are 32 bits
// and double 64 bits on every platform, whatever the host's own widths.
#include <cstring>
#include <string>

#include "foundation/yxstream.h"
#include "foundation/yxstring.h"

namespace {

template <class Wire>
void toLittleEndian(Wire value, unsigned char* bytes) {
    uint64_t bits = 0;
    // Copying the raw bytes keeps the exact bit pattern of a float or a negative number, where a
    // cast to an integer would convert the value. The shifts need at most eight bytes, the width
    // of bits.
    memcpy(&bits, &value, sizeof value);
    for (size_t i = 0; i < sizeof value; ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
}

template <class Wire>
Wire fromLittleEndian(const unsigned char* bytes) {
    uint64_t bits = 0;
    // Each byte is widened to 64 bits before the shift, so that the upper bytes of a double are
    // not shifted out of an int. The bytes 02 01 00 00 give 2 | 1 << 8 = 258.
    for (size_t i = 0; i < sizeof(Wire); ++i)
        bits |= uint64_t(bytes[i]) << (8 * i);
    Wire value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

// The width each value takes on the wire.
template <class T>
struct Wire {
    using type = T;
};
template <>
struct Wire<long> {
    using type = int32_t;
};
// Where the host's long has 64 bits, its upper half does not travel: 4294967301 (2^32 + 5) is
// written as 5.
template <>
struct Wire<unsigned long> {
    using type = uint32_t;
};

}  // namespace

// --- writer

YxBinaryWriter::YxBinaryWriter(std::ostream& stream) : stream_(stream.rdbuf()) {
    // stream_ shares the caller's buffer but has state bits of its own, so a failed write shows on
    // this writer and not on the caller's stream.
    bindStream(stream_);
}
YxBinaryWriter::YxBinaryWriter(std::streambuf* buffer) : stream_(buffer) {
    bindStream(stream_);
}
// The flush reaches into the caller's buffer, so that buffer must outlive the writer.
YxBinaryWriter::~YxBinaryWriter() {
    stream_.flush();
}

// Offers the block to the buffer, flushing once per retry, until it is taken or a retry takes
// nothing; a short write sets the failure bit.
void YxBinaryWriter::writeBlock(const void* bytes, size_t count) {
    std::streambuf* buffer = stream_.rdbuf();
    const char* at = static_cast<const char*>(bytes);
    size_t written = buffer ? size_t(buffer->sputn(at, std::streamsize(count))) : 0;
    // A buffer that takes 3 of 10 bytes is synced and then offered the other 7, starting at at +
    // 3.
    while (buffer && written < count) {
        buffer->pubsync();
        std::streamsize more = buffer->sputn(at + written, std::streamsize(count - written));
        if (more <= 0)
            break;
        written += size_t(more);
    }
    // Nothing here clears the bit again, so a caller can write many values and check once at the
    // end. A null buffer ends here too, unless count is 0.
    if (written < count)
        stream_.setstate(std::ios::failbit);
}

template <class T>
void YxBinaryWriter::writeValues(const T* values, uint32_t n) {
    using W = typename Wire<T>::type;
    // All the values are encoded into one block and go out in a single writeBlock call: three
    // doubles make 24 bytes. No count is added, and n == 0 sends nothing.
    std::string block(size_t(n) * sizeof(W), '\0');
    for (uint32_t i = 0; i < n; ++i)
        toLittleEndian<W>(W(values[i]), reinterpret_cast<unsigned char*>(&block[i * sizeof(W)]));
    writeBlock(block.data(), block.size());
}

// The length goes first as four bytes and the characters follow without a NUL, so "abc" takes 7
// bytes. getString and readStringValue expect this layout.
YxWriter& YxBinaryWriter::putString(const char* characters, uint32_t n) {
    writeValues(&n, 1);
    writeBlock(characters, n);
    return *this;
}

YxWriter& YxBinaryWriter::operator<<(unsigned short value) {
    writeValues(&value, 1);
    return *this;
}
YxWriter& YxBinaryWriter::operator<<(short value) {
    writeValues(&value, 1);
    return *this;
}
YxWriter& YxBinaryWriter::operator<<(unsigned long value) {
    writeValues(&value, 1);
    return *this;
}
YxWriter& YxBinaryWriter::operator<<(long value) {
    writeValues(&value, 1);
    return *this;
}
YxWriter& YxBinaryWriter::operator<<(unsigned int value) {
    writeValues(&value, 1);
    return *this;
}
YxWriter& YxBinaryWriter::operator<<(int value) {
    writeValues(&value, 1);
    return *this;
}
YxWriter& YxBinaryWriter::operator<<(float value) {
    writeValues(&value, 1);
    return *this;
}
YxWriter& YxBinaryWriter::operator<<(double value) {
    writeValues(&value, 1);
    return *this;
}
YxWriter& YxBinaryWriter::operator<<(unsigned char value) {
    return put(value);
}
YxWriter& YxBinaryWriter::operator<<(char value) {
    return put(value);
}
// text must be a NUL-terminated string and not null, because strlen measures it; characters after
// an embedded NUL need putString with an explicit length.
YxWriter& YxBinaryWriter::operator<<(const char* text) {
    return putString(text, uint32_t(strlen(text)));
}
// The array forms write the bare values, so whoever reads them back must know n from elsewhere.
YxWriter& YxBinaryWriter::put(const double* values, uint32_t n) {
    writeValues(values, n);
    return *this;
}
YxWriter& YxBinaryWriter::put(const float* values, uint32_t n) {
    writeValues(values, n);
    return *this;
}
YxWriter& YxBinaryWriter::put(const unsigned long* values, uint32_t n) {
    writeValues(values, n);
    return *this;
}
YxWriter& YxBinaryWriter::put(const long* values, uint32_t n) {
    writeValues(values, n);
    return *this;
}
YxWriter& YxBinaryWriter::put(const unsigned int* values, uint32_t n) {
    writeValues(values, n);
    return *this;
}
YxWriter& YxBinaryWriter::put(const int* values, uint32_t n) {
    writeValues(values, n);
    return *this;
}
YxWriter& YxBinaryWriter::put(const unsigned short* values, uint32_t n) {
    writeValues(values, n);
    return *this;
}
YxWriter& YxBinaryWriter::put(const short* values, uint32_t n) {
    writeValues(values, n);
    return *this;
}
// Single bytes have no byte order, so they skip the encoding and the temporary block.
YxWriter& YxBinaryWriter::put(const unsigned char* values, uint32_t n) {
    writeBlock(values, n);
    return *this;
}
YxWriter& YxBinaryWriter::put(const char* values, uint32_t n) {
    writeBlock(values, n);
    return *this;
}

YxWriter& YxBinaryWriter::put(unsigned char value) {
    return put(char(value));
}

// One character goes straight into the buffer; a buffer that refuses it leaves the writer failed.
YxWriter& YxBinaryWriter::put(char value) {
    std::streambuf* buffer = stream_.rdbuf();
    // sputc answers with the character as an unsigned value, so writing the byte 255 returns 255
    // and is not taken for EOF.
    if (!buffer || buffer->sputc(value) == EOF)
        stream_.setstate(std::ios::failbit);
    return *this;
}

// --- reader

YxBinaryReader::YxBinaryReader(std::istream& stream) : stream_(stream.rdbuf()) {
    // The read position belongs to the shared buffer, so whatever reads the caller's stream next
    // goes on where this reader stopped. The state bits are separate.
    bindStream(stream_);
}
YxBinaryReader::YxBinaryReader(std::streambuf* buffer) : stream_(buffer) {
    bindStream(stream_);
}
YxBinaryReader::~YxBinaryReader() = default;

bool YxBinaryReader::readBlock(void* bytes, size_t count) {
    std::streambuf* buffer = stream_.rdbuf();
    size_t got =
        buffer ? size_t(buffer->sgetn(static_cast<char*>(bytes), std::streamsize(count))) : 0;
    // A short read is a failure even when some bytes arrived; those bytes are already in the
    // caller's memory, so the result must be checked before they are used.
    if (got < count) {
        stream_.setstate(std::ios::eofbit | std::ios::failbit);
        return false;
    }
    return true;
}

template <class T>
void YxBinaryReader::readValues(T* values, uint32_t n) {
    using W = typename Wire<T>::type;
    // Values are decoded one at a time through this small array, so n never decides how much
    // memory is allocated here.
    unsigned char bytes[sizeof(W)];
    for (uint32_t i = 0; i < n; ++i) {
        // The value that could not be read whole and those after it keep what they held: 10 bytes
        // read as three ints set two and leave the third alone.
        if (!readBlock(bytes, sizeof bytes))
            return;
        // The conversion widens a 32-bit wire value to the host's type and keeps its sign, so an
        // int32_t of -1 becomes a long of -1.
        values[i] = T(fromLittleEndian<W>(bytes));
    }
}

YxReader& YxBinaryReader::get(unsigned long* values, uint32_t n) {
    readValues(values, n);
    return *this;
}
YxReader& YxBinaryReader::get(unsigned int* values, uint32_t n) {
    readValues(values, n);
    return *this;
}
YxReader& YxBinaryReader::get(unsigned short* values, uint32_t n) {
    readValues(values, n);
    return *this;
}
YxReader& YxBinaryReader::get(unsigned char* values, uint32_t n) {
    readBlock(values, n);
    return *this;
}
YxReader& YxBinaryReader::get(short* values, uint32_t n) {
    readValues(values, n);
    return *this;
}
YxReader& YxBinaryReader::get(long* values, uint32_t n) {
    readValues(values, n);
    return *this;
}
YxReader& YxBinaryReader::get(int* values, uint32_t n) {
    readValues(values, n);
    return *this;
}
YxReader& YxBinaryReader::get(float* values, uint32_t n) {
    readValues(values, n);
    return *this;
}
YxReader& YxBinaryReader::get(double* values, uint32_t n) {
    readValues(values, n);
    return *this;
}
YxReader& YxBinaryReader::get(char* values, uint32_t n) {
    readBlock(values, n);
    return *this;
}

// One byte straight from the buffer; at the end of the data the reader reports end of file and
// failure, so that a caller never takes a made-up 255 for data.
YxReader& YxBinaryReader::get(unsigned char& value) {
    int c = stream_.rdbuf() ? stream_.rdbuf()->sbumpc() : EOF;
    if (c == EOF) {
        value = 255;
        stream_.setstate(std::ios::eofbit | std::ios::failbit);
    } else {
        value = static_cast<unsigned char>(c);
    }
    return *this;
}

// This goes through the unsigned form, so the end of the data sets the same state bits, and value
// is then char(255).
YxReader& YxBinaryReader::get(char& value) {
    unsigned char byte = 0;
    get(byte);
    value = char(byte);
    return *this;
}

// Unlike the other forms, this one leaves the state bits alone at the end of the data. The caller
// tells the end by -1, which no data byte can give, as those come back as 0 to 255.
int YxBinaryReader::get() {
    int c = stream_.rdbuf() ? stream_.rdbuf()->sbumpc() : EOF;
    return c == EOF ? -1 : c;
}

// size counts the whole buffer, including the NUL. With a stored length of 10 and a size of 4,
// three characters and a NUL are kept, the other seven are skipped and the reader is marked
// failed.
YxReader& YxBinaryReader::getString(char* buffer, uint32_t size) {
    uint32_t count = 0;
    readValues(&count, 1);
    // A failure from an earlier read counts here as well; the caller then gets an empty string and
    // not the buffer's old contents.
    if (stream_.fail()) {
        if (size)
            buffer[0] = 0;
        return *this;
    }
    // A size of 0 leaves no room even for the NUL, so the buffer is not touched at all, though the
    // stored characters are still consumed.
    uint32_t room = size ? size - 1 : 0;
    uint32_t m = count < room ? count : room;
    // The NUL goes after the bytes that really arrived, so that no stale byte reads as data.
    std::streamsize got = m ? stream_.rdbuf()->sgetn(buffer, std::streamsize(m)) : 0;
    if (uint32_t(got) < m) {
        stream_.setstate(std::ios::eofbit | std::ios::failbit);
        m = uint32_t(got);
    } else if (m < count) {
        // The surplus is read and dropped, so that the position ends at the value after the
        // string. The loop stops when the data end, so a damaged length cannot keep it running.
        for (uint32_t i = m; i < count && stream_.good(); ++i) {
            if (stream_.rdbuf()->sbumpc() == EOF)
                stream_.setstate(std::ios::eofbit);
        }
        // The cut text is reported as a failure even when the skip succeeded, because the caller
        // does not hold the whole string.
        stream_.setstate(std::ios::failbit);
    }
    if (size)
        buffer[m] = 0;
    return *this;
}

YxReader& YxBinaryReader::operator>>(unsigned long& value) {
    readValues(&value, 1);
    return *this;
}
YxReader& YxBinaryReader::operator>>(unsigned int& value) {
    readValues(&value, 1);
    return *this;
}
YxReader& YxBinaryReader::operator>>(unsigned short& value) {
    readValues(&value, 1);
    return *this;
}
YxReader& YxBinaryReader::operator>>(unsigned char& value) {
    return get(value);
}
YxReader& YxBinaryReader::operator>>(short& value) {
    readValues(&value, 1);
    return *this;
}
YxReader& YxBinaryReader::operator>>(long& value) {
    readValues(&value, 1);
    return *this;
}
YxReader& YxBinaryReader::operator>>(int& value) {
    readValues(&value, 1);
    return *this;
}
YxReader& YxBinaryReader::operator>>(float& value) {
    readValues(&value, 1);
    return *this;
}
YxReader& YxBinaryReader::operator>>(double& value) {
    readValues(&value, 1);
    return *this;
}
YxReader& YxBinaryReader::operator>>(char& value) {
    return get(value);
}

// count is the length the caller expects, and the stored length must agree with it. If 12 is
// stored and 8 expected, 8 characters are read, the other 4 stay unread in the buffer, and the
// reader is marked failed.
void YxBinaryReader::readStringValue(YxCString& target, uint32_t count) {
    uint32_t stored = 0;
    readValues(&stored, 1);
    std::string characters;
    if (!stream_.fail()) {
        uint32_t wanted = stored < count ? stored : count;
        // Read in bounded chunks, so that a damaged count allocates only what the data hold.
        char chunk[4096];
        while (characters.size() < wanted) {
            size_t step = wanted - characters.size();
            if (step > sizeof chunk)
                step = sizeof chunk;
            std::streamsize got = stream_.rdbuf()->sgetn(chunk, std::streamsize(step));
            if (got > 0)
                characters.append(chunk, size_t(got));
            // The source has run dry; the characters that did arrive are kept.
            if (size_t(got) < step) {
                stream_.setstate(std::ios::eofbit | std::ios::failbit);
                break;
            }
        }
        if (stored != count)
            stream_.setstate(std::ios::failbit);
    }
    // This runs after a failure too: target then receives the characters that arrived, or none
    // when the length itself could not be read.
    target.prepareEmpty(uint32_t(characters.size()));
    target.append(characters.data(), uint32_t(characters.size()));
}
