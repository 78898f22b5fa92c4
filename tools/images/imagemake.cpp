// imagemake <output directory> <source file>...
// Builds every image of the programs from its text source: the .bmp, .cur and .ico files, the
// resource script fragments that name them, and contact_sheet.bmp. A faulty source is reported
// with its place and nothing is written.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/file_io.h"
#include "tools/images/contact_sheet.h"
#include "tools/images/image_build.h"
#include "tools/images/image_formats.h"
#include "tools/images/image_fragment.h"

namespace {

using imagekit::Bytes;

constexpr size_t kLargestSource = size_t(4) << 20;

// A file that already holds these bytes is left alone, so that what depends on it is not rebuilt.
bool writeFile(const std::string& path, const Bytes& bytes) {
    std::string had;
    const std::string_view wanted(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (readWholeFile(path, had) == FileRead::Read && had == wanted)
        return true;
    if (writeFileSafely(path, wanted))
        return true;
    std::cerr << "imagemake: cannot write " << path << "\n";
    return false;
}

Bytes textBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: imagemake <output directory> <source file>...\n";
        return 2;
    }
    const std::string outputDir = argv[1];
    std::vector<imagekit::SourceImage> sources;
    std::vector<std::string> errors;
    for (int i = 2; i < argc; ++i) {
        std::string text;
        const FileRead read = readWholeFile(argv[i], text, kLargestSource);
        if (read == FileRead::Read) {
            imagekit::parseImageSource(text, argv[i], sources, errors);
        } else {
            errors.push_back(std::string(argv[i]) + ": " + describeFileRead(read));
        }
    }
    const std::vector<imagekit::BuiltImage> images =
        imagekit::buildImages(sources, imagekit::imageCatalogue(), true, errors);
    if (!errors.empty()) {
        for (const std::string& error : errors)
            std::cerr << error << "\n";
        std::cerr << "imagemake: " << errors.size()
                  << " fault(s) in the image sources; no image written\n";
        return 1;
    }
    bool ok = true;
    for (const imagekit::BuiltImage& image : images) {
        Bytes bytes;
        switch (image.entry->kind) {
        case imagekit::ImageKind::Bitmap:
            bytes = imagekit::encodeBitmap(image.picture);
            break;
        case imagekit::ImageKind::Cursor:
            bytes = imagekit::encodeCursor(image.picture, image.hotX, image.hotY);
            break;
        case imagekit::ImageKind::Icon:
            bytes = imagekit::encodeIcon(image.picture);
            break;
        }
        ok = writeFile(outputDir + "/" + imagekit::imageFileName(*image.entry), bytes) && ok;
    }
    for (const imagekit::FragmentFile& fragment : imagekit::imageFragments()) {
        ok = writeFile(outputDir + "/" + fragment.fileName,
                       textBytes(imagekit::fragmentText(fragment, images))) &&
             ok;
    }
    const imagekit::ContactSheet sheet = imagekit::makeContactSheet(images);
    ok = writeFile(outputDir + "/contact_sheet.bmp",
                   imagekit::encodeTrueColourBitmap(sheet.width, sheet.height, sheet.pixels)) &&
         ok;
    return ok ? 0 : 1;
}
