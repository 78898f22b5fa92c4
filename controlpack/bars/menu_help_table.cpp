/*
 * Searches the entries in order and stops at the first null text, so anything behind it is not
 * found.
 */
#include "controlpack/bars/menu_help_table.h"

const char* MenuHelpTable::textFor(int id) const {
    if (!entries_)
        return nullptr;
    for (const MenuHelpEntry* e = entries_; e->text; ++e) {
        if (e->id == id)
            return e->text;
    }
    return nullptr;
}

int MenuHelpTable::isEmpty() const {
    return !entries_ || entries_[0].id == 0 ? 1 : 0;
}
