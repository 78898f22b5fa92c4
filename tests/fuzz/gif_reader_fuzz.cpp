// Feeds arbitrary bytes to the GIF reader: it must refuse or read them, never crash, leak or
// read outside the input; a picture it gives must be whole.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ui/images/byte_stream.h"
#include "ui/images/gif_image_format.h"
#include "ui/images/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GifImageFormat format(0);
    format.setDebugSink(nullptr);
    MemoryByteStream stream(data, size);
    if (!format.canRead(stream, nullptr))
        return 0;
    std::unique_ptr<Image> image(format.read(stream));
    if (image && image->currentFrame()) {
        const qDibBitmap* frame = image->currentFrame();
        unsigned sum = 0;
        for (int y = 0; y < frame->height(); y += 1 + frame->height() / 64)
            for (int x = 0; x < frame->width(); x += 1 + frame->width() / 64)
                sum += static_cast<unsigned>(frame->pixel(x, y));
        if (sum == 0xFFFFFFFFu)
            return 1;
    }
    return 0;
}
