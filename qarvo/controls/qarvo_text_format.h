// What a formatted edit field asks of its format: the text as shown, and whether a text fits.
// The picture and number formats implement it; an edit field with a format refuses to store a
// text that does not fit.
#pragma once

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_string.h"

class QARVO_API QarvoTextFormat {
public:
    virtual ~QarvoTextFormat() = default;
    virtual QarvoString format(const char* text) const = 0;
    virtual bool fits(const char* text) const = 0;
};
