// Where the entries of the design clipboard land when pasted, and the Names they take.
#pragma once

#include <vector>

#include "qarvo/core/qarvo_geometry.h"

class ObjectContainer;
class ObjectInstance;

// The top-left corners of the entries: they keep their places relative to each other, and the
// top-left corner of their common rectangle lands on the point.
std::vector<QarvoPoint> pasteCorners(const std::vector<QarvoRect>& entries, QarvoPoint point);
// Writes a pasted object's position: "X" and "Y" value 0 the pixel corner, value 1 the corner in
// dialog units.
void storePastedPosition(ObjectInstance& object, QarvoPoint corner, QarvoSize baseUnits);
// When the list already holds an object of the copy's "Name", the copy is renamed with the next
// free Name of its type, so that no two siblings share a Name and a path.
void renameOnNameClash(const ObjectContainer& list, ObjectInstance& copy);
