// Kept for includes that name this part on its own; everything is in yxstream.h.
#pragma once

#include "foundation/yxstream.h"
