// The assignment statement: target "=" value.
#pragma once

#include "generator/statement.h"

void executeAssignment(const TokenList& tokens);
