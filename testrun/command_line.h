// The test-run program's command line: the project file, optionally followed by "-wName" (a
// window) or any other switch of two characters and a name (a dialog).
#pragma once

#include <string>
#include <string_view>

struct TestCommandLine {
    std::string projectFile;  // first token
    std::string objectName;   // second token from its third character on; empty when none
    bool window = false;      // the second token begins with "-w": look among the Windows
    int tokenCount = 0;       // every token seen

    // The named window or dialog is opened only beside exactly one project file.
    bool opensNamedObject() const { return tokenCount == 2 && !objectName.empty(); }
};

// Splits at blanks and tabs. A token may be written in double quotes to hold blanks and tabs
// (the quotes are not part of it); a line without quotes splits exactly as at blanks.
TestCommandLine parseTestCommandLine(std::string_view line);

// The designer's temporary copy of a changed project: a file whose base name is exactly
// "qtryout.tmp". Only such a file is deleted at the end of a run.
bool isTemporaryProjectFile(std::string_view path);
