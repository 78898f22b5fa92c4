/*
 * Installs a throwing error handler on construction and puts the previous one back on destruction.
 */
#include "tests/foundation/trap_errors.h"

namespace {
void throwRaised(YxError& error) {
    throw RaisedError(error.text());
}
}  // namespace

TrapErrors::TrapErrors() : previous_(setErrorHandler(throwRaised)) {}
TrapErrors::~TrapErrors() {
    setErrorHandler(previous_);
}
