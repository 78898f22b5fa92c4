/*
 * Passes drawing on to the current frame; without one, nothing happens.
 */
#include "qarvo/core/qarvo_geometry.h"
#include "ui/images/image.h"

void DibImage::draw(QarvoDisplay* display, const QarvoPoint& point) {
    if (currentFrame())
        currentFrame()->draw(display, point);
}
