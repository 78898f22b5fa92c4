// The source code editors offered in Options Setup: a name and the command template of each
// ("%f" the file, "%l" the line). The row index is stored as "EditorType"; row 0 is the
// designer's own editor and the last row a template the user types.
#pragma once

#include <string_view>

struct EditorChoice {
    const char* name;
    const char* commandTemplate;  // empty for the own editor and for a custom one
};

// The rows in the order shown, ended by a row with a null name.
extern const EditorChoice editorTable[];
unsigned editorChoiceCount();

// The row that an "EditorType" text selects: its decimal value when it names a row, else 0.
unsigned editorTypeIndex(std::string_view storedType);

// The command line field of Options Setup after a row was chosen: the row's template replaces
// the field, which is usable for every row but the own editor.
struct EditorFieldState {
    const char* commandTemplate;
    bool enabled;
};
EditorFieldState editorFieldFor(unsigned row);
