/*
 * Keeps driver lines in a deque and finds them through a hash table keyed by start and member end.
 * The deque leaves earlier lines in place as it grows, so pointers handed out stay good until the
 * table is cleared. Slots hold index numbers, so growing the table moves slots and never lines.
 */
#include "generator/library/driver_lines.h"

namespace {

constexpr size_t kFirstSlotCount = 1024;

}  // namespace

void DriverLineTable::clear() {
    lines_.clear();
    copies_.clear();
    slots_.clear();
}

size_t DriverLineTable::slotOf(uint32_t start, uint32_t memberEnd) const {
    const size_t mask = slots_.size() - 1;
    size_t at = ((start * 0x9E3779B1u) ^ (memberEnd * 0x85EBCA77u)) & mask;
    while (slots_[at].line != 0 &&
           (slots_[at].start != start || slots_[at].memberEnd != memberEnd)) {
        at = (at + 1) & mask;
    }
    return at;
}

DriverLine* DriverLineTable::find(uint32_t start, uint32_t memberEnd) {
    // Without slots the mask would wrap around and the probe would read outside the vector.
    if (slots_.empty()) {
        return nullptr;
    }
    const Slot& slot = slots_[slotOf(start, memberEnd)];
    return slot.line == 0 ? nullptr : &lines_[slot.line - 1];
}

void DriverLineTable::grow() {
    std::vector<Slot> old(slots_.empty() ? kFirstSlotCount : slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.line != 0) {
            slots_[slotOf(slot.start, slot.memberEnd)] = slot;
        }
    }
}

DriverLine& DriverLineTable::keep(uint32_t start, uint32_t memberEnd, uint32_t next,
                                  std::string_view text) {
    // Checked before adding, so a free slot remains to end every probe. With 1024 slots the 512th
    // line still fits (512 * 2 = 1024); the 513th doubles the table.
    if ((lines_.size() + 1) * 2 > slots_.size()) {
        grow();
    }
    DriverLine& line = lines_.emplace_back();
    line.text = text;
    line.next = next;
    slots_[slotOf(start, memberEnd)] = Slot{start, memberEnd, static_cast<uint32_t>(lines_.size())};
    return line;
}

DriverLine& DriverLineTable::keepCopy(uint32_t start, uint32_t memberEnd, uint32_t next,
                                      std::string text) {
    return keep(start, memberEnd, next, copies_.emplace_back(std::move(text)));
}
