// The assignment statement: target "=" value.
#pragma once

#include "generator/language/statement.h"

void executeAssignment(const StatementRecord& record);
