// String-table ids of the messages that the run, the library, the recogniser and the statements
// show (the expression Parts' ids are in expression_messages.h).
#pragma once

enum RunMessageId : unsigned {
    msgGenerationNotSupported = 116,  // "Code generation is not supported for this object type"
    msgUnableToOpenFile = 124,        // "Unable to open file %s"
    msgReplaceExistingFile = 125,     // "File %s already exists. Replace existing file?"
    msgOutputNotOpen = 200,           // "Attempt to output to unopened file. Aborting..."
    msgUnbalancedDelimiters = 201,    // "Unbalanced delimiters.  Use the SETDELIMITER ..."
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
    msgOrphanedBlocksKept = 269,      // "Protect blocks of %s whose tags no longer occur ..."
};
