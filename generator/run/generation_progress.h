// The run's progress state: the cancel flag, the current output file, the output column and the
// column requested by Pos. The progress window of the Win32 build shows it; the interpreter reads
// and writes it as part of the run context.
#pragma once

#include <string>

class GenerationProgress {
public:
    GenerationProgress();

    // 1 once the run is to stop; never set back to 0.
    int cancelled = 0;
    // Name of the output file currently written; empty until OUTPUT or APPEND opens one.
    std::string outputFile;
    // Characters written on the current output line.
    int outputColumn = 0;
    // Column at which the inline value being written is to end (set by Pos).
    int tabColumn = 0;

    // Makes the name the current output file and shows "Generating File: %s".
    void showOutputFile(const std::string& name);
    // Shows the spinner step at spinnerPosition and advances it (five steps, the fifth empty).
    void turnSpinner();
    void cancel();
};

// Spinner step shown next; kept from one run to the next.
extern int spinnerPosition;

// The spinner's step texts: "|", "/", "-", backslash, empty.
const char* spinnerStep(int position);
