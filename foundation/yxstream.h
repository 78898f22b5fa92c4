// Typed value streams. YxWriter puts values and YxReader gets them back in the same order; both
// answer the state of their character stream through YxStreamState. Two concrete forms:
//   YxTextWriter / YxTextReader     the portable text form of every object file
//   YxBinaryWriter / YxBinaryReader the raw little-endian form
// State bits as answered by rdstate: 1 end of file, 2 failure, 4 bad.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "foundation/yxtext_forms.h"

class YxCString;

class YxStreamState {
public:
    enum : int { eofBit = 1, failBit = 2, badBit = 4 };
    virtual ~YxStreamState() = default;
    virtual int eof() const = 0;
    virtual int fail() const = 0;
    virtual int bad() const = 0;
    virtual int good() const = 0;
    virtual int rdstate() const = 0;
    virtual void clear(int state = 0) = 0;
};

class YxReader : public virtual YxStreamState {
public:
    YxReader() : quotedStrings(1) {}
    uint32_t quotedStrings;

    virtual YxReader& get(unsigned long* values, uint32_t n) = 0;
    virtual YxReader& get(unsigned int* values, uint32_t n) = 0;
    virtual YxReader& get(unsigned short* values, uint32_t n) = 0;
    virtual YxReader& get(unsigned char* values, uint32_t n) = 0;
    virtual YxReader& get(short* values, uint32_t n) = 0;
    virtual YxReader& get(long* values, uint32_t n) = 0;
    virtual YxReader& get(int* values, uint32_t n) = 0;
    virtual YxReader& get(float* values, uint32_t n) = 0;
    virtual YxReader& get(double* values, uint32_t n) = 0;
    virtual YxReader& get(char* values, uint32_t n) = 0;
    virtual YxReader& get(unsigned char& value) = 0;
    virtual YxReader& get(char& value) = 0;
    virtual int get() = 0;
    virtual YxReader& getString(char* buffer, uint32_t size) = 0;
    virtual YxReader& operator>>(unsigned long& value) = 0;
    virtual YxReader& operator>>(unsigned int& value) = 0;
    virtual YxReader& operator>>(unsigned short& value) = 0;
    virtual YxReader& operator>>(unsigned char& value) = 0;
    virtual YxReader& operator>>(short& value) = 0;
    virtual YxReader& operator>>(long& value) = 0;
    virtual YxReader& operator>>(int& value) = 0;
    virtual YxReader& operator>>(float& value) = 0;
    virtual YxReader& operator>>(double& value) = 0;
    virtual YxReader& operator>>(char& value) = 0;
    // Reads one string value of at most count characters into target, growing it only as
    // characters arrive, so that a damaged count cannot make a huge allocation. Fewer characters
    // than count, or more, set the failure bit; target holds what was read.
    virtual void readStringValue(YxCString& target, uint32_t count) = 0;
};

class YxWriter : public virtual YxStreamState {
public:
    YxWriter() : quotedStrings(1) {}
    uint32_t quotedStrings;

    virtual YxWriter& putString(const char* characters, uint32_t n) = 0;
    virtual YxWriter& operator<<(unsigned short value) = 0;
    virtual YxWriter& operator<<(short value) = 0;
    virtual YxWriter& operator<<(unsigned long value) = 0;
    virtual YxWriter& operator<<(long value) = 0;
    virtual YxWriter& operator<<(unsigned int value) = 0;
    virtual YxWriter& operator<<(int value) = 0;
    virtual YxWriter& operator<<(float value) = 0;
    virtual YxWriter& operator<<(double value) = 0;
    virtual YxWriter& operator<<(unsigned char value) = 0;
    virtual YxWriter& operator<<(char value) = 0;
    virtual YxWriter& operator<<(const char* text) = 0;
    virtual YxWriter& put(const double* values, uint32_t n) = 0;
    virtual YxWriter& put(const float* values, uint32_t n) = 0;
    virtual YxWriter& put(const unsigned long* values, uint32_t n) = 0;
    virtual YxWriter& put(const long* values, uint32_t n) = 0;
    virtual YxWriter& put(const unsigned int* values, uint32_t n) = 0;
    virtual YxWriter& put(const int* values, uint32_t n) = 0;
    virtual YxWriter& put(const unsigned short* values, uint32_t n) = 0;
    virtual YxWriter& put(const short* values, uint32_t n) = 0;
    virtual YxWriter& put(const unsigned char* values, uint32_t n) = 0;
    virtual YxWriter& put(unsigned char value) = 0;
    virtual YxWriter& put(const char* values, uint32_t n) = 0;
    virtual YxWriter& put(char value) = 0;
};

