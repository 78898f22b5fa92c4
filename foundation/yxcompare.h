// Kept for includes that name this part on its own; everything is in yxstring.h.
#pragma once

#include "foundation/yxstring.h"
