// Messages of a generation run, by string-table id, through the message seam
// (ui/messages/message_box.h): over the application's main window, under the caption "Velsant",
// with the whole formatted text.
#pragma once

#include "generator/generator_message_ids.h"
#include "ui/messages/message_box.h"

// The generator's error report: the formatted message with OK and Cancel and the exclamation
// icon; Cancel cancels the run (when one is in progress).
void showGeneratorError(unsigned id, ...);
// The same with a text that is already complete.
void showGeneratorText(const std::string& text);

// A message that does not cancel by itself; answers the button pressed.
int showGeneratorMessage(unsigned id, unsigned style, ...);
