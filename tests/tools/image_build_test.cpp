// Sources checked against a catalogue: sound sources give their pictures, faulty ones are refused
// with a message naming the place, and nothing is built.
#include <gtest/gtest.h>

#include "tools/images/image_build.h"
#include "tools/images/image_palette.h"

namespace {

using namespace imagekit;

// Every build() call checks its sources against this small catalogue, so the sizes and messages
// expected by those tests come from here. Bitmap 10 and cursor 10 share a number on purpose: an
// entry is identified by kind and id together. The function returns a reference, and tests read
// built images through their entry pointer after build() has returned, so the catalogue has to be
// static.
const Catalogue& testCatalogue() {
    // The numbers after the kind are id, face width, face height and face count. The order matters
    // too: bitmaps come before the cursor, and the first test expects its pictures in that order
    // whatever the order in the source.
    static const Catalogue catalogue = {
        {ImageKind::Bitmap, 10, 4, 3, 1, FaceRule::Drawn, kDesigner, "plain picture"},
        {ImageKind::Bitmap, 11, 2, 2, 3, FaceRule::Drawn, kDesigner, "strip of three"},
        {ImageKind::Bitmap, 12, 4, 4, 6, FaceRule::ButtonFaces, kDesigner, "button strip"},
        {ImageKind::Cursor, 10, 4, 4, 1, FaceRule::Drawn, kBothPrograms, "cursor"},
        {ImageKind::Icon, 30, 2, 2, 1, FaceRule::Drawn, kDesigner, "icon"},
    };
    return catalogue;
}

const char* const kKey =
    "colour . silver\ncolour k black\ncolour w white\ncolour r red\ncolour _ transparent\n";

// Parses the named texts into one common list and then builds from that list, which is how an id
// repeated in two files can be noticed. Both stages append to the same errors. buildImages runs
// even when parsing has failed, so a test that expects an empty result covers faults of either
// stage. With requireAll false a test may supply a few of the catalogue's ids.
std::vector<BuiltImage> build(const std::vector<std::pair<std::string, std::string>>& files,
                              std::vector<std::string>& errors, bool requireAll = false) {
    std::vector<SourceImage> sources;
    for (const auto& [name, text] : files)
        parseImageSource(kKey + text, name, sources, errors);
    std::vector<BuiltImage> built = buildImages(sources, testCatalogue(), requireAll, errors);
    return built;
}

// Gives one text to search for a fragment of a message and to print on failure. The line end after
// each message keeps a fragment from matching across two of them.
std::string joined(const std::vector<std::string>& errors) {
    std::string all;
    for (const std::string& e : errors)
        all += e + "\n";
    return all;
}

TEST(ImageBuild, SoundSourcesGiveTheirPicturesInCatalogueOrder) {
    std::vector<std::string> errors;
    // The cursor stands first in the source but is expected last in the result. Bitmap 12 and icon
    // 30 have no source here, which is accepted because requireAll is left false.
    const auto built = build({{"a.txt",
                               "cursor 10 sizing\nhotspot 1 2\n|kkkk|\n|kw_k|\n|k__k|\n|kkkk|\n"
                               "bitmap 10\n|kkkk|\n|.rr.|\n|wwww|\n"
                               "bitmap 11\n|kk|\n|kk|\nface\n|rr|\n|rr|\nface\n|ww|\n|ww|\n"}},
                             errors);
    ASSERT_EQ(errors, std::vector<std::string>{});
    // An ASSERT, because the lines below index three elements.
    ASSERT_EQ(built.size(), 3u);
    EXPECT_EQ(built[0].entry->kind, ImageKind::Bitmap);
    EXPECT_EQ(built[0].entry->id, 10);
    EXPECT_EQ(built[0].picture.at(1, 1), kRed);
    // Face f of this strip starts at x = 2 * f. Column 2 is therefore the first column of the red
    // second face, and column 5 the last column of the white third face.
    EXPECT_EQ(built[1].picture.width, 6);  // three faces side by side
    EXPECT_EQ(built[1].picture.at(0, 0), kBlack);
    EXPECT_EQ(built[1].picture.at(2, 1), kRed);
    EXPECT_EQ(built[1].picture.at(5, 1), kWhite);
    EXPECT_EQ(built[2].entry->kind, ImageKind::Cursor);  // a bitmap and a cursor may share an id
    EXPECT_EQ(built[2].hotX, 1);
    EXPECT_EQ(built[2].hotY, 2);
    EXPECT_EQ(built[2].picture.at(2, 1), kTransparent);
}

// Entry 12 has the ButtonFaces rule, so its source may hold one face or all six. Both ways must
// end in a strip of 6 * 4 = 24 by 4 pixels.
TEST(ImageBuild, AButtonStripIsDerivedFromOneFaceOrGivenWhole) {
    std::vector<std::string> errors;
    const auto derived = build({{"b.txt", "bitmap 12\n|....|\n|.k..|\n|....|\n|....|\n"}}, errors);
    ASSERT_EQ(errors, std::vector<std::string>{});
    ASSERT_EQ(derived.size(), 1u);
    EXPECT_EQ(derived[0].picture.width, 24);
    EXPECT_EQ(derived[0].picture.height, 4);
    // The source has silver in this corner, so white can come only from the derivation.
    EXPECT_EQ(derived[0].picture.at(0, 0), kWhite);  // the raised rim of the derived up face

    // Six plain red faces make any derivation visible: a rim, a dither or a moved glyph would
    // bring in another colour and break the comparison with a solid red strip.
    std::string six = "bitmap 12\n";
    for (int face = 0; face < 6; ++face)
        six += "face\n|rrrr|\n|rrrr|\n|rrrr|\n|rrrr|\n";
    // The same errors vector can be used again, since the assertion above has shown it to be
    // empty.
    const auto given = build({{"b.txt", six}}, errors);
    ASSERT_EQ(errors, std::vector<std::string>{});
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].picture, Grid(24, 4, kRed));  // taken as drawn
}

