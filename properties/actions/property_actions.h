// The table that turns the action names of the object definitions into code, the binding pass
// that stores the handlers in every definition, the exact lookup of the Object Manager, and the
// seams through which the handlers reach the windows and the shell.
#pragma once

#include <string>

#include "objects/object_definition.h"

// One row of the table: an action name and its handler (null name ends the table).
using PropertyAction = ObjectActionEntry;

// The 33 rows and the ending row whose name is null.
constexpr unsigned kPropertyActionCount = 33;
extern const PropertyAction propertyActions[kPropertyActionCount + 1];

// The handler of the first row whose name equals the text byte for byte, whatever the
// program-wide comparison mode; null for no row or a null name.
ObjectAction lookupPropertyAction(const char* name);

// Binds the design, style and test slots of every object definition to the rows whose names
// equal the definition's names under the program-wide comparison mode (start-up has it ignore
// case). Names that match no row leave their slot null. The definitions' custom text is never
// looked up.
void bindPropertyActions();

// What the handlers call outside this library. The program sets them once its windows exist;
// tests set recording doubles. A seam left null makes its action answer 0 (nothing happened).
struct PropertyActionSeams {
    // Runs the style dialog of the resource on the object modally; 1 after OK, else 0.
    int (*runStyleDialog)(int resourceId, ObjectInstance* object) = nullptr;
    // Opens the designer window of a Window or Dialog object, or brings its open one forward.
    int (*openFormDesigner)(ObjectInstance* object) = nullptr;
    // The menu designer's setup actions.
    ObjectAction menuSetup = nullptr;
    ObjectAction menuItemSetup = nullptr;
    // The shell: whether the project has unsaved changes, the project's file name, the home
    // directory of the program files.
    bool (*projectModified)() = nullptr;
    std::string (*projectFileName)() = nullptr;
    std::string (*homeDirectory)() = nullptr;
    // Writes the whole current project to the temporary test copy and gives its path; false
    // when there is no project or the copy could not be written completely.
    bool (*saveTestCopy)(std::string& path) = nullptr;
    // Starts the command line without waiting; false when the program could not be started
    // (the seam has told the user already).
    bool (*runProgram)(const std::string& commandLine) = nullptr;
};

// The seams in force, and their replacement (answers the previous ones).
const PropertyActionSeams& propertyActionSeams();
PropertyActionSeams setPropertyActionSeams(const PropertyActionSeams& seams);

// The handlers of rows that are not style dialogs.
int noAction(void* owner, ObjectInstance* object, int argument);
int openFormDesignerAction(void* owner, ObjectInstance* object, int argument);
int testWindowOrDialog(void* owner, ObjectInstance* object, int argument);
int testApplication(void* owner, ObjectInstance* object, int argument);
