// Finding a text in an editor control and selecting it.
#pragma once

#include <string>

class SourceEditControl;

// Searches from the start of the text (fromStart) or from one character after the selection's
// start, with or without case; selects and shows the occurrence and answers 1, or answers 0 with
// the selection kept (and "Unable to find string: %s" when showNotFound).
int findInEditControl(SourceEditControl& control, const std::string& text, bool matchCase,
                      bool showNotFound, bool fromStart);

// Replace All from the selection's start: each occurrence after the end of the one before is
// replaced as typing would, without the clipboard; answers the number replaced.
size_t replaceAllInEditControl(SourceEditControl& control, const std::string& text,
                               const std::string& replacement, bool matchCase);
