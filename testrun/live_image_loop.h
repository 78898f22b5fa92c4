// An image loop of a live window: shows the numbered picture files of a sequence in turn, one on
// each tick of its own timer, and stops for good at the first file that is missing.
#pragma once

#include "testrun/image_loop_names.h"
#include "ui/widgets/picture_control.h"

class QarvoTimer;

class LiveImageLoop : public PictureControl {
public:
    LiveImageLoop(QarvoWindow* parent, QarvoSizer* placement, const char* initialImage,
                  int imageCount, long fps);
    ~LiveImageLoop() override;
    int nextFrame(QarvoEvent& event);

    bool running() const { return timer_ != nullptr; }

private:
    ImageLoopNames names_;
    int imageCount_;
    int frame_ = 0;  // each loop counts its own frames
    QarvoTimer* timer_ = nullptr;
};
