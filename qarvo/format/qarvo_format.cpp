/*
 * Turns the edit field's C strings into standard strings for the derived formats, reading null as
 * empty.
 */
#include "qarvo/format/qarvo_format.h"

QarvoFormat::QarvoFormat(unsigned flags, const char* picture)
    : flags_(flags), picture_(picture ? picture : "") {}

QarvoFormat::~QarvoFormat() = default;

QarvoString QarvoFormat::format(const char* text) const {
    return QarvoString(shownText(text ? text : "").c_str());
}

bool QarvoFormat::fits(const char* text) const {
    return fitsText(text ? text : "");
}
