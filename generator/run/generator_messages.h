// Messages of a generation run, by string-table id, through the generator's seam.
#pragma once

#include <cstdarg>
#include <string>

#include "generator/run/generator_ui.h"

// The string-table text of the id formatted with printf arguments, in full (never cut).
std::string formatGeneratorText(unsigned id, ...);
std::string formatGeneratorTextV(unsigned id, va_list arguments);

// The generator's error report: the formatted message with OK and Cancel and the exclamation
// icon; Cancel cancels the run (when one is in progress).
void showGeneratorError(unsigned id, ...);
// The same with a text that is already complete.
void showGeneratorText(const std::string& text);

// A message that does not cancel by itself; answers the button pressed.
int showGeneratorMessage(unsigned id, unsigned style, ...);
