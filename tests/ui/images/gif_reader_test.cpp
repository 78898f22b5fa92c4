// The GIF reader on hand-made files: exact pixels and colour tables, or a clean null.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gif_bytes.h"
#include "ui/images/byte_stream.h"
#include "ui/images/gif_image_format.h"
#include "ui/images/image.h"

namespace {

// The four indexes 0 to 3 are just what a minimum code size of 2 can spell as literals, and the
// channels of an entry differ so that swapped ones would show.
const std::vector<Rgb> kFour = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {100, 110, 120}};
const std::vector<Rgb> kEight = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3},
                                 {4, 4, 4}, {5, 5, 5}, {6, 6, 6}, {7, 7, 7}};

// Runs one file through a new reader and takes ownership of the raw pointer it returns, so a
// refusal comes back as an empty pointer. Debug lines are dropped when no list is given; a list
// has to outlive the call, as the sink holds its address.
std::unique_ptr<Image> readGif(const Bytes& bytes, std::vector<std::string>* debug = nullptr) {
    GifImageFormat format(0);
    format.setDebugSink([debug](const std::string& line) {
        if (debug)
            debug->push_back(line);
    });
    MemoryByteStream stream(bytes.data(), bytes.size());
    return std::unique_ptr<Image>(format.read(stream));
}

// The picture's colour indexes, row by row from the top.
std::vector<std::vector<int>> pixelsOf(const Image& image) {
    const qDibBitmap* frame = image.currentFrame();
    std::vector<std::vector<int>> rows;
    for (int y = 0; y < frame->height(); ++y) {
        rows.emplace_back();
        for (int x = 0; x < frame->width(); ++x)
            rows.back().push_back(frame->pixel(x, y));
    }
    return rows;
}

// 2 x 2 picture 0 1 / 2 3 with a minimum code size of 2: clear, 0, 1, 2 at 3 bits; the table
// reaches 8 entries after the third literal, so 3 and the end code take 4 bits.
const std::vector<std::pair<int, int>> kTwoByTwoCodes = {{4, 3}, {0, 3}, {1, 3},
                                                         {2, 3}, {3, 4}, {5, 4}};

Bytes twoByTwo() {
    return GifBytes("GIF87a", kFour).image(2, 2, false).data(2, kTwoByTwoCodes).trailer().bytes();
}

// Traced by hand: 4 sets bit 2 and 1 sets bit 6, giving 0x44; the 2 that starts at bit 9 sets bit
// 10 and the 4-bit 3 sets bits 12 and 13, giving 0x34; the end code 5 gives 0x05.
TEST(GifCodePacking, PacksCodesLeastSignificantBitFirst) {
    EXPECT_EQ(GifBytes::packCodes(kTwoByTwoCodes), (Bytes{0x44, 0x34, 0x05}));
}

// One file and the outcome expected of it. An empty row list means a refusal, so the table has no
// way to expect an image without rows.
struct PictureCase {
    const char* name;
    Bytes file;
    std::vector<std::vector<int>> pixels;  // empty: no image
};

