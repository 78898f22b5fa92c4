// The six faces of a button strip differ where their states differ.
#include <gtest/gtest.h>

#include "tools/images/button_faces.h"
#include "tools/images/image_palette.h"

namespace {

using namespace imagekit;

// A yellow square with a black stroke on the silver button face.
Grid drawnGlyph() {
    Grid g(12, 12, kSilver);
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            g.set(x, y, kYellow);
    for (int x = 3; x < 9; ++x)
        g.set(x, 3, kBlack);
    return g;
}

TEST(ButtonFaces, BorderlessFacesAreSixDifferentPictures) {
    const std::vector<Grid> faces = deriveButtonFaces(drawnGlyph());
    ASSERT_EQ(faces.size(), size_t(kButtonFaceCount));
    for (int a = 0; a < kButtonFaceCount; ++a)
        for (int b = a + 1; b < kButtonFaceCount; ++b)
            EXPECT_NE(faces[a], faces[b]) << a << " and " << b;
}

TEST(ButtonFaces, BorderlessFacesShowTheirStateInBevelGlyphAndBackground) {
    const std::vector<Grid> f = deriveButtonFaces(drawnGlyph());
    // Raised: light top-left rim, black bottom-right rim.
    EXPECT_EQ(f[kFaceUp].at(0, 0), kWhite);
    EXPECT_EQ(f[kFaceUp].at(11, 11), kBlack);
    // Pressed and down: the shadow moves to the top-left.
    EXPECT_EQ(f[kFacePressedFromUp].at(0, 5), kBlack);
    EXPECT_EQ(f[kFaceDown].at(0, 5), kGray);
    EXPECT_EQ(f[kFaceDown].at(11, 5), kWhite);
    // The glyph moves one pixel right and down while pressed or down.
    EXPECT_EQ(f[kFaceUp].at(4, 4), kYellow);
    EXPECT_EQ(f[kFacePressedFromUp].at(4, 4), kBlack);  // the stroke above moved onto it
    EXPECT_EQ(f[kFacePressedFromUp].at(8, 8), kYellow);
    EXPECT_EQ(f[kFaceDown].at(8, 8), kYellow);
    // Latched faces lie on a dither of white and silver; a plain press does not.
    EXPECT_EQ(f[kFaceDown].at(2, 2), kWhite);
    EXPECT_EQ(f[kFaceDown].at(3, 2), kSilver);
    EXPECT_EQ(f[kFacePressedFromDown].at(2, 2), kWhite);
    EXPECT_EQ(f[kFacePressedFromUp].at(2, 2), kSilver);
    // Disabled: the dark stroke turns grey with a white shadow, the light fill fades away.
    EXPECT_EQ(f[kFaceUpDisabled].at(4, 3), kGray);
    EXPECT_EQ(f[kFaceUpDisabled].at(5, 4), kWhite);
    EXPECT_EQ(f[kFaceUpDisabled].at(6, 6), kSilver);
    EXPECT_EQ(f[kFaceDownDisabled].at(5, 4), kGray);
}

TEST(ButtonFaces, BorderedFacesChangeOnlyTheGlyphsColours) {
    const std::vector<Grid> f = derivePlainButtonFaces(drawnGlyph());
    ASSERT_EQ(f.size(), size_t(kButtonFaceCount));
    EXPECT_NE(f[kFaceUp], f[kFaceUpDisabled]);
    EXPECT_NE(f[kFaceUp], f[kFaceDown]);
    EXPECT_NE(f[kFaceDown], f[kFaceDownDisabled]);
    EXPECT_NE(f[kFacePressedFromUp], f[kFacePressedFromDown]);
    // Such a button draws its own bevel and moves the image while pressed.
    EXPECT_EQ(f[kFacePressedFromUp], f[kFaceUp]);
    EXPECT_EQ(f[kFaceUp], drawnGlyph());
}

}  // namespace
