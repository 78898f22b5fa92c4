// Test support for the value streams: write with a fresh writer, read with a fresh reader.
#pragma once

#include <sstream>
#include <string>

#include "foundation/yxstream.h"

template <class Writer, class Action>
std::string written(Action action) {
    std::ostringstream bytes;
    {
        Writer writer(bytes);
        action(writer);
    }
    return bytes.str();
}

inline std::string bytesOf(std::initializer_list<int> values) {
    std::string result;
    for (int v : values)
        result.push_back(char(v));
    return result;
}
