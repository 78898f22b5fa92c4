// A program's resource script linked into this test: every image of the program loads by its id
// with the size, colour depth, pixels and hot spot its source gives, and the images of the other
// program are absent. The sources are read again with the image builder's own reader.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/images/image_build.h"

namespace {

using namespace imagekit;

#if defined(VELSANT_PROGRAM_velsant)
// A bit tested against each entry's programs mask, so one image can belong to both programs.
constexpr int kProgram = kDesigner;
#else
constexpr int kProgram = kTestRun;
#endif

// The images as the build makes them from the sources; an unreadable source fails the test.
const std::vector<BuiltImage>& expectedImages() {
    // Built on the first call and kept for the whole run, so the tests share one list. Read or
    // build errors are therefore reported in whichever test calls first.
    static const std::vector<BuiltImage> images = [] {
        std::vector<SourceImage> sources;
        std::vector<std::string> errors;
        std::stringstream paths(VELSANT_IMAGE_SOURCES);
        std::string path;
        // The build passes the source paths as one string separated by "|".
        while (std::getline(paths, path, '|')) {
            // Binary mode hands the line ends to the parser unchanged.
            std::ifstream in(path, std::ios::binary);
            EXPECT_TRUE(in.good()) << path;
            std::ostringstream text;
            text << in.rdbuf();
            // Sources and errors pile up over all the files; buildImages then gets them in one go.
            parseImageSource(text.str(), path, sources, errors);
        }
        std::vector<BuiltImage> built = buildImages(sources, imageCatalogue(), true, errors);
        for (const std::string& error : errors)
            ADD_FAILURE() << error;
        return built;
    }();
    return images;
}

HINSTANCE self() {
    // A null name gives the module of the running executable, into which the resources are linked.
    return GetModuleHandleA(nullptr);
}

LPCSTR groupType(ImageKind kind) {
    return kind == ImageKind::Cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON;
}

// The bit count of the first image of a cursor or icon group, from its own bitmap header.
int groupImageBits(const BuiltImage& image) {
    HRSRC group =
        FindResourceA(self(), MAKEINTRESOURCEA(image.entry->id), groupType(image.entry->kind));
    // The negative results -1, -2 and -3 tell which step failed. None can equal the 1 or 4 bits
    // the callers expect, so each fails the check with its own number.
    if (!group)
        return -1;
    const BYTE* directory = static_cast<const BYTE*>(LockResource(LoadResource(self(), group)));
    // The group directory opens with three words: reserved, type and count, so the count is at
    // byte 4.
    const WORD count = *reinterpret_cast<const WORD*>(directory + 4);
    if (count != 1)
        return -2;
    // Entries follow the 6-byte header, and the image id is the last word of an entry, 12 bytes
    // in; for the first entry that is byte 18.
    const WORD imageId = *reinterpret_cast<const WORD*>(directory + 6 + 12);
    const bool cursor = image.entry->kind == ImageKind::Cursor;
    HRSRC one = FindResourceA(self(), MAKEINTRESOURCEA(imageId), cursor ? RT_CURSOR : RT_ICON);
    if (!one)
        return -3;
    const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(self(), one)));
    // A cursor image starts with its hot spot, two words, before the bitmap header.
    const BITMAPINFOHEADER* header =
        reinterpret_cast<const BITMAPINFOHEADER*>(data + (cursor ? 4 : 0));
    // Read from the stored resource because a loaded handle may have been converted to the
    // display's depth.
    return header->biBitCount;
}

std::string name(const BuiltImage& image) {
    return std::string(kindName(image.entry->kind)) + " " + std::to_string(image.entry->id);
}

void checkBitmap(const BuiltImage& image) {
    // LR_CREATEDIBSECTION keeps the stored 4-bit pixels. Without it the bitmap would be converted
    // for the display and the palette indices would be lost.
    HANDLE handle = LoadImageA(self(), MAKEINTRESOURCEA(image.entry->id), IMAGE_BITMAP, 0, 0,
                               LR_CREATEDIBSECTION);
    ASSERT_NE(handle, nullptr) << name(image);
    DIBSECTION dib = {};
    // GetObject fills a whole DIBSECTION only for a DIB section; for another bitmap it returns the
    // smaller size of a BITMAP.
    ASSERT_EQ(GetObjectA(handle, sizeof dib, &dib), int(sizeof dib)) << name(image);
    // The faces lie side by side in one strip, so only the width grows with their number.
    EXPECT_EQ(dib.dsBm.bmWidth, image.entry->faceWidth * image.entry->faceCount) << name(image);
    EXPECT_EQ(dib.dsBm.bmHeight, image.entry->faceHeight) << name(image);
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 4) << name(image);
    // Every pixel keeps its palette index; rows lie bottom-up.
    const BYTE* bits = static_cast<const BYTE*>(dib.dsBm.bmBits);
    // Mismatches are counted, so a bad picture gives one failure instead of one per pixel.
    int wrong = 0;
    for (int y = 0; y < image.picture.height; ++y) {
        for (int x = 0; x < image.picture.width; ++x) {
            // Row y of the picture is row height - 1 - y in memory, and a byte holds two pixels.
            // The left one is the high half: a byte of 0x3A gives 3 for even x and 10 for odd x.
            const BYTE byte = bits[(image.picture.height - 1 - y) * dib.dsBm.bmWidthBytes + x / 2];
            const int index = x % 2 ? byte & 15 : byte >> 4;
            wrong += index != image.picture.at(x, y);
        }
    }
    EXPECT_EQ(wrong, 0) << name(image);
    DeleteObject(handle);
}

