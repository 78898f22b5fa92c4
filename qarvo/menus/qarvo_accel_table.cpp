/*
 * Searches a list of key chords in the order they were added and answers the first match's
 * command, or -1. Virtual keys and characters share the list, and the virtualKey flag keeps the
 * two searches apart.
 */
#include "qarvo/menus/qarvo_accel_table.h"

namespace {

const unsigned modifierMask =
    QarvoAccelTable::shift | QarvoAccelTable::control | QarvoAccelTable::alt;

}  // namespace

void QarvoAccelTable::add(unsigned flags, unsigned key, int command) {
    entries_.push_back(Entry{flags, key, command});
}

int QarvoAccelTable::findKey(unsigned key, unsigned modifiers) const {
    // Drops unrelated bits, since the comparison below is exact: a Ctrl+S entry does not match
    // Ctrl+Shift+S.
    modifiers &= modifierMask;
    for (const Entry& entry : entries_) {
        if ((entry.flags & virtualKey) && entry.key == key &&
            (entry.flags & modifierMask) == modifiers)
            return entry.command;
    }
    return -1;
}

int QarvoAccelTable::findCharacter(unsigned character, unsigned modifiers) const {
    // A character entry carries only the Alt bit as a modifier; shift is part of the character.
    bool altDown = (modifiers & alt) != 0;
    for (const Entry& entry : entries_) {
        if (!(entry.flags & virtualKey) && entry.key == character &&
            ((entry.flags & alt) != 0) == altDown)
            return entry.command;
    }
    return -1;
}
