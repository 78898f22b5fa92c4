// A style form on an object: what it reads of the object and what OK stores into it.
#pragma once

#include <string>

#include "properties/styles/style_form.h"

class ObjectInstance;

// Value 0 of the object's "Style" (empty when absent).
std::string styleTextOf(ObjectInstance& object);
// The object's "isA", "Type" and "FormatType" values. OK reads them after the dialog's bound
// controls have stored, so that the chosen "Type" and "FormatType" decide.
StyleObjectFacts styleFactsOf(ObjectInstance& object);
// Stores what OK wrote: "Style" (created when absent), "LongStyle" when the form gives one,
// and the empty "Caption" when the form clears it.
void storeStyleResult(ObjectInstance& object, const StyleFormResult& result);