// State answers from a standard stream, translated to the bits above.
class YxStdStreamState : public virtual YxStreamState {
public:
    // The stream is bound once the derived class has built it: converting a stream that is not
    // constructed yet to its std::ios base would read its virtual-base table too early.
    YxStdStreamState() : stream_(nullptr) {}
    int eof() const override { return stream_->eof() ? 1 : 0; }
    int fail() const override { return stream_->fail() ? 1 : 0; }
    int bad() const override { return stream_->bad() ? 1 : 0; }
    int good() const override { return stream_->good() ? 1 : 0; }
    int rdstate() const override;
    void clear(int state = 0) override;
    void addState(int state);

protected:
    void bindStream(std::ios& stream) { stream_ = &stream; }

private:
    std::ios* stream_;
};

// Values are formatted into a block of the writer's own and handed to the stream a block at a
// time: when the block fills, when a state is asked and when the writer is destroyed. Sending
// before every state answer shows a write that the stream refused at once, as if each value had
// gone to the stream by itself; nothing else may write to the stream while the writer is on it.
class YxTextWriter : public YxWriter, public YxStdStreamState {
public:
    explicit YxTextWriter(std::ostream& stream);
    explicit YxTextWriter(std::streambuf* buffer);
    ~YxTextWriter() override;

    int eof() const override;
    int fail() const override;
    int bad() const override;
    int good() const override;
    int rdstate() const override;
    void clear(int state = 0) override;

    YxWriter& putString(const char* characters, uint32_t n) override;
    YxWriter& operator<<(unsigned short value) override;
    YxWriter& operator<<(short value) override;
    YxWriter& operator<<(unsigned long value) override;
    YxWriter& operator<<(long value) override;
    YxWriter& operator<<(unsigned int value) override;
    YxWriter& operator<<(int value) override;
    YxWriter& operator<<(float value) override;
    YxWriter& operator<<(double value) override;
    YxWriter& operator<<(unsigned char value) override;
    YxWriter& operator<<(char value) override;
    YxWriter& operator<<(const char* text) override;
    YxWriter& put(const double* values, uint32_t n) override;
    YxWriter& put(const float* values, uint32_t n) override;
    YxWriter& put(const unsigned long* values, uint32_t n) override;
    YxWriter& put(const long* values, uint32_t n) override;
    YxWriter& put(const unsigned int* values, uint32_t n) override;
    YxWriter& put(const int* values, uint32_t n) override;
    YxWriter& put(const unsigned short* values, uint32_t n) override;
    YxWriter& put(const short* values, uint32_t n) override;
    YxWriter& put(const unsigned char* values, uint32_t n) override;
    YxWriter& put(unsigned char value) override;
    YxWriter& put(const char* values, uint32_t n) override;
    YxWriter& put(char value) override;

    int column() const { return column_; }

    // Direct writes whose cursor and column stay in the caller's locals, for a walk that writes
    // many values in a row: the stores of a string's bytes cannot alias them there, as they can
    // the writer's members. A run stands for the writer from its making to its end, when the
    // writer takes the cursor back; nothing else may write on the writer meanwhile. Its
    // writeUnsigned and writeString write the bytes of operator<<(unsigned int) and of a string's
    // persistence (its length, then its quoted characters).
    class Run {
    public:
        explicit Run(YxTextWriter& writer)
            : writer_(writer), at_(writer.at_), end_(writer.end_), column_(writer.column_) {}
        ~Run() { giveBack(); }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        void writeUnsigned(unsigned value) {
            if (value >= 100) {
                giveBack();
                writer_.writeDecimal(value, false);
                takeBack();
                return;
            }
            makeRoom();
            memcpy(at_, yx_text_form::kSmallNumbers.text[value], 4);
            at_ += yx_text_form::kSmallNumbers.length[value];
        }
        void writeString(const char* characters, uint32_t n) {
            makeRoom();
            if (!putShort(at_, column_, characters, n, true)) {
                giveBack();
                writer_.putQuoted(characters, n, true);
                takeBack();
            }
        }

    private:
        void makeRoom() {
            if (size_t(end_ - at_) < kRoom) {
                giveBack();
                writer_.sendPending();
                takeBack();
            }
        }
        void giveBack() {
            writer_.at_ = at_;
            writer_.column_ = column_;
        }
        void takeBack() {
            at_ = writer_.at_;
            column_ = writer_.column_;
        }

