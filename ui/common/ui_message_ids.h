// String-table ids of the messages that the toolkit's common routines show.
#pragma once

enum UiMessageId : unsigned {
    msgUiUnableToOpenFile = 124,     // "Unable to open file %s"
    msgUiReplaceExistingFile = 125,  // "File %s already exists. Replace existing file?"
    msgUiInvalidName = 257,          // "Invalid name entered. Blanks and special characters ..."
};