std::vector<PictureCase> pictureCases() {
    std::vector<PictureCase> cases;
    cases.push_back({"two by two with a global table", twoByTwo(), {{0, 1}, {2, 3}}});
    // A single literal after the clear adds no table entry, so the end code still takes 3 bits,
    // unlike in the 2 x 2 picture.
    cases.push_back({"one by one after a graphic control block",
                     GifBytes("GIF89a", kFour)
                         .extension(0xF9, {{0x01, 0x00, 0x00, 0x02}})
                         .image(1, 1, false)
                         .data(2, {{4, 3}, {3, 3}, {5, 3}})
                         .trailer()
                         .bytes(),
                     {{3}}});
    // 3 1 / 2 0: the first data byte holds the clear code and the literal 3 only.
    {
        GifBytes gif("GIF87a", kFour);
        gif.image(2, 2, false);
        // The length has to be taken before the data is appended: 3 more bytes are then the
        // minimum code size, the sub-block length and one data byte. Two bits of the next code are
        // in that byte too, but the code can't be completed, so the remaining pixels stay 0.
        const std::size_t dataStart = gif.bytes().size();
        gif.data(2, {{4, 3}, {3, 3}, {1, 3}, {2, 3}, {0, 4}, {5, 4}});
        cases.push_back(
            {"truncated after the first data byte", gif.cutAfter(dataStart + 3), {{3, 0}, {0, 0}}});
    }
    cases.push_back({"no colour table",
                     GifBytes("GIF87a", {}).image(2, 2, false).data(2, kTwoByTwoCodes).bytes(),
                     {}});
    // The codes are well formed for their size: with 1, clear is 2 and end is 3, at 2 bits. The
    // refusal has to come from the size itself. The case after this one does the same with 1024
    // and 1025 at 11 bits.
    cases.push_back(
        {"minimum code size 1",
         GifBytes("GIF87a", kFour).image(1, 1, false).data(1, {{2, 2}, {1, 2}, {3, 2}}).bytes(),
         {}});
    cases.push_back({"minimum code size 10",
                     GifBytes("GIF87a", kFour)
                         .image(1, 1, false)
                         .data(10, {{1024, 11}, {1, 11}, {1025, 11}})
                         .bytes(),
                     {}});
    // Lines arrive for rows 0, 4, 2, 6, 1, 3, 5, 7; each line holds its row's number. With a
    // minimum code size of 3 the width grows to 5 bits before the last literal.
    cases.push_back(
        {"interlaced one by eight",
         GifBytes("GIF89a", kEight)
             .image(1, 8, true)
             .data(3,
                   {{8, 4}, {0, 4}, {4, 4}, {2, 4}, {6, 4}, {1, 4}, {3, 4}, {5, 4}, {7, 5}, {9, 5}})
             .trailer()
             .bytes(),
         {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}}});
    // Both sub-blocks, of 2 and 5 bytes, have to be stepped over to reach the image. No trailer
    // follows, so the picture has to be complete at the end code.
    cases.push_back({"comment of several sub-blocks",
                     GifBytes("GIF89a", kFour)
                         .extension(0xFE, {{'h', 'i'}, {'t', 'h', 'e', 'r', 'e'}})
                         .image(2, 2, false)
                         .data(2, kTwoByTwoCodes)
                         .bytes(),
                     {{0, 1}, {2, 3}}});
    // The second sub-block holds 0x2C, the byte that introduces an image. A reader that searched
    // for it instead of skipping by sub-block length would start an image inside the extension.
    cases.push_back({"unknown extension label",
                     GifBytes("GIF89a", kFour)
                         .extension(0x42, {{1, 2, 3}, {0x2C, 0x2C}})
                         .image(2, 2, false)
                         .data(2, kTwoByTwoCodes)
                         .bytes(),
                     {{0, 1}, {2, 3}}});
    // A zero byte inside a sub-block is data; a zero in the length position ends the chain.
    // Stopping at the 0 that closes the first 12 bytes would leave the reader in the wrong place.
    cases.push_back(
        {"application extension",
         GifBytes("GIF89a", kFour)
             .extension(0xFF,
                        {{'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0}, {1, 0, 0}})
             .image(2, 2, false)
             .data(2, kTwoByTwoCodes)
             .bytes(),
         {{0, 1}, {2, 3}}});
    // Clear, 1, then 6 before the table has it (the string of 1 and its own first pixel), then 1.
    cases.push_back({"a code that is the next free entry",
                     GifBytes("GIF87a", kFour)
                         .image(4, 1, false)
                         .data(2, {{4, 3}, {1, 3}, {6, 3}, {1, 3}, {5, 4}})
                         .bytes(),
                     {{1, 1, 1, 1}}});
    // After the clear and the 2 the next free entry is 6, so 7 has no meaning yet. Decoding stops
    // there without failing: the 2 is kept and the later 1 is not drawn.
    cases.push_back({"a code above the next free entry ends the picture",
                     GifBytes("GIF87a", kFour)
                         .image(3, 1, false)
                         .data(2, {{4, 3}, {2, 3}, {7, 3}, {1, 3}, {5, 3}})
                         .bytes(),
                     {{2, 0, 0}}});
    // The second clear leaves no previous string to extend, so 6 can't be built as the next free
    // entry either. The 3 stays and the 1 is not drawn.
    cases.push_back({"a table code right after a clear ends the picture",
                     GifBytes("GIF87a", kFour)
                         .image(2, 1, false)
                         .data(2, {{4, 3}, {3, 3}, {4, 3}, {6, 3}, {1, 3}})
                         .bytes(),
                     {{3, 0}}});
    cases.push_back({"lines beyond the height are dropped",
                     GifBytes("GIF87a", kFour)
                         .image(1, 2, false)
                         .data(2, {{4, 3}, {1, 3}, {2, 3}, {3, 3}, {5, 4}})
                         .bytes(),
                     {{1}, {2}}});
    cases.push_back({"an incomplete last line keeps its pixels",
                     GifBytes("GIF87a", kFour)
                         .image(3, 2, false)
                         .data(2, {{4, 3}, {1, 3}, {2, 3}, {3, 3}, {1, 4}, {5, 4}})
                         .bytes(),
                     {{1, 2, 3}, {1, 0, 0}}});
    cases.push_back({"version 88a",
                     [] {
                         // Index 4 is the second version digit, so 87a becomes 88a and the rest of
                         // the file stays valid.
                         Bytes b = twoByTwo();
                         b[4] = '8';
                         return b;
                     }(),
                     {}});
    cases.push_back({"width 0",
                     GifBytes("GIF87a", kFour).image(0, 2, false).data(2, kTwoByTwoCodes).bytes(),
                     {}});
    cases.push_back({"height 0",
                     GifBytes("GIF87a", kFour).image(2, 0, false).data(2, kTwoByTwoCodes).bytes(),
                     {}});
    // 65535 x 65535 is 4,294,836,225 pixels, more than a signed 32-bit int holds, so a size
    // computed in one would be wrong.
    cases.push_back(
        {"a picture too large to hold",
         GifBytes("GIF87a", kFour).image(65535, 65535, false).data(2, kTwoByTwoCodes).bytes(),
         {}});
    cases.push_back({"no image block after the extensions",
                     GifBytes("GIF89a", kFour).extension(0xFE, {{'x'}}).trailer().bytes(),
                     {}});
    cases.push_back({"an extension cut short",
                     GifBytes("GIF89a", kFour).raw({0x21, 0xFE, 9, 'a', 'b'}).bytes(),
                     {}});
    // The signature and screen descriptor take 13 bytes; 5 of the 12 table bytes remain, so the
    // file ends within the second colour.
    cases.push_back({"a global table cut short", GifBytes("GIF87a", kFour).cutAfter(13 + 5), {}});
    cases.push_back(
        {"no minimum code size", GifBytes("GIF87a", kFour).image(2, 2, false).bytes(), {}});
    cases.push_back({"an empty file", Bytes{}, {}});
    return cases;
}

TEST(GifReader, DecodesEachFixtureToItsPixelsOrRefusesIt) {
    for (const PictureCase& c : pictureCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Image> image = readGif(c.file);
        if (c.pixels.empty()) {
            EXPECT_EQ(image, nullptr);
            continue;
        }
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->currentFrame(), nullptr);
        EXPECT_EQ(image->currentFrame()->bitsPerPixel(), 8);
        EXPECT_EQ(image->frameCount(), 1);
        EXPECT_EQ(pixelsOf(*image), c.pixels);
    }
}

TEST(GifReader, TakesTheGlobalTableIntoA256EntryTableWithTheRestBlack) {
    std::unique_ptr<Image> image = readGif(twoByTwo());
    ASSERT_NE(image, nullptr);
    const ColorTable* table = image->currentFrame()->colorTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count(), 256);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(table->entry(i), (ColorEntry{kFour[i].r, kFour[i].g, kFour[i].b, 0})) << i;
    for (int i = 4; i < 256; ++i)
        EXPECT_EQ(table->entry(i), ColorEntry{}) << i;
}

