// The image-format registry: reading files through it, the two opening messages, format ids.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "gif_bytes.h"
#include "ui/images/byte_stream.h"
#include "ui/images/image.h"
#include "ui/images/image_file_report.h"
#include "ui/images/image_format_registry.h"
#include "ui/messages/message_box_recorder.h"

namespace {

const std::vector<Rgb> kTwo = {{1, 2, 3}, {4, 5, 6}};

// The pixel is sent as a 3-bit literal, so it has to be 0 to 3: 4 would be the clear code and 5
// the end.
Bytes oneByOne(int pixel) {
    return GifBytes("GIF89a", kTwo)
        .image(1, 1, false)
        .data(2, {{4, 3}, {pixel, 3}, {5, 3}})
        .trailer()
        .bytes();
}

// The stream is closed when it goes out of scope at the return, so the caller can open the file
// right away. The file lands in the working directory, and the caller has to remove it.
std::string writeFile(const char* name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return name;
}

// A format that recognises everything and reads nothing, or that reads a marked picture.
class StubFormat : public ImageFormat {
public:
    StubFormat(int id, bool gives) : ImageFormat(id), gives_(gives) {}
    // The count goes up before the decision, so refused reads are counted too. The image is handed
    // over as a raw pointer for the caller to own, and the pixel value 77 marks it as this
    // format's work.
    Image* read(ByteStream&) override {
        ++reads;
        if (!gives_)
            return nullptr;
        DibImage* image = new DibImage(1, 1, 8, 1, nullptr, 0);
        image->currentFrame()->setPixel(0, 0, 77);
        return image;
    }
    int canRead(ByteStream&, const char*) override { return 1; }
    int canWrite() const override { return 0; }
    const char* name() const override { return "stub"; }
    const char* pattern() const override { return ".stub"; }
    int reads = 0;

private:
    bool gives_;
};

TEST(ImageRegistry, TheProgramWideRegistryHoldsTheGifFormatAndHandsOutIdsFrom501) {
    ImageFormatRegistry& registry = ImageFormatRegistry::instance();
    EXPECT_EQ(&registry, &ImageFormatRegistry::instance());
    ASSERT_GE(registry.count(), 1);
    EXPECT_EQ(registry.formatAt(0)->id(), 0);
    EXPECT_STREQ(registry.formatAt(0)->name(), "GIF format");

    // Ids are taken from a separate registry, because asking the shared one would use them up and
    // make the result depend on who asked before.
    ImageFormatRegistry fresh;
    EXPECT_EQ(fresh.nextId(), 501);
    EXPECT_EQ(fresh.nextId(), 502);
}

TEST(ImageRegistry, ReadsAGifFileWhateverItsNameAndRefusesABitmapSilently) {
    MessageBoxRecorder recorder;
    ImageFormatRegistry registry;
    // The format id is a hint: 0 is the GIF format's, while -1 and 42 belong to no format here and
    // leave the choice to the content. The name doesn't count either, as the GIF under a .bmp name
    // is read.
    struct Case {
        const char* name;
        Bytes bytes;
        int formatId;
        int pixel;  // -1: no image
    } cases[] = {
        {"picture.gif", oneByOne(1), -1, 1},
        {"PICTURE.GIF", oneByOne(1), -1, 1},
        {"named.bmp", oneByOne(0), 0, 0},
        {"unknown_id.gif", oneByOne(1), 42, 1},
        {"bitmap.bmp", Bytes{'B', 'M', 0x36, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0}, -1, -1},
        {"empty.gif", Bytes{}, -1, -1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Image> image(
            registry.readImage(writeFile(c.name, c.bytes).c_str(), c.formatId));
        if (c.pixel < 0) {
            EXPECT_EQ(image, nullptr) << c.name;
        } else {
            ASSERT_NE(image, nullptr) << c.name;
            EXPECT_EQ(image->currentFrame()->pixel(0, 0), c.pixel) << c.name;
        }
        // Removed in each turn, so that the two spellings of picture.gif start afresh where the
        // file system ignores case.
        std::remove(c.name);
    }
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(ImageRegistry, AMissingFileIsReportedOnceWithTheErrorCaption) {
    MessageBoxRecorder recorder;
    ImageFormatRegistry registry;
    EXPECT_EQ(registry.readImage("no_such_picture.gif", -1), nullptr);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].stringId, static_cast<unsigned>(msgCannotOpenImageForReading));
    EXPECT_EQ(recorder.messages()[0].text, "Could not open file for reading.");
    EXPECT_EQ(recorder.messages()[0].caption, "Error");
    EXPECT_EQ(recorder.messages()[0].style, 0x40u);
}

TEST(ImageRegistry, WritingAnswersZeroAndAnUnwritableFileIsReported) {
    MessageBoxRecorder recorder;
    ImageFormatRegistry registry;
    DibImage image(1, 1, 8, 1, nullptr, 0);
    // Both calls in this test answer 0, so the recorded message is what tells a file that opened
    // from one that did not.
    EXPECT_EQ(registry.writeImage(image, "written.gif", 0, 0), 0);
    EXPECT_TRUE(recorder.messages().empty());
    // Opening may have created the file; the result is ignored, so it doesn't matter if there is
    // none.
    std::remove("written.gif");
    EXPECT_EQ(registry.writeImage(image, "no_such_dir/written.gif", 0, 0), 0);
    ASSERT_EQ(recorder.ids(), (std::vector<unsigned>{msgCannotOpenImageForWriting}));
    EXPECT_EQ(recorder.messages()[0].text, "Could not open file for writing.");
}

TEST(ImageRegistry, AFormatThatRecognisesButGivesNoImagePassesTheTurn) {
    ImageFormatRegistry registry;
    StubFormat* refusing = new StubFormat(registry.nextId(), false);
    StubFormat* giving = new StubFormat(registry.nextId(), true);
    registry.registerFormat(refusing);
    registry.registerFormat(giving);
    const Bytes notGif = {'x', 'y', 'z'};
    MemoryByteStream stream(notGif.data(), notGif.size());
    // The format named by the id is tried first and gives nothing. The registry then lets its
    // formats take their turns: the GIF format does not recognise xyz, the refusing stub fails
    // again and the giving one delivers.
    std::unique_ptr<Image> image(registry.read(stream, refusing->id()));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->currentFrame()->pixel(0, 0), 77);
    EXPECT_EQ(refusing->reads, 2) << "once by its id, once by its turn";
    EXPECT_EQ(giving->reads, 1);
}

}  // namespace
