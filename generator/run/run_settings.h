// The interpreter settings of a generation run, part of its run context: every run starts from
// these values and the settings statements change them during the run.
#pragma once

#include <string>

#include "generator/language/statement.h"

struct RunSettings {
    // Opens and closes statements in driver lines; change it only through changeDelimiter, so
    // that the block keyword texts follow.
    char delimiter = kDefaultDelimiter;
    BlockKeywords keywords{kDefaultDelimiter};
    // Put between the elements that LIST writes; at most kListSeparatorLimit characters.
    std::string listSeparator = ", ";
    // LIST breaks long output lines.
    bool listWrap = true;
    // State of the last IF, AND or OR: -1 none, 0 false, 1 true, 3 settled by an OR.
    int pendingCondition = -1;
    // Array additions accept a value that the array already holds.
    bool arrayDuplicates = false;
    // Tab characters written at the start of every output line.
    int tabCount = 0;

    // Makes the character the delimiter of statements and rewrites the block keywords with it.
    void changeDelimiter(char newDelimiter);
};

constexpr int kListSeparatorLimit = 30;

// pendingCondition values.
enum PendingCondition : int {
    ConditionNone = -1,
    ConditionFalse = 0,
    ConditionTrue = 1,
    ConditionSettled = 3,
};
