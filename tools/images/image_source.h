// Reads the text sources of the images. A source file holds any number of images:
//
//   # a comment
//   colour . silver            maps a grid character to a named colour for the rest of the file
//   bitmap 566 static text     starts an image: kind, resource id, free words
//   hotspot 3 3                a cursor's hot spot
//   |....kk....|               one row of pixels between bars
//   face                       starts the next face of a strip
#pragma once

#include <string>
#include <vector>

#include "tools/images/image_catalogue.h"
#include "tools/images/image_grid.h"

namespace imagekit {

struct SourceImage {
    ImageKind kind = ImageKind::Bitmap;
    int id = 0;
    std::string place;  // "file:line" of the image's first line
    bool hasHotSpot = false;
    int hotX = 0, hotY = 0;
    std::vector<Grid> faces;
};

// Appends the images of one source file to `images` and every fault, as "file:line: text", to
// `errors`. An image with a faulty line is still appended so that later checks can name it.
void parseImageSource(const std::string& text, const std::string& fileName,
                      std::vector<SourceImage>& images, std::vector<std::string>& errors);

}  // namespace imagekit
