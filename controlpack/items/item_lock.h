// Locks a display for one scope (nested locks are the display's own); nothing without a display.
#pragma once

#include "qarvo/draw/qarvo_display.h"

class ItemLock {
public:
    explicit ItemLock(QarvoDisplay* display) : display_(display) {
        if (display_)
            display_->lock();
    }
    ~ItemLock() {
        if (display_)
            display_->unlock();
    }
    ItemLock(const ItemLock&) = delete;
    ItemLock& operator=(const ItemLock&) = delete;

private:
    QarvoDisplay* display_;
};