        YxTextWriter& writer_;
        char* at_;
        char* const end_;
        int column_;
    };

private:
    // The block has room for at least this many bytes after every call of makeRoom.
    static constexpr size_t kRoom = 128;

    void makeRoom() {
        if (size_t(end_ - at_) < kRoom)
            sendPending();
    }
    // Sends what the block holds when fewer than that many bytes are left in it.
    void makeRoomFor(size_t bytes);
    // A short string, with its quotes (after its length line when withLength is set), is
    // written at once at out, from the column: on the current line when it fits there, else
    // wrapped as byte by byte output wraps when it is less than 100 wide; false, with out and
    // the column unmoved, for any other. Needs kRoom bytes, and may fill them past what it
    // writes.
    static bool putShort(char*& out, int& column, const char* characters, uint32_t n,
                         bool withLength) {
        using namespace yx_text_form;
        if (n >= 100)
            return false;
        char* at = out;
        if (withLength) {
            memcpy(at, kSmallNumbers.text[n], 4);
            at += kSmallNumbers.length[n];
        }
        // Most strings are short and plain, n wide, and are copied after their opening quote
        // by the same test, whether they fit the line or not. Otherwise the width of every byte
        // is added without a branch per byte, which the processor would mispredict: plain bytes
        // are 1 wide, escapes 2 or 4.
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(characters);
        const bool copied = copiedIfPlain(at + 1, characters, n);
        int width = int(n);
        if (!copied) {
            width = 0;
            for (uint32_t k = 0; k < n; ++k)
                width += kForms.width[bytes[k]];
        }
        const bool fits = column + width + 2 <= kTextLineWidth;
        if (!fits) {
            if (width >= 100)
                return false;
            out = putWrappedShort(at, column, bytes, n, width == int(n));
            return true;
        }
        *at++ = '"';
        if (width == int(n)) {
            if (!copied && n != 0)
                copyPiece(at, characters, n);
            at += n;
        } else {
            // Nothing wraps on this line: every byte's form is copied whole, at most three
            // bytes past its width, which the next one overwrites.
            for (uint32_t k = 0; k < n; ++k) {
                memcpy(at, kForms.text[bytes[k]], 4);
                at += kForms.width[bytes[k]];
            }
        }
        *at++ = '"';
        out = at;
        column += width + 2;
        return true;
    }
    // A string's characters between quotes, escaped and wrapped; after the string's length
    // line when withLength is set.
    void putQuoted(const char* characters, uint32_t n, bool withLength);
    // Hands what the block holds to the stream and empties the block.
    void sendPending() const;
    void writeLine(const char* text, size_t length);
    void writeDecimal(unsigned long long magnitude, bool negative);
    void writeSigned(long long value);
    // The escaped form of one byte, wrapped as in a string; needs room for five bytes.
    void putEscaped(unsigned char byte);
    void writeReal(double value, bool single);
    template <class T>
    YxWriter& putEach(const T* values, uint32_t n);

    mutable std::ostream stream_;
    int column_;
    std::unique_ptr<char[]> block_;
    mutable char* at_;
    char* end_;
};

class YxTextReader : public YxReader, public YxStdStreamState {
public:
    explicit YxTextReader(std::istream& stream);
    explicit YxTextReader(std::streambuf* buffer);
    ~YxTextReader() override;

    YxReader& get(unsigned long* values, uint32_t n) override;
    YxReader& get(unsigned int* values, uint32_t n) override;
    YxReader& get(unsigned short* values, uint32_t n) override;
    YxReader& get(unsigned char* values, uint32_t n) override;
    YxReader& get(short* values, uint32_t n) override;
    YxReader& get(long* values, uint32_t n) override;
    YxReader& get(int* values, uint32_t n) override;
    YxReader& get(float* values, uint32_t n) override;
    YxReader& get(double* values, uint32_t n) override;
    YxReader& get(char* values, uint32_t n) override;
    YxReader& get(unsigned char& value) override;
    YxReader& get(char& value) override;
    int get() override;
    YxReader& getString(char* buffer, uint32_t size) override;
    YxReader& operator>>(unsigned long& value) override;
    YxReader& operator>>(unsigned int& value) override;
    YxReader& operator>>(unsigned short& value) override;
    YxReader& operator>>(unsigned char& value) override;
    YxReader& operator>>(short& value) override;
    YxReader& operator>>(long& value) override;
    YxReader& operator>>(int& value) override;
    YxReader& operator>>(float& value) override;
    YxReader& operator>>(double& value) override;
    YxReader& operator>>(char& value) override;
    void readStringValue(YxCString& target, uint32_t count) override;

private:
    template <class T>
    void readSigned(T& value);
    template <class T>
    void readReal(T& value);
    template <class T>
    void readUnsigned(T& value);
    template <class T>
    YxReader& getEach(T* values, uint32_t n);
    int readEscaped();
    // The escape that begins with the character c, already taken.
    int escapeFrom(int c);
    // One character straight from the stream buffer, as std::istream::get() takes it (end of
    // data sets eofbit and failbit), without a sentry for every character.
    int take();
    // Skips white space as std::ws does.
    void skipWhite();
    // The digits of a decimal number, with its sign when it may have one, as formatted input
    // reads them: fails on no digits or a value beyond the range.
    template <class T>
    void readDecimal(T& value);
    bool openString();
    void skipRestOfString();
    template <class Keep>
    bool readQuoted(uint32_t room, Keep keep);