TEST(GifReader, PrefersTheLocalTableToTheGlobalOne) {
    std::vector<Rgb> local;
    for (int i = 0; i < 16; ++i)
        local.push_back({static_cast<std::uint8_t>(200 + i), 1, 2});
    std::unique_ptr<Image> image = readGif(GifBytes("GIF89a", kFour)
                                               .image(2, 2, false, local)
                                               .data(4, {{16, 5}, {15, 5}, {17, 5}})
                                               .bytes());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->currentFrame()->pixel(0, 0), 15);
    EXPECT_EQ(image->currentFrame()->colorTable()->entry(15), (ColorEntry{215, 1, 2, 0}));
    EXPECT_EQ(image->currentFrame()->colorTable()->entry(16), ColorEntry{});
}

// The lines come in file order: the block's title, then for each sub-block its length and its
// bytes in hexadecimal, with the index starting again at 0.
TEST(GifReader, PrintsEveryByteOfEveryCommentSubBlock) {
    std::vector<std::string> debug;
    readGif(GifBytes("GIF89a", kFour)
                .extension(0xFE, {{0x41}, {0x42, 0x43}})
                .image(2, 2, false)
                .data(2, kTwoByTwoCodes)
                .bytes(),
            &debug);
    EXPECT_EQ(debug, (std::vector<std::string>{"comment extension block", "length=1", "value[0]=41",
                                               "length=2", "value[0]=42", "value[1]=43"}));
}

