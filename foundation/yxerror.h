// Foundation errors: the message catalogue, the error classes and the one replaceable handler.
//
// The foundation library reports misuse of its classes (an index out of range, a pattern that did
// not compile) by building an error from a catalogue record and handing it to the current handler.
// The default handler shows the text under "Fatal Error" and ends the program with exit code 1.
#pragma once

#include <cstdint>

struct YxCatalogEntry {
    const char* domain;
    uint32_t number;
    const char* text;
    const YxCatalogEntry* handle;
};

// The catalogue records that the library raises.
extern const YxCatalogEntry yxBadRegularExpression;  // "[BADRE] ..."
extern const YxCatalogEntry yxIndexOutOfRange;       // "[INDEX] ..."
extern const YxCatalogEntry yxIllegalSubstring;      // "[SUBSTRING] ..."
extern const YxCatalogEntry yxIllegalIndex;          // "[INDEXERR] ..."
extern const YxCatalogEntry yxNoMemory;              // "[NOMEM] ..."
extern const YxCatalogEntry yxStreamSyntax;          // "[SYNSTREAM] ..."

// One heap-allocated, owned message text.
class YxErrorText {
public:
    YxErrorText(const YxCatalogEntry& entry, ...);
    explicit YxErrorText(const char* text);
    YxErrorText(const YxErrorText& other);
    YxErrorText& operator=(const YxErrorText& other);
    ~YxErrorText();
    const char* text() const { return text_; }

private:
    char* text_;
};

class YxError {
public:
    explicit YxError(const char* text);
    explicit YxError(const YxErrorText& text);
    YxError(const char* text, int copy);
    YxError(const YxError& other);
    YxError& operator=(const YxError&) = delete;
    virtual ~YxError();
    const char* text() const { return text_; }
    void raise();

private:
    const char* text_;
    int ownsText_;
};

class YxMemoryError : public YxError {
public:
    explicit YxMemoryError(uint32_t value);
    uint32_t value() const { return value_; }

private:
    uint32_t value_;
};

class YxInputError : public YxError {
public:
    explicit YxInputError(const char* text) : YxError(text) {}
    explicit YxInputError(const YxErrorText& text) : YxError(text) {}
};

class YxLogicError : public YxError {
public:
    explicit YxLogicError(const char* text) : YxError(text) {}
    explicit YxLogicError(const YxErrorText& text) : YxError(text) {}
};

class YxRangeError : public YxLogicError {
public:
    explicit YxRangeError(const char* text) : YxLogicError(text) {}
    explicit YxRangeError(const YxErrorText& text) : YxLogicError(text) {}
};

using YxErrorHandler = void (*)(YxError& error);

// Shows the text under "Fatal Error" (a message box in the Win32 build, stderr natively) and
// ends the program with exit code 1.
void defaultErrorHandler(YxError& error);
YxErrorHandler setErrorHandler(YxErrorHandler handler);
void raiseError(YxError& error);

// Formats the record with the arguments and raises a range, logic or input error.
void raiseRangeError(const YxCatalogEntry& entry, ...);
void raiseLogicError(const YxCatalogEntry& entry, ...);
void raiseInputError(const YxCatalogEntry& entry, ...);

// Shows the fatal text; each build links one definition (message box or stderr).
void showFatalErrorText(const char* text);
