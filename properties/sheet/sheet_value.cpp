/*
 * Starts a row's editor and converts between typed text and the values of the ready-made rows.
 * These rows accept every text: numbers are clamped and unknown flag words clear the flag, so
 * their parse methods refuse nothing.
 */
#include "properties/sheet/sheet_value.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "properties/sheet/property_rows.h"
#include "properties/sheet/sheet_editor.h"

void SheetValue::load(PropertySheet& sheet) {
    std::unique_ptr<SheetEditor> editor = sheet.adapter().createEditor(name_, sheet.firstSource());
    SheetEditor* started = sheet.adoptEditor(std::move(editor));
    // The sheet owns the editor from here on; a row for which the adapter made none is simply left
    // without one.
    if (started != nullptr) {
        started->begin(sheet, *this);
    }
}

int32_t parseSheetNumber(const std::string& text) {
    errno = 0;
    long value = std::strtol(text.c_str(), nullptr, 10);
    // ERANGE is tested as well because where long has 32 bits strtol stops at the limit itself:
    // "3000000000" gives INT32_MAX either way.
    if (value > INT32_MAX || (errno == ERANGE && value > 0)) {
        return INT32_MAX;
    }
    if (value < INT32_MIN || (errno == ERANGE && value < 0)) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

std::string NumberSheetValue::format() {
    return std::to_string(value_);
}

StoreResult NumberSheetValue::parse(const std::string& text) {
    value_ = parseSheetNumber(text);
    return std::nullopt;
}

StoreResult TextSheetValue::parse(const std::string& text) {
    text_ = text;
    return std::nullopt;
}

std::string FlagSheetValue::format() {
    return flag_ ? setWord_ : clearWord_;
}

StoreResult FlagSheetValue::parse(const std::string& text) {
    std::string lower(setWord_);
    std::string upper(setWord_);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    flag_ = text == setWord_ || text == lower || text == upper;
    return std::nullopt;
}

ChoiceList FlagSheetValue::choices() {
    return std::vector<std::string>{setWord_, clearWord_};
}
