// Messages by string-table id: the one way the system reports to the user.
//
// Portable code reports with messageBoxById: the text is the string-table entry of the id,
// formatted with the printf arguments. Behind it stands one replaceable hook, the message box
// handler, which shows the finished message and answers the button pressed: the Win32 build shows
// MessageBoxA over the owner, the native build writes the message to standard error and answers
// OK (No for a Yes/No question). Tests replace it with the recording double
// (ui/messages/message_box_recorder.h); the setter answers the previous hook so that a caller can
// put it back. The texts come from ui/messages/string_table.h.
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
constexpr unsigned kMessageButtonsMask = 0x0F;
enum MessageButton : int {
    MessageButtonOk = 1,
    MessageButtonCancel = 2,
    MessageButtonYes = 6,
    MessageButtonNo = 7,
};

// The longest text that messageBoxById shows: the limit of the string table's entries.
constexpr int kMessageTextLimit = 255;

// One message as the handler receives it: the text is already loaded and formatted. The id is
// the string-table id the text came from (0 for a text given whole).
struct MessageRequest {
    MessageOwner owner;
    unsigned stringId;
    std::string text;
    std::string caption;
    unsigned style;
};

using MessageBoxHandler = int (*)(const MessageRequest& request);

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

// The answer of a message nobody can see: OK, or No for a Yes/No question.
int unattendedAnswer(unsigned style);

// The entry of stringId formatted with the printf arguments, in full. This is the one formatting
// rule of every message; a caller whose texts have a fixed limit cuts them itself.
std::string formatMessageById(unsigned stringId, ...);
std::string formatMessageByIdV(unsigned stringId, va_list arguments);

// Shows a finished text with the caption and the style over the owner (or none); answers the
// button pressed.
int showMessageText(MessageOwner owner, unsigned stringId, const std::string& text,
                    const char* caption, unsigned style);

// Loads the entry of stringId, formats it with the arguments, cuts the result at
// kMessageTextLimit characters, shows it and answers the button pressed.
int messageBoxById(MessageOwner owner, unsigned stringId, const char* caption, unsigned style, ...);
int messageBoxByIdV(MessageOwner owner, unsigned stringId, const char* caption, unsigned style,
                    va_list arguments);

// The application's main window, over which library code shows its messages; the program sets
// it once its main window exists (null until then).
MessageOwner applicationMainWindow();
void setApplicationMainWindow(MessageOwner window);
