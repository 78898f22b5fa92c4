// An accelerator table in memory, free of Windows headers: key chords and the commands they
// stand for. A chord is a virtual key with an exact set of modifiers, or a character.
#pragma once

#include <vector>

#include "qarvo/core/qarvo_api.h"

class QARVO_API QarvoAccelTable {
public:
    // Flag bits as in the accelerator resources.
    enum {
        virtualKey = 0x01,
        shift = 0x04,
        control = 0x08,
        alt = 0x10,
    };
    struct Entry {
        unsigned flags;
        unsigned key;
        int command;
    };

    void clear() { entries_.clear(); }
    void add(unsigned flags, unsigned key, int command);
    int count() const { return static_cast<int>(entries_.size()); }
    const std::vector<Entry>& entries() const { return entries_; }

    // The command of a virtual key pressed with exactly these modifiers (shift | control | alt),
    // or -1. The first matching entry wins, as in the resource.
    int findKey(unsigned key, unsigned modifiers) const;
    // The command of a typed character (entries without virtualKey), or -1.
    int findCharacter(unsigned character, unsigned modifiers) const;

private:
    std::vector<Entry> entries_;
};
