/*
 * Computes the texts of the driver language's string functions. evaluateStringFunction picks the
 * work by the code of the call, and the handlers take their arguments from the FunctionCall as raw
 * names, as evaluated copies or as views read in place. A FunctionCall splits its argument text on
 * first need and keeps the tokens and their expressions side by side, so a call that is kept can
 * run again without splitting. Handlers with several evaluated tokens go from left to right, which
 * the in-place views rely on. Unusable arguments give a fallback such as "0", "N" or the empty
 * text, in some handlers with a message.
 */
#include "generator/language/functions.h"

#include "foundation/yxcompare.h"
#include "generator/language/expression.h"
#include "generator/run/generator_messages.h"
#include "generator/language/expression_numbers.h"
#include "generator/language/functions_paths.h"
#include "generator/run/run_context.h"
#include "generator/run/generator_ui.h"
#include "generator/language/name_compare.h"
#include "shell/state/program_state.h"
#include "generator/language/string_helpers.h"
#include "generator/language/terms.h"
#include "generator/language/variables.h"
#include "generator/language/variables_object_access.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <ctime>

// The rows do not follow the numeric codes: Up stands at index 1 but has code 2. A code is
// therefore no index into the table, and a walk has to stop at the notAFunction row. Object
// functions are listed here too, beside the string functions.
const FunctionEntry functionTable[] = {
    {fnCount, "Count"},
    {fnUp, "Up"},
    {fnDown, "Down"},
    {fnCap, "Cap"},
    {fnTrim, "Trim"},
    {fnStrip, "Strip"},
    {fnPos, "Pos"},
    {fnTab, "Tab"},
    {fnLiteral, "Literal"},
    {fnPascal, "Pascal"},
    {fnExists, "Exists"},
    {fnFindStr, "FindStr"},
    {fnLenStr, "LenStr"},
    {fnSubStr, "SubStr"},
    {fnLoadObject, "LoadObject"},
    {fnGetObject, "GetObject"},
    {fnCurrentProject, "CurrentProject"},
    {fnCurrentSystem, "CurrentSystem"},
    {fnCurrentObject, "CurrentObject"},
    {fnPrompt, "Prompt"},
    {fnDate, "Date"},
    {fnTime, "Time"},
    {fnOutFile, "OutFile"},
    {fnCH, "CH"},
    {fnODDIR, "ODDIR"},
    {fnHasEvents, "HasEvents"},
    {fnTimeStamp, "TimeStamp"},
    {fnGenOptions, "GenOptions"},
    {fnParentObject, "ParentObject"},
    {fnParentName, "ParentName"},
    {fnGParentName, "GParentName"},
    {fnProtectTag, "ProtectTag"},
    {fnUnescape, "Unescape"},
    {fnJavaText, "JavaText"},
    {fnInArray, "InArray"},
    {notAFunction, ""},
};

