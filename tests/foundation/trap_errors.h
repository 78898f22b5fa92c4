// Test support: while a TrapErrors object lives, errors raised by the foundation library are
// thrown as RaisedError (carrying the message) instead of ending the program.
#pragma once

#include <stdexcept>
#include <string>

#include "foundation/yxerror.h"

struct RaisedError : std::runtime_error {
    explicit RaisedError(const std::string& text) : std::runtime_error(text) {}
};

class TrapErrors {
public:
    TrapErrors();
    ~TrapErrors();
    TrapErrors(const TrapErrors&) = delete;
    TrapErrors& operator=(const TrapErrors&) = delete;

private:
    YxErrorHandler previous_;
};

// The message raised by calling action, or "" when nothing was raised.
template <class Action>
std::string raisedBy(Action action) {
    TrapErrors trap;
    try {
        action();
    } catch (const RaisedError& error) {
        return error.what();
    }
    return "";
}
