// Asks for the name of a file to write with the common save dialog; the constructor runs it.
#pragma once

#include "ui/editor/save_file_filters.h"

class QarvoWindow;

class SaveFileDialog {
public:
    // filters: description and pattern pairs ending in a null pointer, or null for all files;
    // initialName: null, a name, or a pattern "*.ext" that only gives the default extension.
    SaveFileDialog(QarvoWindow* owner, const char* title, const char* initialName,
                   const char* const* filters);

    // The chosen full path once accepted.
    char fileName[kSaveFileNameSize];
    // 1 when the user confirmed a name; 0 when cancelled or the dialog failed.
    int accepted;
};
