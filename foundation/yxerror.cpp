/*
 * Formats catalogue records into messages and hands them, wrapped in error objects, to one
 * replaceable handler. The raise functions run formatEntry, build an error of their class on the
 * stack and pass it to raiseError, which calls currentHandler. That pointer is shared by the whole
 * program, and setErrorHandler keeps it from becoming null. Messages are heap copies owned by
 * their objects, unless a YxError is told to borrow its text.
 */
#include "foundation/yxerror.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const YxCatalogEntry yxBadRegularExpression = {"yxtools6.0", 8193,
                                               "[BADRE] Attempt to use invalid regular expression",
                                               &yxBadRegularExpression};
const YxCatalogEntry yxIndexOutOfRange = {
    "yxtools6.0", 8197, "[INDEX] Index (%u) out of range [0->%u]", &yxIndexOutOfRange};
const YxCatalogEntry yxIllegalSubstring = {
    "yxtools6.0", 8208, "[SUBSTRING] Illegal substring (%d, %u) from %u element YxCString",
    &yxIllegalSubstring};
const YxCatalogEntry yxIllegalIndex = {
    "yxtools6.0", 8211, "[INDEXERR] Illegal Index (%u) for collection with %u elements",
    &yxIllegalIndex};
const YxCatalogEntry yxNoMemory = {"yxcore6.0", 4101, "[NOMEM] No memory", &yxNoMemory};
const YxCatalogEntry yxStreamSyntax = {
    "yxcore6.0", 4106, "[SYNSTREAM] Syntax error in input stream: expected %s, got %s",
    &yxStreamSyntax};

namespace {

// A null text becomes an empty string, so the result is never null; the caller frees it with
// delete[].
char* copyText(const char* text) {
    if (!text)
        text = "";
    size_t length = strlen(text);
    char* copy = new char[length + 1];
    memcpy(copy, text, length + 1);
    return copy;
}

YxErrorHandler currentHandler = defaultErrorHandler;

// Formats into a 504-byte buffer, the room every catalogue text needs with its arguments.
char* formatEntry(const YxCatalogEntry& entry, va_list arguments) {
    // vsnprintf cuts a longer message at 503 characters and still ends it with a NUL.
    char buffer[504];
    vsnprintf(buffer, sizeof buffer, entry.text, arguments);
    return copyText(buffer);
}

}  // namespace

YxErrorText::YxErrorText(const YxCatalogEntry& entry, ...) {
    va_list arguments;
    va_start(arguments, entry);
    text_ = formatEntry(entry, arguments);
    va_end(arguments);
}

YxErrorText::YxErrorText(const char* text) : text_(copyText(text)) {}
YxErrorText::YxErrorText(const YxErrorText& other) : text_(copyText(other.text_)) {}

YxErrorText& YxErrorText::operator=(const YxErrorText& other) {
    if (this != &other) {
        // Copied before the old text is freed, so an allocation that throws leaves this object
        // intact.
        char* copy = copyText(other.text_);
        delete[] text_;
        text_ = copy;
    }
    return *this;
}

YxErrorText::~YxErrorText() {
    delete[] text_;
}

YxError::YxError(const char* text) : text_(copyText(text)), ownsText_(1) {}
YxError::YxError(const YxErrorText& text) : text_(copyText(text.text())), ownsText_(1) {}
// With copy 0 the pointer itself is kept, so the text must outlive the error and its copies, which
// borrow it too.
YxError::YxError(const char* text, int copy)
    : text_(copy ? copyText(text) : text), ownsText_(copy ? 1 : 0) {}
YxError::YxError(const YxError& other)
    : text_(other.ownsText_ ? copyText(other.text_) : other.text_), ownsText_(other.ownsText_) {}

YxError::~YxError() {
    if (ownsText_)
        delete[] text_;
}

void YxError::raise() {
    raiseError(*this);
}

// Borrows the catalogue text, so the message needs no allocation when memory has run out.
YxMemoryError::YxMemoryError(uint32_t value) : YxError(yxNoMemory.text, 0), value_(value) {}

void defaultErrorHandler(YxError& error) {
    showFatalErrorText(error.text());
    exit(1);
}

// A null handler reinstates the default one; the result lets the caller put the previous handler
// back.
YxErrorHandler setErrorHandler(YxErrorHandler handler) {
    YxErrorHandler previous = currentHandler;
    currentHandler = handler ? handler : defaultErrorHandler;
    return previous;
}

void raiseError(YxError& error) {
    currentHandler(error);
}

// The error holds its own copy, so text is freed before raiseError, whose handler may never
// return. When it does return, the raising code carries on and must cope with the bad value.
#define YX_RAISE_FORMATTED(ErrorClass)          \
    va_list arguments;                          \
    va_start(arguments, entry);                 \
    char* text = formatEntry(entry, arguments); \
    va_end(arguments);                          \
    {                                           \
        ErrorClass error(text);                 \
        delete[] text;                          \
        raiseError(error);                      \
    }

void raiseRangeError(const YxCatalogEntry& entry, ...) {
    YX_RAISE_FORMATTED(YxRangeError)
}
void raiseLogicError(const YxCatalogEntry& entry, ...) {
    YX_RAISE_FORMATTED(YxLogicError)
}
void raiseInputError(const YxCatalogEntry& entry, ...) {
    YX_RAISE_FORMATTED(YxInputError)
}
