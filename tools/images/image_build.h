// Checks parsed sources against the catalogue and makes the finished pictures.
#pragma once

#include <string>
#include <vector>

#include "tools/images/image_catalogue.h"
#include "tools/images/image_source.h"

namespace imagekit {

struct BuiltImage {
    const ImageEntry* entry = nullptr;
    Grid picture;  // every face side by side
    int hotX = 0, hotY = 0;
};

// The finished pictures, in catalogue order, when every source is sound. Every fault goes to
// `errors`; while `errors` holds any fault, the parser's included, nothing is answered. With
// `requireAll` an id of the catalogue that no source gives is a fault as well.
std::vector<BuiltImage> buildImages(const std::vector<SourceImage>& sources,
                                    const Catalogue& catalogue, bool requireAll,
                                    std::vector<std::string>& errors);

}  // namespace imagekit
