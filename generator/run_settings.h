// The interpreter settings of a generation run. They are program-wide because every statement
// handler reads them; each run starts from the same values (resetRunSettings) and the settings
// statements change them during the run.
#pragma once

#include <string>

struct RunSettings {
    // Opens and closes statements in driver lines; change it only through changeDelimiter, so
    // that the block keyword texts follow.
    char delimiter = '$';
    // Put between the elements that LIST writes; at most kListSeparatorLimit characters.
    std::string listSeparator = ", ";
    // 1: LIST breaks long output lines.
    int listWrap = 1;
    // State of the last IF, AND or OR: -1 none, 0 false, 1 true, 3 settled by an OR.
    int pendingCondition = -1;
    // 1: array additions accept a value that the array already holds.
    int arrayDuplicates = 0;
    // Tab characters written at the start of every output line.
    int tabCount = 0;
};

constexpr int kListSeparatorLimit = 30;

// pendingCondition values.
enum PendingCondition : int {
    ConditionNone = -1,
    ConditionFalse = 0,
    ConditionTrue = 1,
    ConditionSettled = 3,
};

extern RunSettings runSettings;

// The values that every run starts with, the delimiter "$" included (block keywords rewritten).
void resetRunSettings();
