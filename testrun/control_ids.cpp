/*
 * Settles the command ids of live controls and joins radio buttons into id ranges.
 * controlCommandId tries the known names, then a number, then the position in the container; the
 * resulting ids, in container order, are what radioGroupsOf works on.
 */
#include "testrun/control_ids.h"

#include "foundation/yxcompare.h"

namespace {

struct ControlIdName {
    const char* name;
    int id;
};

const ControlIdName controlIdNames[] = {
    {"IDOK", 1},
    {"IDCANCEL", 2},
    {"IDYES", 6},
    {"IDNO", 7},
};

// The leading decimal number of the text as atoi reads it, saturated instead of overflowing.
long leadingNumber(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Digits stop counting once the value has nine of them, so it never exceeds 999999999 and
        // fits a 32-bit long. Such a value is still above 0xFFFF, and the caller rejects it.
        if (value < 100000000) {
            value = value * 10 + (text[at] - '0');
        }
    }
    return negative ? -value : value;
}

}  // namespace

int controlCommandId(std::string_view idText, int index) {
    if (!idText.empty()) {
        for (const ControlIdName& row : controlIdNames) {
            if (yxNamesEqual(idText, row.name, YxCString::foldCase)) {
                return row.id;
            }
        }
        // Command ids travel in the low word of a command message.
        const long number = leadingNumber(idText);
        // "12abc" gives 12, while "0", "-5" and "70000" fall through to the index: at index 4 they
        // give 3004.
        if (number > 0 && number <= 0xFFFF) {
            return int(number);
        }
    }
    return kFirstControlId + index;
}

std::vector<RadioGroupRange> radioGroupsOf(const std::vector<RadioButtonEntry>& buttons) {
    std::vector<RadioGroupRange> groups;
    if (buttons.empty()) {
        return groups;
    }
    // The first button opens a group whether or not its flag is set.
    RadioGroupRange open{buttons[0].id, buttons[0].id};
    for (size_t i = 1; i < buttons.size(); ++i) {
        if (buttons[i].beginsGroup) {
            // Ids 10, 11, 12, 13 with the flag on 12 give {10, 11} here and leave {12, 13} open
            // for the end.
            groups.push_back(open);
            open = {buttons[i].id, buttons[i].id};
        } else {
            open.lastId = buttons[i].id;
        }
    }
    if (open.lastId > open.firstId) {
        groups.push_back(open);
    }
    return groups;
}
