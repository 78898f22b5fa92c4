// Without a display the native build draws nothing.
#include "ui/images/image.h"

void DibImage::draw(QarvoDisplay*, const QarvoPoint&) {}
