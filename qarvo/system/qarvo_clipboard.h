// The clipboard's text (CF_TEXT). Every operation opens and closes the clipboard itself; one
// that cannot open it answers false (or an empty text).
#pragma once

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_string.h"

class QarvoWindow;

class QARVO_API QarvoClipboard {
public:
    // owner: the window that owns the clipboard's new contents (may be null).
    explicit QarvoClipboard(QarvoWindow* owner = nullptr) : owner_(owner) {}

    bool hasText() const;
    bool setText(const char* text);
    QarvoString text() const;

private:
    QarvoWindow* owner_;
};