// A table for size 2 begins with 6 codes taken: four literals, clear and end. The first literal
// adds nothing and literal k adds entry k + 4, so the 4091st fills 4095 and the 4092nd is decoded
// with no place left. The width must then stay at 12 bits.
TEST(GifReader, KeepsDecodingAfterTheTableIsFull) {
    // 4092 literals fill the table to 4096 entries (the width reaching 12 bits); the entry 4095
    // (two pixels) still decodes afterwards, read at 12 bits.
    std::vector<std::pair<int, int>> codes = literalRun(2, std::vector<int>(4092, 1));
    // The end code that closes the run is taken off so that 4095 can precede it, and is put back
    // at 12 bits. The width of 4094 is 4092 single pixels and the two of that entry.
    codes.pop_back();
    codes.emplace_back(4095, 12);
    codes.emplace_back(5, 12);
    std::unique_ptr<Image> image =
        readGif(GifBytes("GIF87a", kFour).image(4094, 1, false).data(2, codes).bytes());
    ASSERT_NE(image, nullptr);
    const qDibBitmap* frame = image->currentFrame();
    int ones = 0;
    for (int x = 0; x < frame->width(); ++x)
        ones += frame->pixel(x, 0);
    EXPECT_EQ(ones, 4094);
}

TEST(GifReader, RecognisesBothSignaturesByContent) {
    struct Case {
        const char* bytes;
        int recognised;
    } cases[] = {{"GIF87a", 1}, {"GIF89a", 1}, {"GIF88a", 0}, {"GIF8", 0}, {"BM....", 0}};
    GifImageFormat format(0);
    for (const Case& c : cases) {
        MemoryByteStream stream(c.bytes, std::string(c.bytes).size());
        EXPECT_EQ(format.canRead(stream, nullptr), c.recognised) << c.bytes;
        // A second stream over the same bytes keeps this answer independent of where the first
        // question left the position.
        MemoryByteStream named(c.bytes, std::string(c.bytes).size());
        EXPECT_EQ(format.canRead(named, "PIC.GIF"), c.recognised) << "the name does not decide";
    }
    EXPECT_STREQ(format.name(), "GIF format");
    EXPECT_STREQ(format.pattern(), "*.gif");
    EXPECT_EQ(format.canWrite(), 0);
}

}  // namespace
