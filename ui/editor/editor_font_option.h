// The source editor's font as the system options keep it: "SrcEditorFont" holds the face name,
// the point size and the weight as its values 0, 1 and 2.
#pragma once

#include <string>

class ObjectInstance;

struct EditorFont {
    std::string face;
    int points = 0;
    int weight = 0;
};

// The stored font; false (and the control keeps its default font) when there are no options or
// the face is empty. Numbers beyond int stay at its limits.
bool editorFontFromOptions(ObjectInstance* options, EditorFont& font);

// Stores the font dialog's answer: the size comes in tenths of a point and is kept in whole
// points.
void storeEditorFont(ObjectInstance& options, const std::string& face, int tenthsOfPoint,
                     int weight);
