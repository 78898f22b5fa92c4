// The help frame's history of visited pages, newest first, for its "Back" button.
#pragma once

#include <cstdint>
#include <vector>

class HelpHistory {
public:
    void clear() { pages_.clear(); }
    void push(uint32_t pageId) { pages_.push_back(pageId); }
    int depth() const { return int(pages_.size()); }
    // "Back" is offered while there is a page before the newest one.
    bool canGoBack() const { return pages_.size() > 1; }
    // Drops the newest page and answers the page to show, the newest that remains.
    uint32_t back();
    uint32_t newest() const { return pages_.empty() ? 0 : pages_.back(); }

private:
    std::vector<uint32_t> pages_;
};

struct HelpFramePlacement {
    int32_t left, top, width, height;
};

// The frame lies in the right half of the screen, about a sixteenth of its height from the top.
HelpFramePlacement helpFramePlacement(int32_t screenWidth, int32_t screenHeight);
