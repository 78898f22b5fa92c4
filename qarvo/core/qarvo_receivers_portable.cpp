// The portable library keeps no timers, delayed calls or window handlers: a destroyed object
// has nothing to forget there.
#include "qarvo/core/qarvo_receivers.h"

void qarvoForgetReceiver(const void*) {}
