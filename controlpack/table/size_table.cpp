/*
 * Stores sizes by index in pages that set allocates on first use; get allocates nothing and
 * answers the caller's default where no page or size exists.
 */
#include "controlpack/table/size_table.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::uint32_t pageSize = 256;

struct SizePage {
    std::int16_t sizes[pageSize];
    // 0 is a size that get returns as it is, so an unset entry needs -1.
    SizePage() { std::fill(sizes, sizes + pageSize, std::int16_t{-1}); }
};

}  // namespace

SizeTable::~SizeTable() {
    for (std::uint32_t p = 0; p < pages_.count(); ++p)
        delete pages_.itemAt<SizePage>(p);
}

void SizeTable::set(std::uint32_t index, int size) {
    void*& entry = pages_.at(index / pageSize);
    if (!entry)
        entry = new (std::nothrow) SizePage;
    if (!entry)
        return;
    // Kept as the 16-bit value it is stored as, like the sizes a project file gives.
    static_cast<SizePage*>(entry)->sizes[index % pageSize] = static_cast<std::int16_t>(size);
    lastSized_ = std::max(lastSized_, index);
}

void SizeTable::setSpan(std::uint32_t from, std::uint32_t to, int size) {
    if (from > to)
        std::swap(from, to);
    // The end is tested inside the loop, as i <= to would never become false for to = 0xFFFFFFFF.
    for (std::uint32_t i = from;; ++i) {
        set(i, size);
        if (i == to)
            break;
    }
}

int SizeTable::get(std::uint32_t index, int defaultSize) const {
    // Checked first because itemAt would grow pages_ on a mere read.
    if (index / pageSize >= pages_.count())
        return defaultSize;
    const auto* page = pages_.itemAt<SizePage>(index / pageSize);
    if (!page)
        return defaultSize;
    // A size of 40000 was stored as -25536, so it reads as the default.
    const int size = page->sizes[index % pageSize];
    return size >= 0 ? size : defaultSize;
}
