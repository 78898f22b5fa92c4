// The metrics of a display's current font.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_api.h"

class QarvoDisplay;

class QARVO_API QarvoTextMetrics : public TEXTMETRICA {
public:
    explicit QarvoTextMetrics(QarvoDisplay* display);
};
