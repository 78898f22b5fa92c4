// One picture that shows every built image at twice its size with its kind and id below it
// ("b565" bitmap, "c617" cursor, "i558" icon), for reviewing the drawings.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/images/image_build.h"

namespace imagekit {

struct ContactSheet {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB row by row from the top
};

ContactSheet makeContactSheet(const std::vector<BuiltImage>& images);

}  // namespace imagekit