namespace {

// Tab cuts larger requests down to this many characters, so a huge number cannot build a huge
// text.
const unsigned maxTabs = 255;
// The farthest column that Pos pads to: a driver's huge number would otherwise write blanks
// without end.
const int32_t maxPosColumn = 65535;

// Works on its own copy of the text, one byte at a time. The cast to unsigned char matters because
// toupper and tolower are undefined for negative values, which bytes above 127 would give where
// char is signed.
template <class Convert>
std::string converted(std::string value, Convert convert) {
    for (char& c : value)
        c = char(convert(static_cast<unsigned char>(c)));
    return value;
}

// Count(list) gives the size of the list; Count(list USING variable WHERE condition) gives the
// number of elements for which the condition holds. In the long form token 0 is the list, 2 the
// loop variable, and the condition starts at token 4, so two to four tokens can be neither form.
std::string count(const FunctionCall& call) {
    const TokenList& tokens = call.tokens();
    const size_t n = tokens.size();
    if (n == 0 || (n >= 2 && n <= 4)) {
        showGeneratorError(msgParameterCount);
        return "0";
    }
    if (n >= 5 && (!namesEqual(tokens[1], "USING") || !namesEqual(tokens[3], "WHERE"))) {
        showGeneratorError(msgCountUsingSyntax);
        return "0";
    }
    const ListReference list = resolveListReference(tokens[0]);
    if (list.kind == ListReference::nothing)
        return "0";
    if (n == 1)
        return numberText(list.kind == ListReference::objectList ? list.objects.size()
                                                                 : list.strings.size());

    DriverVariable* variable = variableTable().find(tokens[2]);
    if (variable == nullptr) {
        showGeneratorError(msgInvalidObjectVariable);
        return "0";
    }
    // The loop variable must match the list, because the loop below casts it to the type chosen
    // here without another check.
    const int wanted =
        list.kind == ListReference::objectList ? objectVariableKind : stringVariableKind;
    if (variable->kind != wanted) {
        showGeneratorError(msgLoopVariableType);
        return "0";
    }
    // The condition is only evaluated, never declares, so the variable record stays valid.
    ObjectLifetimeGuard guard;
    long matches = 0;
    const size_t elements =
        wanted == objectVariableKind ? list.objects.size() : list.strings.size();
    // Each element is put into the driver's own variable so that the condition can read it. The
    // variable is not restored: after the loop it still holds the last element tried. A cancelled
    // run ends the loop early, and the matches so far are returned.
    for (size_t i = 0; i < elements && !currentRun().cancelled(); ++i) {
        if (wanted == objectVariableKind)
            static_cast<ObjectVariable*>(variable)->refer(list.objects[i]);
        else
            static_cast<StringVariable*>(variable)->value = list.strings[i];
        matches += evaluateCondition(tokens, 4);
    }
    return numberText(matches);
}

// InArray(array, text): "1" when the string array holds a string equal to the text under the
// comparison mode, else "0". Unlike a Count with WHERE it does not walk the array.
std::string inArray(const FunctionCall& call) {
    // The first token is taken as the array's name and is not evaluated; the second is an
    // expression. The array is looked up only after that expression has been evaluated, so no
    // evaluation comes between finding the array and using it.
    const TokenList& tokens = call.tokens();
    if (tokens.size() != 2) {
        showGeneratorError(msgParameterCount);
        return "0";
    }
    std::string scratch;
    const std::string_view value = call.inPlace(1, scratch);
    const StringArrayVariable* array = findStringArray(tokens[0]);
    if (array == nullptr) {
        showGeneratorError(msgInvalidContainerVariable);
        return "0";
    }
    return array->holds(value) ? "1" : "0";
}

std::string strip(const FunctionCall& call) {
    const TokenList& tokens = call.tokens();
    if (tokens.size() != 2)
        return std::string();
    // Two scratch texts are needed: the first value may be a view into its scratch, which
    // evaluating the second token into the same text would overwrite.
    std::string valueScratch, setScratch;
    const std::string_view value = call.inPlace(0, valueScratch);
    return removeCharacters(value, call.inPlace(1, setScratch));
}

// Zero, negative and non-numeric arguments give no tabs. An argument of 3 gives three, and 300
// gives 255.
std::string tabs(const FunctionCall& call) {
    const int32_t n = textToNumber(call.evaluated());
    return n <= 0 ? std::string()
                  : std::string(unsigned(n) < maxTabs ? unsigned(n) : maxTabs, '\t');
}

// Anything that stat can reach counts, directories included; a failure of stat for whatever reason
// reads as "N".
std::string exists(const FunctionCall& call) {
    struct stat status;
    return stat(nativePath(call.evaluated()).c_str(), &status) == 0 ? "Y" : "N";
}

// Positions count from 0, and "-1" stands for both wrong parameters and no match. The optional
// third token is where the search starts.
std::string findStr(const FunctionCall& call) {
    const TokenList& tokens = call.tokens();
    if (tokens.size() != 2 && tokens.size() != 3) {
        showGeneratorError(msgFindStrParameters);
        return "-1";
    }
    std::string valueScratch, patternScratch;
    const std::string_view value = call.inPlace(0, valueScratch);
    const std::string_view pattern = call.inPlace(1, patternScratch);
    // Evaluating the start cannot spoil the two views above, since inPlace has already copied them
    // if a later token might change what they read.
    const int64_t start = tokens.size() == 3 ? textToNumber(call.evaluated(2)) : 0;
    if (start < 0 || size_t(start) + pattern.size() > value.size())
        return "-1";
    // Found ignoring case, whatever the comparison mode.
    const size_t at = yxFindText(value.data(), value.size(), pattern.data(), pattern.size(),
                                 size_t(start), YxCString::foldCase);
    // The position is counted from the beginning of the value, not from the start.
    return at == std::string_view::npos ? "-1" : numberText(int64_t(at));
}

// Start counts from 0, and a length that is absent or 0 takes the rest of the text. With "abcdef",
// start 2 and length 3 give "cde", while start 2 alone gives "cdef". A length past the end is cut
// by substr, and a start at or past the end gives the empty text.
std::string subStr(const FunctionCall& call) {
    const TokenList& tokens = call.tokens();
    if (tokens.size() != 2 && tokens.size() != 3) {
        showGeneratorError(msgSubStrParameters);
        return std::string();
    }
    std::string scratch;
    const std::string_view value = call.inPlace(0, scratch);
    const int32_t start = textToNumber(call.evaluated(1));
    const int32_t length = tokens.size() == 3 ? textToNumber(call.evaluated(2)) : 0;
    // A negative length asks for nothing.
    if (start < 0 || size_t(start) >= value.size() || length < 0)
        return std::string();
    return std::string(length == 0 ? value.substr(size_t(start))
                                   : value.substr(size_t(start), size_t(length)));
}

std::string prompt(const FunctionCall& call) {
    const TokenList& tokens = call.tokens();
    if (tokens.size() != 2)
        return std::string();
    const std::string question = call.evaluated(0);
    const std::string initial = call.evaluated(1);
    // The answer goes in holding the initial text, so the prompt can offer it for editing.
    std::string answer = initial;
    // A refused prompt cancels the whole run; the empty text returned then is not an answer.
    if (!generatorUi().prompt("Generation Prompt", question, answer)) {
        currentRun().cancel();
        return std::string();
    }
    return answer;
}

// The tm fields need shifting: months count from 0 and years from 1900. A failed localtime gives
// the empty text.
std::string date() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return local ? formatDriverDate(local->tm_mon + 1, local->tm_mday, local->tm_year + 1900)
                 : std::string();
}

