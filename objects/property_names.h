// Property names recur in every object: a property that setProperty creates takes its name from
// one program-wide table, so that objects of the same kind share their names' characters (the
// strings copy them when they are changed).
#pragma once

#include "foundation/yxstring.h"

// The shared string of the name; a string of its own for a long name, or once the table is full.
YxCString sharedPropertyName(const char* name);
