// String-table ids of the messages that the run, the library, the recogniser and the statements
// show (the expression Parts' ids are in expression_messages.h).
#pragma once

enum RunMessageId : unsigned {
    msgGenerationNotSupported = 116,  // "Code generation is not supported for this object type"
    msgUnableToOpenFile = 124,        // "Unable to open file %s"
    msgReplaceExistingFile = 125,     // "File %s already exists. Replace existing file?"
    msgOutputNotOpen = 200,           // "Attempt to output to unopened file. Aborting..."
    msgUnbalancedDelimiters = 201,    // "Unbalanced delimiters.  Use the SETDELIMITER ..."
    msgOutputWriteFailed = 202,       // "Unable to write the generated file %s. ..."
    msgOutsideWorkingDirectory = 203, // "The file %s lies outside the project's working ..."
    msgDriversNestTooDeeply = 204,    // "Source drivers nest too deeply: more than %d ..."
    msgPreviousVersionUnreadable = 205,  // "Unable to read the previous version of %s. ..."
    msgCopySourceUnreadable = 206,    // "Unable to copy the source file %s. ..."
    msgProtectBlockSyntax = 217,      // "Incorrect syntax for PROTECTBLOCK statement"
    msgUnexpectedEnd = 220,           // "Unexpected End of File Encountered"
    msgRestoreAfterAbort = 223,       // "Code generation aborted. Do you want to restore ..."
    msgLoopSyntax = 233,              // "Incorrect syntax for LOOP statement"
    msgLoopWhereSyntax = 234,         // "Incorrect syntax for LOOP statement with WHERE clause"
    msgInvalidContainerName = 235,    // "Invalid object container name"
    msgListSyntax = 239,              // "Incorrect syntax for LIST statement"
    msgListWhereSyntax = 240,         // "Incorrect syntax for LIST statement with WHERE clause"
    msgNoDriversFound = 261,          // "No source drivers found with given filespec"
    msgUnableToOpenLibrary = 262,     // "Unable to open source driver library: %s"
    msgNoDriverOfName = 263,          // "No source driver found in lib with name: %s"
    msgBackupFailed = 268,            // "Unable create backup file: %s.\n\nBackup files are ..."
};
