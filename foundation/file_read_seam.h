// Test seam of the whole-file reader: makes the memory for a file's bytes unobtainable on
// purpose, so that tests can show how running out of memory is answered without exhausting it.
#pragma once

// While refused, every readWholeFile (and so readFileLines) fails as when the bytes cannot be
// allocated: TooLarge, with nothing kept.
void refuseReadAllocations(bool refuse);