// One faulty source: what names the case in a failure, text goes behind kKey, and message is a
// fragment that must occur somewhere in the errors.
struct BadSource {
    const char* what;
    const char* text;
    const char* message;
};

const BadSource kBadSources[] = {
    {"a face of the wrong size", "bitmap 10\n|kkk|\n|kkk|\n|kkk|\n",
     "t.txt:6: bitmap 10 face 1 is 3 x 3 pixels; the id declares 4 x 3"},
    {"a strip with too few faces", "bitmap 11\n|kk|\n|kk|\nface\n|kk|\n|kk|\n",
     "bitmap 11 needs 3 faces, the source gives 2"},
    {"a derived strip given two faces",
     "bitmap 12\n|....|\n|....|\n|....|\n|....|\nface\n|....|\n|....|\n|....|\n|....|\n",
     "bitmap 12 needs 1 or 6 faces, the source gives 2"},
    {"an unknown grid character", "bitmap 10\n|kkkk|\n|kzkk|\n|kkkk|\n",
     "t.txt:8: unknown colour 'z'"},
    {"an unknown colour name", "colour q mauve\nbitmap 10\n|kkkk|\n|kkkk|\n|kkkk|\n",
     "t.txt:6: unknown colour 'mauve'"},
    {"a cursor without hot spot", "cursor 10\n|kkkk|\n|kkkk|\n|kkkk|\n|kkkk|\n",
     "cursor 10 has no hot spot"},
    {"a hot spot outside the cursor", "cursor 10\nhotspot 4 0\n|kkkk|\n|kkkk|\n|kkkk|\n|kkkk|\n",
     "cursor 10 has its hot spot (4, 0) outside its 4 x 4 pixels"},
    {"a hot spot on a bitmap", "bitmap 10\nhotspot 0 0\n|kkkk|\n|kkkk|\n|kkkk|\n",
     "only cursors have one"},
    {"a transparent bitmap pixel", "bitmap 10\n|kkkk|\n|k_kk|\n|kkkk|\n",
     "bitmap 10 uses transparent"},
    {"a coloured cursor", "cursor 10\nhotspot 0 0\n|kkkk|\n|krkk|\n|kkkk|\n|kkkk|\n",
     "cursor 10 uses red; a cursor takes black, white, transparent and invert"},
    {"an invert pixel in an icon", "colour x invert\nicon 30\n|kk|\n|kx|\n", "icon 30 uses invert"},
    {"an id the programs do not have", "bitmap 99\n|kkkk|\n",
     "bitmap 99 is not one of the programs' images"},
    {"one id given twice", "bitmap 10\n|kkkk|\n|kkkk|\n|kkkk|\nbitmap 10\n|kkkk|\n|kkkk|\n|kkkk|\n",
     "t.txt:10: bitmap 10 is given a second time; first at t.txt:6"},
    {"rows of different widths", "bitmap 10\n|kkkk|\n|kkk|\n|kkkk|\n",
     "t.txt:8: a row of 3 pixels under rows of 4"},
    {"a row without its closing bar", "bitmap 10\n|kkkk\n", "a pixel row must end with '|'"},
    {"a row before any image", "|kkkk|\n", "a pixel row before any image"},
    {"an id that is not a number", "bitmap ten\n", "'ten' is not a resource id"},
    {"an unknown line", "bitmaps 10\n", "unknown line 'bitmaps 10'"},
};

