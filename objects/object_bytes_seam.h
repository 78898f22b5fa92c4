// Test seam of objectFileBytes: bounds the bytes it may hold in memory, as when memory for more
// runs out, so that tests can show that a save never answers a part of its file.
#pragma once

#include <cstddef>

// At most room bytes from now on; 0: no bound.
void setObjectFileBytesRoom(size_t room);
