// Command ids of live controls and the radio groups they form.
#pragma once

#include <string_view>
#include <vector>

// Controls without an id of their own are numbered from here by their index in their container.
constexpr int kFirstControlId = 3000;

// The id of the control at `index` of its container: "IDOK" 1, "IDCANCEL" 2, "IDYES" 6,
// "IDNO" 7 in any case, a text with a positive leading number that number, else 3000 + index.
int controlCommandId(std::string_view idText, int index);

// One radio button in container order: its id and whether it begins a group of its own
// ("WS_GROUP" in its Style text or "BeginGroup" "Y").
struct RadioButtonEntry {
    int id;
    bool beginsGroup;
};

struct RadioGroupRange {
    int firstId;
    int lastId;
    bool operator==(const RadioGroupRange& other) const {
        return firstId == other.firstId && lastId == other.lastId;
    }
};

// The groups the buttons form, in order. A group closed by the start of the next one is made
// whatever its size; the last group only when it holds more than one id.
std::vector<RadioGroupRange> radioGroupsOf(const std::vector<RadioButtonEntry>& buttons);
