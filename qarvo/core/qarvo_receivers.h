// The framework's registrations by receiver (delayed calls, timers, window handlers), which every
// QarvoObject drops when it is destroyed. Portable: no Windows header.
#pragma once

#include "qarvo/core/qarvo_api.h"

// Called by ~QarvoObject.
QARVO_API void qarvoForgetReceiver(const void* receiver);