void checkCursorOrIcon(const BuiltImage& image) {
    const bool cursor = image.entry->kind == ImageKind::Cursor;
    HANDLE handle = LoadImageA(self(), MAKEINTRESOURCEA(image.entry->id),
                               cursor ? IMAGE_CURSOR : IMAGE_ICON, 0, 0, 0);
    ASSERT_NE(handle, nullptr) << name(image);
    ICONINFO info = {};
    // GetIconInfo makes new bitmaps for the mask and the colours, which the caller must delete. It
    // takes cursors too, as HCURSOR and HICON are the same type.
    ASSERT_TRUE(GetIconInfo(static_cast<HICON>(handle), &info)) << name(image);
    EXPECT_EQ(info.fIcon, cursor ? FALSE : TRUE) << name(image);
    BITMAP mask = {};
    ASSERT_NE(GetObjectA(info.hbmMask, sizeof mask, &mask), 0) << name(image);
    // Only the width is compared: a monochrome cursor's mask bitmap stacks two masks and is twice
    // as high as the image.
    EXPECT_EQ(mask.bmWidth, image.entry->faceWidth) << name(image);
    EXPECT_EQ(mask.bmBitsPixel, 1) << name(image);
    if (cursor) {
        EXPECT_EQ(int(info.xHotspot), image.hotX) << name(image);
        EXPECT_EQ(int(info.yHotspot), image.hotY) << name(image);
        EXPECT_EQ(groupImageBits(image), 1) << name(image);
    } else {
        BITMAP colour = {};
        ASSERT_NE(GetObjectA(info.hbmColor, sizeof colour, &colour), 0) << name(image);
        EXPECT_EQ(colour.bmWidth, image.entry->faceWidth) << name(image);
        EXPECT_EQ(colour.bmHeight, image.entry->faceHeight) << name(image);
        EXPECT_EQ(groupImageBits(image), 4) << name(image);
    }
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    // Null for a monochrome cursor, whose picture lies wholly in the mask.
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    // The image was loaded without LR_SHARED, so it belongs to this function and must be
    // destroyed.
    if (cursor)
        DestroyCursor(static_cast<HCURSOR>(handle));
    else
        DestroyIcon(static_cast<HICON>(handle));
}

LPCSTR resourceType(ImageKind kind) {
    // Bitmaps are stored directly under their id, while for cursors and icons the id names the
    // group.
    return kind == ImageKind::Bitmap ? RT_BITMAP : groupType(kind);
}

TEST(ProgramImages, EveryImageOfTheProgramLoadsWithItsSizeDepthAndHotSpot) {
    int carried = 0;
    for (const BuiltImage& image : expectedImages()) {
        if (!(image.entry->programs & kProgram))
            continue;
        ++carried;
        if (image.entry->kind == ImageKind::Bitmap) {
            checkBitmap(image);
        } else {
            checkCursorOrIcon(image);
        }
    }
    // A fixed count, so that a catalogue that lost entries or a wrong program mask cannot pass by
    // checking fewer images.
    EXPECT_EQ(carried, kProgram == kDesigner ? 92 : 3);
}

TEST(ProgramImages, TheOtherProgramsImagesAreAbsent) {
    for (const BuiltImage& image : expectedImages()) {
        if (image.entry->programs & kProgram)
            continue;
        // Ids are looked up per resource type, so the same number used for another kind does not
        // count as present.
        EXPECT_EQ(FindResourceA(self(), MAKEINTRESOURCEA(image.entry->id),
                                resourceType(image.entry->kind)),
                  nullptr)
            << name(image);
    }
}

TEST(ProgramImages, ThePaletteAndTableImagesHaveTheSizesTheirUsersCutThemBy) {
    // Spot checks by literal id, apart from the catalogue: strips cut into faces by their users.
    struct {
        int id;
        LONG width, height;
    } bitmaps[] = {{561, 288, 16}, {565, 144, 24}, {584, 270, 18},
                   {607, 144, 24}, {657, 100, 80}, {661, 84, 10}};
    for (const auto& b : bitmaps) {
        HANDLE handle =
            LoadImageA(self(), MAKEINTRESOURCEA(b.id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        // In the test-run program these strips must not load at all, so a null handle is the
        // expected result and there is no size to check.
        if (kProgram != kDesigner) {
            EXPECT_EQ(handle, nullptr) << b.id;
            continue;
        }
        ASSERT_NE(handle, nullptr) << b.id;
        BITMAP bitmap = {};
        GetObjectA(handle, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, b.width) << b.id;
        EXPECT_EQ(bitmap.bmHeight, b.height) << b.id;
        DeleteObject(handle);
    }
    // Checked in both programs, unlike the bitmaps above. LoadCursor returns shared cursors, which
    // must not be destroyed.
    for (int id : {1234, 30000, 30001}) {
        HCURSOR cursor = LoadCursorA(self(), MAKEINTRESOURCEA(id));
        EXPECT_NE(cursor, nullptr) << id;
    }
}

}  // namespace
