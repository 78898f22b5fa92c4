/*
 * Lists the editors and maps a stored text or a row number onto them. Both lookups fall back to
 * row 0 and take their limit from the null-named end row.
 */
#include "shell/core/editor_table.h"

const EditorChoice editorTable[] = {
    {"Velsant Integrated Editor", ""},
    {"Codewright", "cw.exe %f -g%l"},
    {"Brief", "b.pif -m\"goto_line %l\" %f"},
    {"Epsilon", "epsilon.pif +%l %f"},
    {"Visual SlickEdit", "vs.exe %f -#%l"},
    {"Emacs", "emacs +%l %f"},
    {"vi", "vi +%l %f"},
    {"Custom", ""},
    {nullptr, nullptr},
};

unsigned editorChoiceCount() {
    unsigned count = 0;
    while (editorTable[count].name) {
        ++count;
    }
    return count;
}

unsigned editorTypeIndex(std::string_view storedType) {
    // Nine digits give at most 999999999, which fits a 32-bit unsigned, so the sum below cannot
    // wrap.
    if (storedType.empty() || storedType.size() > 9) {
        return 0;
    }
    unsigned value = 0;
    for (char c : storedType) {
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10 + unsigned(c - '0');
    }
    // "7" selects "Custom"; "8" would be the end row and gives 0.
    return value < editorChoiceCount() ? value : 0;
}

EditorFieldState editorFieldFor(unsigned row) {
    if (row >= editorChoiceCount()) {
        row = 0;
    }
    return {editorTable[row].commandTemplate, row != 0};
}