std::string timeOfDay() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return local ? formatDriverTime(local->tm_hour, local->tm_min, local->tm_sec) : std::string();
}

// Turns backslashes into slashes in a copy, so homeDirectory itself keeps its form.
std::string odDir() {
    std::string home = homeDirectory;
    for (char& c : home)
        if (c == '\\')
            c = '/';
    return home;
}

// The argument text is the name of an object variable and is not evaluated. An unknown name gives
// "N", the same as an object without events.
std::string hasEvents(const FunctionCall& call) {
    const ObjectVariable* variable = findObjectVariable(call.text());
    return variable && hasNonEmptyEvent(*variable->object()) ? "Y" : "N";
}

// Gives the file's modification time in seconds as a decimal text, or "0" when stat fails.
std::string timeStamp(const FunctionCall& call) {
    struct stat status;
    if (stat(nativePath(call.evaluated()).c_str(), &status) != 0)
        return "0";
    return numberText(int64_t(status.st_mtime));
}

// Both tokens are variable names, not expressions. The kind is tested before the cast to
// StringArrayVariable, which would otherwise treat another kind of record as an array.
std::string genOptions(const FunctionCall& call) {
    const TokenList& tokens = call.tokens();
    if (tokens.size() != 2)
        return "N";
    ObjectVariable* object = findObjectVariable(tokens[0]);
    DriverVariable* choices = variableTable().find(tokens[1]);
    if (object == nullptr || choices == nullptr || choices->kind != stringArrayKind)
        return "N";
    // The dialog may change the list; the array takes it back whole.
    auto& array = static_cast<StringArrayVariable&>(*choices);
    std::vector<std::string> files = array.strings();
    const bool chosen = generatorUi().generationOptions(object->object(), files);
    // The list is stored back whatever the dialog answered, so "N" at this point does not by
    // itself mean that the array is as it was.
    array.assign(std::move(files));
    return chosen ? "Y" : "N";
}

// Climbs the given number of parents, 1 for ParentName and 2 for GParentName. The climb stops when
// the parents run out, and the result is then empty.
std::string ancestorName(const FunctionCall& call, int generations) {
    const ObjectVariable* variable = findObjectVariable(call.text());
    if (variable == nullptr)
        return std::string();
    const ObjectInstance* object = variable->object();
    for (int i = 0; i < generations && object != nullptr; ++i)
        object = parentOf(*object);
    return object ? firstValue(*object, "Name") : std::string();
}

std::string protectTag(const FunctionCall& call) {
    const TokenList& tokens = call.tokens();
    if (tokens.size() != 2)
        return std::string();
    ObjectVariable* variable = findObjectVariable(tokens[0]);
    // The definition is evaluated even if the variable turns out to be unknown, so any effect of
    // its evaluation still takes place.
    const std::string definition = call.evaluated(1);
    if (variable == nullptr)
        return std::string();
    return evaluateDefinitionDefault(*variable->object(), definition);
}

}  // namespace

// The month has no leading zero, the day and year have two digits: 3, 7, 2005 gives "3/07/05".
// Adding 100 before the second remainder keeps a negative year in 0 to 99, so -1 gives 99.
std::string formatDriverDate(int month, int day, int year) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%d/%02d/%02d", month, day, ((year % 100) + 100) % 100);
    return buffer;
}

