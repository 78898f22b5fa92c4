/*
 * Copies a counted text; null or a non-positive length gives an empty string.
 */
#include "qarvo/core/qarvo_string.h"

QarvoString::QarvoString(const char* text, int length) {
    if (text && length > 0)
        text_.assign(text, static_cast<std::size_t>(length));
}
