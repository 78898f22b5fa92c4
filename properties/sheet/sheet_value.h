// One row of the property sheet: a name, its display text, the store of an edited text and the
// texts a drop-down would offer; with the ready-made row values of the sheet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PropertySheet;

// The texts a drop-down offers; no list at all is std::nullopt.
using ChoiceList = std::optional<std::vector<std::string>>;
// The answer of a store: std::nullopt when the text was accepted, else the refusal's text (the
// text the row had before).
using StoreResult = std::optional<std::string>;

class SheetValue {
public:
    explicit SheetValue(std::string name) : name_(std::move(name)) {}
    virtual ~SheetValue() = default;
    SheetValue(const SheetValue&) = delete;
    SheetValue& operator=(const SheetValue&) = delete;

    const std::string& name() const { return name_; }

    virtual std::string format() = 0;
    virtual StoreResult parse(const std::string& text) = 0;
    virtual ChoiceList choices() { return std::nullopt; }

    // Opens this row's in-place editor: the sheet's adapter makes the editor for the row's name
    // and the sheet's first row source, and the editor begins on the sheet and this row.
    void load(PropertySheet& sheet);

private:
    std::string name_;
};

// A signed 32-bit number. Reading takes leading blanks, a sign and digits and stops at the first
// other character; no digits give 0, and a number beyond the range is clamped to it.
class NumberSheetValue : public SheetValue {
public:
    explicit NumberSheetValue(std::string name, int32_t value = 0)
        : SheetValue(std::move(name)), value_(value) {}
    int32_t value() const { return value_; }
    std::string format() override;
    StoreResult parse(const std::string& text) override;

private:
    int32_t value_;
};

class TextSheetValue : public SheetValue {
public:
    explicit TextSheetValue(std::string name, std::string text = std::string())
        : SheetValue(std::move(name)), text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    std::string format() override { return text_; }
    StoreResult parse(const std::string& text) override;

private:
    std::string text_;
};

// A flag shown as one of two words. The word of the set state sets the flag in exactly three
// forms ("True", "true", "TRUE"); every other text clears it.
class FlagSheetValue : public SheetValue {
public:
    bool flag() const { return flag_; }
    std::string format() override;
    StoreResult parse(const std::string& text) override;
    ChoiceList choices() override;

protected:
    FlagSheetValue(std::string name, bool flag, const char* setWord, const char* clearWord)
        : SheetValue(std::move(name)), flag_(flag), setWord_(setWord), clearWord_(clearWord) {}

private:
    bool flag_;
    const char* setWord_;
    const char* clearWord_;
};

class TrueFalseSheetValue : public FlagSheetValue {
public:
    explicit TrueFalseSheetValue(std::string name, bool flag = false)
        : FlagSheetValue(std::move(name), flag, "True", "False") {}
};

class OnOffSheetValue : public FlagSheetValue {
public:
    explicit OnOffSheetValue(std::string name, bool flag = false)
        : FlagSheetValue(std::move(name), flag, "On", "Off") {}
};

class YesNoSheetValue : public FlagSheetValue {
public:
    explicit YesNoSheetValue(std::string name, bool flag = false)
        : FlagSheetValue(std::move(name), flag, "Yes", "No") {}
};

// A row that holds nothing: it shows an empty text and ignores what is typed.
class ChoiceSheetValue : public SheetValue {
public:
    explicit ChoiceSheetValue(std::string name) : SheetValue(std::move(name)) {}
    std::string format() override { return std::string(); }
    StoreResult parse(const std::string&) override { return std::nullopt; }
};

// Reads a decimal integer as the sheet's number rows do (see NumberSheetValue).
int32_t parseSheetNumber(const std::string& text);
