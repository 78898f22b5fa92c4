// The text form of the image sources.
#include <gtest/gtest.h>

#include "tools/images/image_palette.h"
#include "tools/images/image_source.h"

namespace {

using namespace imagekit;

// One text covers the lenient parts of the format: a CR LF line end, blanks round a line, an empty
// line and words after the id. The # sign opens a comment at the start of a line, yet it can be a
// colour key and a pixel, since those lines begin with "colour" or a bar.
TEST(ImageSource, ReadsImagesFacesHotSpotsAndColourKeys) {
    std::vector<SourceImage> images;
    std::vector<std::string> errors;
    parseImageSource(
        "# two images\r\n"
        "colour . silver\n"
        "colour # navy\n"
        "  colour _ transparent  \n"
        "\n"
        "cursor 30000 column sizing\n"
        "hotspot 1 0\n"
        "|#_|\n"
        "bitmap 561 faces\n"
        "face\n"
        "|..|\n"
        "face\n"
        "|##|\n",
        "s.txt", images, errors);
    ASSERT_EQ(errors, std::vector<std::string>{});
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].kind, ImageKind::Cursor);
    EXPECT_EQ(images[0].id, 30000);
    EXPECT_EQ(images[0].place, "s.txt:6");
    EXPECT_TRUE(images[0].hasHotSpot);
    EXPECT_EQ(images[0].hotX, 1);
    ASSERT_EQ(images[0].faces.size(), 1u);
    EXPECT_EQ(images[0].faces[0].width, 2);
    EXPECT_EQ(images[0].faces[0].at(0, 0), kNavy);
    EXPECT_EQ(images[0].faces[0].at(1, 0), kTransparent);
    EXPECT_EQ(images[1].kind, ImageKind::Bitmap);
    ASSERT_EQ(images[1].faces.size(), 2u);  // a leading "face" opens no empty face
    EXPECT_EQ(images[1].faces[1].at(1, 0), kNavy);
}

// Two calls append to the same vectors, but the key k of a.txt must not carry over to b.txt. The
// image with the unknown pixel is still added, so a caller has to look at errors rather than at
// the number of images.
TEST(ImageSource, ColourKeysBelongToTheirFile) {
    std::vector<SourceImage> images;
    std::vector<std::string> errors;
    parseImageSource("colour k black\nbitmap 1\n|k|\n", "a.txt", images, errors);
    parseImageSource("bitmap 2\n|k|\n", "b.txt", images, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "b.txt:2: unknown colour 'k'");
    EXPECT_EQ(images.size(), 2u);
}

// A colour's number is its index in the palette. Names are matched with their case, and an unknown
// name gives -1.
TEST(ImageSource, ColourNamesCoverThePaletteAndTheMasks) {
    for (int i = 0; i < kPaletteSize; ++i)
        EXPECT_EQ(colourByName(paletteColours()[i].name), i);
    EXPECT_EQ(colourByName("transparent"), kTransparent);
    EXPECT_EQ(colourByName("invert"), kInvert);
    EXPECT_EQ(colourByName("Black"), -1);
}

}  // namespace
