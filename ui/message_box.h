// Messages by string-table id, and the seam through which they reach the screen.
//
// Portable code reports to the user with messageBoxById: the text is the string-table entry of
// the id, formatted with the printf arguments (at most 255 characters). Two replaceable hooks
// stand behind it:
//   - the string loader gives the entry's text; the Win32 build loads it from the program's
//     string table (LoadStringA), the native build has none and answers false;
//   - the message box handler shows the formatted message and answers the button pressed; the
//     Win32 build shows MessageBoxA over the owner, the native build writes the message to
//     standard error and answers MessageButtonOk.
// Tests replace the handler with a recording double (ui/message_box_recorder.h); each setter
// answers the previous hook so that a caller can put it back.
#pragma once

#include <cstdarg>
#include <string>

// An owner window: the Win32 build's HWND, null for no owner.
using MessageOwner = void*;

// The caption of every message of the system.
constexpr const char* kMessageCaption = "Velsant";

// Message box styles and button results, with the values of the Win32 API.
enum MessageStyle : unsigned {
    MessageStyleOk = 0x00,
    MessageStyleOkCancel = 0x01,
    MessageStyleYesNoCancel = 0x03,
    MessageStyleYesNo = 0x04,
    MessageStyleQuestion = 0x20,
    MessageStyleExclamation = 0x30,
};
enum MessageButton : int {
    MessageButtonOk = 1,
    MessageButtonCancel = 2,
    MessageButtonYes = 6,
    MessageButtonNo = 7,
};

// Longest formatted message text, as the string table's entries are limited.
constexpr int kMessageTextLimit = 255;

// One message as the handler receives it: the text is already loaded and formatted.
struct MessageRequest {
    MessageOwner owner;
    unsigned stringId;
    std::string text;
    std::string caption;
    unsigned style;
};

using MessageBoxHandler = int (*)(const MessageRequest& request);
// Copies the entry's text into buffer (NUL-terminated, at most size - 1 characters); answers
// false when the table has no entry of that id.
using StringLoader = bool (*)(unsigned stringId, char* buffer, int size);

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);
StringLoader setStringLoader(StringLoader loader);

// The entry's text, or an empty text when there is none.
std::string stringById(unsigned stringId);

// Loads the entry of stringId, formats it with the arguments, shows it with the caption and the
// style over the owner (or none), and answers the button pressed.
int messageBoxById(MessageOwner owner, unsigned stringId, const char* caption, unsigned style, ...);
int messageBoxByIdV(MessageOwner owner, unsigned stringId, const char* caption, unsigned style,
                    va_list arguments);
// The few messages with a fixed text (a program that cannot be started) go through the same
// handler, with string id 0.
int messageBoxText(MessageOwner owner, const char* text, const char* caption, unsigned style);

// The application's main window, over which library code shows its messages; the program sets
// it once its main window exists (null until then).
MessageOwner applicationMainWindow();
void setApplicationMainWindow(MessageOwner window);
