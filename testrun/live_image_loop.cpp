/*
 * Plays a numbered picture sequence on a timer. The constructor creates the timer only when
 * names_.runs() holds; each tick then advances the frame, checks that its file exists and loads
 * it.
 */
#include "testrun/live_image_loop.h"

#include <windows.h>

#include "qarvo/core/qarvo_timer.h"

LiveImageLoop::LiveImageLoop(QarvoWindow* parent, QarvoSizer* placement, const char* initialImage,
                             int imageCount, long fps)
    : PictureControl(parent, placement),
      names_(imageLoopNamesOf(initialImage)),
      imageCount_(imageCount) {
    if (names_.runs()) {
        timer_ = new QarvoTimer(imageLoopPeriod(fps), this, &LiveImageLoop::nextFrame);
    }
}

LiveImageLoop::~LiveImageLoop() {
    delete timer_;
}

int LiveImageLoop::nextFrame(QarvoEvent&) {
    frame_ = nextImageLoopFrame(frame_, imageCount_);
    const std::string file = imageLoopFrameFile(names_, frame_);
    if (GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES) {
        // The loop keeps its last picture.
        delete timer_;
        // Null makes running() report false and turns the destructor's later delete into a no-op.
        timer_ = nullptr;
        return 0;
    }
    loadPicture(file.c_str(), 0, 0);
    return 0;
}
