/*
 * Fills the string from what loadStringResource() puts into text, and leaves it empty when that
 * answers false.
 */
#include <string>

#include "qarvo/core/qarvo_resid.h"
#include "qarvo/core/qarvo_string.h"
#include "ui/messages/string_table.h"

QarvoString::QarvoString(const QarvoResId& id) {
    std::string text;
    if (loadStringResource(id.module(), static_cast<unsigned>(id.id), text))
        *this = QarvoString(text.c_str(), static_cast<int>(text.size()));
}
