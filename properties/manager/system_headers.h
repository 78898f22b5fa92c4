// The system's headers for the Object Manager's windows. They define PropertySheet as a macro
// (the property-sheet dialog function), which is also the name of the sheet interface here: the
// macro goes, and this header comes before any other.
#pragma once

#include <windows.h>

#undef PropertySheet
