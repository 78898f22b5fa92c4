// Name comparison and hashing under the program-wide comparison mode, as the object model's
// lookups use them.
#pragma once

#include <cstddef>

#include "foundation/yxstring.h"

namespace object_names {

// The whole name equals the text under the comparison mode.
bool equal(const YxCString& name, const char* text);
// The first count bytes of both texts are equal under the comparison mode.
bool prefixEqual(const char* left, const char* right, size_t count);

}  // namespace object_names
