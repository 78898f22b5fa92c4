// A rectangular clip region, in the client coordinates of the window it is used on.
#pragma once

#include "qarvo/draw/qarvo_gditool.h"

class QARVO_API QarvoRegion : public QarvoGdiTool {
public:
    QarvoRegion(int left, int top, int right, int bottom);

    int left() const { return left_; }
    int top() const { return top_; }
    int right() const { return right_; }
    int bottom() const { return bottom_; }

private:
    int left_, top_, right_, bottom_;
};
