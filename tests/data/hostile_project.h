// A project that holds every object type and every response kind of the object definitions, with
// hostile texts (quotes, backslashes and escapes, Latin-1 characters, line breaks, "&" and "&&",
// empty texts) and hostile names (Java keywords, names of AWT classes and of the generated code's
// own fields and locals, one Name in two containers, blanks and dashes). An MDI program: its main
// window opens two children and a dialog; its pictures are files that the test writes.
#pragma once

#include <string>

class ObjectInstance;

// Writes the picture files (a strip and single pictures as .bmp, one .gif, the frames of an
// animation) and the object file of an external window into the directory.
void writeHostileFiles(const std::string& directory);

// A new application object named Hostile; the caller owns it. Object definitions must be read.
ObjectInstance* makeHostileProject();

// The names of the things the test drives.
constexpr const char kHostilePressButton[] = "e";  // UserCode: sets the status text
constexpr const char kHostilePressedText[] = "pressed \"e\"";
constexpr const char kHostileDialogItem[] = "class";     // opens the dialog named "Dialog"
constexpr const char kHostileChildTool[] = "Open";       // tool button: opens the first child
constexpr const char kHostileSecondChildItem[] = "new";  // opens the child named like the app
constexpr const char kHostileDialogCaption[] = "A \"Dialog\"";
