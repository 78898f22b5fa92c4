// The file names and timing of an image loop: "walk1.bmp" with 4 images shows walk1.bmp ..
// walk4.bmp in turn.
#pragma once

#include <string>
#include <string_view>

struct ImageLoopNames {
    std::string prefix;  // before the first ".", less a last "1"
    std::string suffix;  // from the first "." on

    bool runs() const { return !prefix.empty(); }
};

ImageLoopNames imageLoopNamesOf(std::string_view initialImage);

// The file of frame `frame`: prefix, number, suffix.
std::string imageLoopFrameFile(const ImageLoopNames& names, int frame);

// The frame after `frame` (0 before the first tick) in a loop of `count` images.
int nextImageLoopFrame(int frame, int count);

// Shortest timer period: a higher frame rate cannot be shown and a period of 0 would flood the
// message queue.
constexpr unsigned kShortestImageLoopPeriod = 10;

// Milliseconds between frames: 1000 / fps, 100 when fps is not positive.
unsigned imageLoopPeriod(long fps);