    std::istream stream_;
};

class YxBinaryWriter : public YxWriter, public YxStdStreamState {
public:
    explicit YxBinaryWriter(std::ostream& stream);
    explicit YxBinaryWriter(std::streambuf* buffer);
    ~YxBinaryWriter() override;

    YxWriter& putString(const char* characters, uint32_t n) override;
    YxWriter& operator<<(unsigned short value) override;
    YxWriter& operator<<(short value) override;
    YxWriter& operator<<(unsigned long value) override;
    YxWriter& operator<<(long value) override;
    YxWriter& operator<<(unsigned int value) override;
    YxWriter& operator<<(int value) override;
    YxWriter& operator<<(float value) override;
    YxWriter& operator<<(double value) override;
    YxWriter& operator<<(unsigned char value) override;
    YxWriter& operator<<(char value) override;
    YxWriter& operator<<(const char* text) override;
    YxWriter& put(const double* values, uint32_t n) override;
    YxWriter& put(const float* values, uint32_t n) override;
    YxWriter& put(const unsigned long* values, uint32_t n) override;
    YxWriter& put(const long* values, uint32_t n) override;
    YxWriter& put(const unsigned int* values, uint32_t n) override;
    YxWriter& put(const int* values, uint32_t n) override;
    YxWriter& put(const unsigned short* values, uint32_t n) override;
    YxWriter& put(const short* values, uint32_t n) override;
    YxWriter& put(const unsigned char* values, uint32_t n) override;
    YxWriter& put(unsigned char value) override;
    YxWriter& put(const char* values, uint32_t n) override;
    YxWriter& put(char value) override;

private:
    void writeBlock(const void* bytes, size_t count);
    template <class T>
    void writeValues(const T* values, uint32_t n);

    std::ostream stream_;
};

class YxBinaryReader : public YxReader, public YxStdStreamState {
public:
    explicit YxBinaryReader(std::istream& stream);
    explicit YxBinaryReader(std::streambuf* buffer);
    ~YxBinaryReader() override;

    YxReader& get(unsigned long* values, uint32_t n) override;
    YxReader& get(unsigned int* values, uint32_t n) override;
    YxReader& get(unsigned short* values, uint32_t n) override;
    YxReader& get(unsigned char* values, uint32_t n) override;
    YxReader& get(short* values, uint32_t n) override;
    YxReader& get(long* values, uint32_t n) override;
    YxReader& get(int* values, uint32_t n) override;
    YxReader& get(float* values, uint32_t n) override;
    YxReader& get(double* values, uint32_t n) override;
    YxReader& get(char* values, uint32_t n) override;
    YxReader& get(unsigned char& value) override;
    YxReader& get(char& value) override;
    int get() override;
    YxReader& getString(char* buffer, uint32_t size) override;
    YxReader& operator>>(unsigned long& value) override;
    YxReader& operator>>(unsigned int& value) override;
    YxReader& operator>>(unsigned short& value) override;
    YxReader& operator>>(unsigned char& value) override;
    YxReader& operator>>(short& value) override;
    YxReader& operator>>(long& value) override;
    YxReader& operator>>(int& value) override;
    YxReader& operator>>(float& value) override;
    YxReader& operator>>(double& value) override;
    YxReader& operator>>(char& value) override;
    void readStringValue(YxCString& target, uint32_t count) override;

private:
    bool readBlock(void* bytes, size_t count);
    template <class T>
    void readValues(T* values, uint32_t n);

    std::istream stream_;
};