// Hour 0 shows as 12 with "am", 12 stays 12 with "pm", and 13 becomes 1. Thus 0, 5, 9 gives
// "12:05:09am".
std::string formatDriverTime(int hour, int minute, int second) {
    const int shown = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d%s", shown, minute, second,
                  hour >= 12 ? "pm" : "am");
    return buffer;
}

FunctionCall::FunctionCall(int code, std::string arguments)
    : code_(code), whole_(std::move(arguments)) {}

// The flag, not an empty list, records that the split was done, so an argument text without tokens
// is not split again. tokens_ and tokenExpressions_ share their indexes and are filled together;
// they are mutable so that const calls can fill them.
const TokenList& FunctionCall::tokens() const {
    if (!split_) {
        tokens_ = tokenizeStatement(whole_.text());
        tokenExpressions_.reserve(tokens_.size());
        for (const std::string& token : tokens_)
            tokenExpressions_.emplace_back(token);
        split_ = true;
    }
    return tokens_;
}

// The call to tokens() is there for its effect of filling tokenExpressions_. The index is not
// checked, so callers compare tokens().size() first.
std::string FunctionCall::evaluated(size_t token) const {
    tokens();
    return tokenExpressions_[token].evaluate();
}

// The view may point at text that a later token's evaluation would change. If some later token
// does more than read, the value is moved into the scratch text, unless it already lies there.
// Only later tokens are considered, so callers must evaluate tokens in ascending order, and one
// copy is enough however many such tokens follow.
std::string_view FunctionCall::inPlace(size_t token, std::string& scratch) const {
    tokens();
    std::string_view value = tokenExpressions_[token].evaluateInPlace(scratch);
    for (size_t later = token + 1; later < tokenExpressions_.size(); ++later) {
        if (!tokenExpressions_[later].readsOnly()) {
            if (value.data() != scratch.data())
                value = scratch.assign(value);
            break;
        }
    }
    return value;
}

// Builds a call for this one evaluation, so its tokens and expressions are dropped afterwards. A
// caller that repeats a call saves that work by keeping a FunctionCall.
std::string evaluateStringFunction(int code, const std::string& arguments) {
    return evaluateStringFunction(FunctionCall(code, arguments));
}

std::string evaluateStringFunction(const FunctionCall& call) {
    std::string scratch;
    switch (call.code()) {
    case fnCount:
        return count(call);
    case fnUp:
        return converted(call.evaluated(), ::toupper);
    case fnDown:
        return converted(call.evaluated(), ::tolower);
    // Lowers the whole text first, then raises only its first byte: "hELLO wORLD" becomes "Hello
    // world".
    case fnCap: {
        std::string value = converted(call.evaluated(), ::tolower);
        if (!value.empty())
            value[0] = char(std::toupper(static_cast<unsigned char>(value[0])));
        return value;
    }
    case fnTrim:
        return lettersAndDigitsOnly(call.inPlace(scratch));
    case fnStrip:
        return strip(call);
    // Adds no text of its own; it only records the column in the run's progress. The value is
    // clamped, so -5 is stored as 0 and 70000 as 65535.
    case fnPos: {
        // A column before the start of the line means no padding.
        const int32_t column = textToNumber(call.evaluated());
        currentRun().progress.tabColumn = column < 0              ? 0
                                          : column > maxPosColumn ? maxPosColumn
                                                                  : column;
        return std::string();
    }
    case fnTab:
        return tabs(call);
    case fnLiteral:
        return literalText(call.inPlace(scratch));
    case fnPascal:
        return pascalOperators(call.inPlace(scratch));
    case fnExists:
        return exists(call);
    case fnFindStr:
        return findStr(call);
    case fnLenStr:
        return numberText(int64_t(call.inPlace(scratch).size()));
    case fnSubStr:
        return subStr(call);
    case fnPrompt:
        return prompt(call);
    case fnDate:
        return date();
    case fnTime:
        return timeOfDay();
    case fnOutFile:
        return currentRun().progress.outputFile;
    // The argument text is returned as written, without evaluation.
    case fnCH:
        return call.text();
    case fnODDIR:
        return odDir();
    case fnHasEvents:
        return hasEvents(call);
    case fnTimeStamp:
        return timeStamp(call);
    case fnGenOptions:
        return genOptions(call);
    case fnParentName:
        return ancestorName(call, 1);
    case fnGParentName:
        return ancestorName(call, 2);
    case fnProtectTag:
        return protectTag(call);
    case fnUnescape:
        return unescapeText(call.inPlace(scratch));
    case fnJavaText:
        return javaStringBody(call.inPlace(scratch));
    case fnInArray:
        return inArray(call);
    // Codes of object functions end here as well and give the empty text without a message.
    default:
        return std::string();
    }
}
