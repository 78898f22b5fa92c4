// The framework's value string: the texts of items, panes, labels and bound edit fields.
// Always holds a terminated text (empty, never null).
#pragma once

#include <string>

#include "qarvo/core/qarvo_api.h"

struct QarvoResId;

class QARVO_API QarvoString {
public:
    QarvoString() = default;
    QarvoString(const char* text) : text_(text ? text : "") {}  // NOLINT: texts convert
    QarvoString(const char* text, int length);
    // Loads a string-table entry (at most 255 characters); empty when there is none.
    explicit QarvoString(const QarvoResId& id);

    const char* c_str() const { return text_.c_str(); }
    operator const char*() const { return text_.c_str(); }  // NOLINT
    int length() const { return static_cast<int>(text_.size()); }
    bool isEmpty() const { return text_.empty(); }
    QarvoString& operator=(const char* text) {
        text_ = text ? text : "";
        return *this;
    }
    QarvoString& operator+=(const char* text) {
        if (text)
            text_ += text;
        return *this;
    }
    bool operator==(const QarvoString& o) const { return text_ == o.text_; }
    bool operator!=(const QarvoString& o) const { return text_ != o.text_; }

private:
    std::string text_;
};
