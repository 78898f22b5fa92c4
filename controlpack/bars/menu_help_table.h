// The help texts of menu items and commands, by id: an array of {id, text} entries that the
// application keeps in static data, ended by the first entry with a null text. The table only
// points at the array; it never copies or frees it. A table whose first id is 0 is empty.
#pragma once

struct MenuHelpEntry {
    int id;
    const char* text;
};

class MenuHelpTable {
public:
    MenuHelpTable() = default;
    explicit MenuHelpTable(const MenuHelpEntry* entries) : entries_(entries) {}

    void set(const MenuHelpEntry* entries) { entries_ = entries; }
    const MenuHelpEntry* entries() const { return entries_; }
    // The first entry's text with that id; null when the end entry comes first.
    const char* textFor(int id) const;
    int isEmpty() const;

private:
    const MenuHelpEntry* entries_ = nullptr;
};
