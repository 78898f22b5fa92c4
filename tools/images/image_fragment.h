// The resource script fragments that name the built image files, one per group of programs.
#pragma once

#include <string>
#include <vector>

#include "tools/images/image_build.h"

namespace imagekit {

struct FragmentFile {
    const char* fileName;  // "images_designer.rc", "images_shared.rc"
    int programs;          // the images whose programs are exactly these
};

// The fragments the build writes: the designer's own images, and those both programs carry.
const std::vector<FragmentFile>& imageFragments();

// The fragment's text: one "<id> BITMAP|CURSOR|ICON "<file>"" line per image of its group.
std::string fragmentText(const FragmentFile& fragment, const std::vector<BuiltImage>& images);

}  // namespace imagekit
