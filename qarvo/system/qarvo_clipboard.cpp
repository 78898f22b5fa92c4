/*
 * Moves plain text to and from the system clipboard. A scope object opens the clipboard with a few
 * retries and closes it on every return path after a successful open. setText fills its memory
 * block before opening, which keeps the clipboard held only briefly.
 */
#include "qarvo/system/qarvo_clipboard.h"

#include <windows.h>

#include <cstring>

#include "qarvo/windows/qarvo_window.h"

namespace {

// Open for the lifetime of the object; Wine and Windows refuse a second opener for a moment.
class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) {
        // Five tries with 10 ms after each miss, so a complete failure blocks the caller for about
        // 50 ms.
        for (int attempt = 0; attempt < 5 && !open_; ++attempt) {
            open_ = OpenClipboard(owner) != FALSE;
            if (!open_)
                Sleep(10);
        }
    }
    ~OpenClipboardScope() {
        if (open_)
            CloseClipboard();
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
    bool isOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace

// Needs no open clipboard. The system also reports CF_TEXT when only Unicode text is present,
// because it converts between the two.
bool QarvoClipboard::hasText() const {
    return IsClipboardFormatAvailable(CF_TEXT) != FALSE;
}

bool QarvoClipboard::setText(const char* text) {
    if (!text)
        text = "";
    // CF_TEXT data ends with a zero, so "abc" takes 4 bytes.
    size_t size = std::strlen(text) + 1;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return false;
    void* bytes = GlobalLock(memory);
    if (!bytes) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(bytes, text, size);
    GlobalUnlock(memory);
    OpenClipboardScope clipboard(owner_ ? owner_->hwnd() : nullptr);
    // The order matters: old contents are dropped only once the clipboard is open, and the block
    // is offered last. After success the system owns the block and it must not be freed here.
    if (!clipboard.isOpen() || !EmptyClipboard() || !SetClipboardData(CF_TEXT, memory)) {
        GlobalFree(memory);  // the clipboard did not take it
        return false;
    }
    return true;
}

QarvoString QarvoClipboard::text() const {
    OpenClipboardScope clipboard(owner_ ? owner_->hwnd() : nullptr);
    if (!clipboard.isOpen())
        return QarvoString();
    // The handle stays the clipboard's: it is locked and unlocked here but not freed.
    HANDLE data = GetClipboardData(CF_TEXT);
    if (!data)
        return QarvoString();
    const char* bytes = static_cast<const char*>(GlobalLock(data));
    if (!bytes)
        return QarvoString();
    // Bounded by the block's size: clipboard data from another program need not be terminated.
    SIZE_T size = GlobalSize(data);
    SIZE_T length = 0;
    while (length < size && bytes[length])
        ++length;
    QarvoString text(bytes, static_cast<int>(length));
    GlobalUnlock(data);
    return text;
}
