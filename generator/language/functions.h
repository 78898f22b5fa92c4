// The function library of the driver language: string functions, which give a text wherever a
// term may stand, and object functions, which are valid only on the right of an object assignment.
#pragma once

#include "generator/language/expression.h"
#include "generator/language/statement.h"

#include <string>
#include <string_view>
#include <vector>

class ObjectVariable;

enum FunctionCode {
    fnCount = 0,
    fnCap = 1,
    fnUp = 2,
    fnDown = 3,
    fnTrim = 4,
    fnPrompt = 5,
    fnCH = 6,
    fnPos = 7,
    fnTab = 8,
    fnLiteral = 9,
    fnPascal = 10,
    fnExists = 11,
    fnFindStr = 12,
    fnLenStr = 13,
    fnSubStr = 14,
    fnLoadObject = 15,
    fnGetObject = 16,
    fnCurrentProject = 17,
    fnCurrentSystem = 18,
    fnCurrentObject = 19,
    fnStrip = 20,
    fnDate = 22,
    fnTime = 23,
    fnOutFile = 24,
    fnODDIR = 25,
    fnHasEvents = 26,
    fnGenOptions = 27,
    fnTimeStamp = 28,
    fnParentObject = 29,
    fnParentName = 30,
    fnGParentName = 31,
    fnProtectTag = 32,
    fnUnescape = 33,
    fnJavaText = 34,
    fnInArray = 35,
    notAFunction = 36,
};

struct FunctionEntry {
    int code;
    const char* name;
};

// The functions in table order, ended by {notAFunction, ""}.
extern const FunctionEntry functionTable[];

bool isObjectFunction(int code);

// A call of a string function read once: the code, the argument text, and the argument text's
// tokens, each kept with the compiled form of its expression once it has been evaluated.
class FunctionCall {
public:
    FunctionCall(int code, std::string arguments);

    int code() const { return code_; }
    const std::string& text() const { return whole_.text(); }
    // The tokens of the argument text (tokenizeStatement), split on first use.
    const TokenList& tokens() const;
    // The whole argument text evaluated as one expression.
    std::string evaluated() const { return whole_.evaluate(); }
    // The token of that number evaluated as an expression (it must exist).
    std::string evaluated(size_t token) const;
    // The same values read in place where they can be (NestedExpression::evaluateInPlace); a
    // token's value is copied into the scratch text when a later token could change what it
    // reads. Valid until anything else is evaluated.
    std::string_view inPlace(std::string& scratch) const { return whole_.evaluateInPlace(scratch); }
    std::string_view inPlace(size_t token, std::string& scratch) const;

private:
    int code_;
    NestedExpression whole_;
    mutable bool split_ = false;
    mutable TokenList tokens_;
    mutable std::vector<NestedExpression> tokenExpressions_;
};

// The text of a string function for its argument text.
std::string evaluateStringFunction(int code, const std::string& arguments);
std::string evaluateStringFunction(const FunctionCall& call);

// Carries out an object function for the target of an object assignment. A string function, or a
// failure before the new object is known, leaves the target unchanged (with its message).
void assignObjectFunction(ObjectVariable& target, int code, const std::string& arguments);

// The local date as month/day/two-digit year, and the time on a 12-hour clock.
std::string formatDriverDate(int month, int day, int year);
std::string formatDriverTime(int hour, int minute, int second);