TEST(ImageBuild, FaultySourcesAreRefusedWithTheirPlaceAndNothingIsBuilt) {
    // The checks in the loop are EXPECTs, so one failing case does not hide the cases after it.
    // The errors start empty each time; otherwise a message left from an earlier case could
    // satisfy a later one.
    for (const BadSource& bad : kBadSources) {
        std::vector<std::string> errors;
        const auto built = build({{"t.txt", bad.text}}, errors);
        EXPECT_TRUE(built.empty()) << bad.what;
        EXPECT_NE(joined(errors).find(bad.message), std::string::npos)
            << bad.what << ": wanted \"" << bad.message << "\", got:\n"
            << joined(errors);
    }
}

TEST(ImageBuild, AnIdGivenInTwoFilesNamesBothPlaces) {
    std::vector<std::string> errors;
    const char* icon = "icon 30\n|k_|\n|_k|\n";
    EXPECT_TRUE(build({{"first.txt", icon}, {"second.txt", icon}}, errors).empty());
    // One repeated id must give one message, not one for each place, and here the whole message is
    // compared.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "second.txt:6: icon 30 is given a second time; first at first.txt:6");
}

// The single source is sound, yet nothing may be built while other ids lack one. The last check
// makes sure that the icon which was given is not reported as well.
TEST(ImageBuild, EveryCatalogueIdNeedsASourceWhenAllAreRequired) {
    std::vector<std::string> errors;
    EXPECT_TRUE(build({{"t.txt", "icon 30\n|k_|\n|_k|\n"}}, errors, true).empty());
    EXPECT_NE(joined(errors).find("no source gives bitmap 11 (strip of three)"), std::string::npos);
    EXPECT_NE(joined(errors).find("no source gives cursor 10 (cursor)"), std::string::npos);
    EXPECT_EQ(joined(errors).find("icon 30"), std::string::npos);
}

// Checks the programs' own catalogue instead of the small one above: samples of declared sizes
// first, then uniqueness and totals over all entries.
TEST(ImageCatalogue, EveryProgramImageHasOneEntryOfItsDeclaredSize) {
    const Catalogue& catalogue = imageCatalogue();
    // Id 655 appears twice, as a 64 x 48 bitmap and a 32 x 32 cursor, so a lookup that ignored the
    // kind would fail on one of them.
    struct {
        ImageKind kind;
        int id, width, height, faces;
    } cases[] = {
        {ImageKind::Bitmap, 561, 24, 16, 12}, {ImageKind::Bitmap, 565, 24, 24, 6},
        {ImageKind::Bitmap, 607, 24, 24, 6},  {ImageKind::Bitmap, 584, 18, 18, 15},
        {ImageKind::Bitmap, 587, 28, 28, 1},  {ImageKind::Bitmap, 606, 16, 16, 1},
        {ImageKind::Bitmap, 655, 64, 48, 1},  {ImageKind::Bitmap, 660, 100, 80, 1},
        {ImageKind::Cursor, 655, 32, 32, 1},  {ImageKind::Cursor, 30001, 32, 32, 1},
        {ImageKind::Icon, 598, 32, 32, 1},    {ImageKind::Bitmap, 700, 16, 15, 2},
    };
    for (const auto& c : cases) {
        const ImageEntry* entry = findImage(catalogue, c.kind, c.id);
        // Stops the test when an entry is missing, because the next lines read through the
        // pointer.
        ASSERT_NE(entry, nullptr) << c.id;
        EXPECT_EQ(entry->faceWidth, c.width) << c.id;
        EXPECT_EQ(entry->faceHeight, c.height) << c.id;
        EXPECT_EQ(entry->faceCount, c.faces) << c.id;
    }
    int bitmaps = 0, cursors = 0, icons = 0;
    // The three counters are all int variables, so the conditional yields the chosen variable
    // itself and ++ changes it in place.
    for (const ImageEntry& entry : catalogue) {
        (entry.kind == ImageKind::Bitmap   ? bitmaps
         : entry.kind == ImageKind::Cursor ? cursors
                                           : icons)++;
        // Comparing addresses finds duplicates: if two entries had the same kind and id, the
        // lookup could return just one of them, and the other would fail here.
        EXPECT_EQ(findImage(catalogue, entry.kind, entry.id), &entry)
            << entry.id << " listed twice";
    }
    // These totals must be changed together with the catalogue when an image is added or removed.
    EXPECT_EQ(bitmaps, 58);
    EXPECT_EQ(cursors, 33);
    EXPECT_EQ(icons, 2);
    // An id absent from the catalogue gives null, even with ids close by such as 584 and 587.
    EXPECT_EQ(findImage(catalogue, ImageKind::Bitmap, 586), nullptr);
}

}  // namespace
