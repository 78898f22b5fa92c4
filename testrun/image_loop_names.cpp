/*
 * Derives the frame file names, the frame order and the timer period of an image loop from its
 * first image's name and its frame rate.
 */
#include "testrun/image_loop_names.h"

ImageLoopNames imageLoopNamesOf(std::string_view initialImage) {
    ImageLoopNames names;
    const size_t dot = initialImage.find('.');
    // Without a dot both parts stay empty and runs() is false.
    if (dot == std::string_view::npos) {
        return names;
    }
    names.prefix = std::string(initialImage.substr(0, dot));
    // Only one "1" goes: "walk11.bmp" gives "walk1", and "1.bmp" leaves no prefix, so it does not
    // run.
    if (!names.prefix.empty() && names.prefix.back() == '1') {
        names.prefix.pop_back();
    }
    names.suffix = std::string(initialImage.substr(dot));
    return names;
}

std::string imageLoopFrameFile(const ImageLoopNames& names, int frame) {
    return names.prefix + std::to_string(frame) + names.suffix;
}

int nextImageLoopFrame(int frame, int count) {
    const int next = frame + 1;
    return next > count ? 1 : next;
}

unsigned imageLoopPeriod(long fps) {
    if (fps <= 0) {
        return 100;
    }
    // Whole milliseconds: 30 fps gives 33, and 2000 fps gives 0, raised to 10.
    const unsigned period = unsigned(1000 / fps);
    return period < kShortestImageLoopPeriod ? kShortestImageLoopPeriod : period;
}
