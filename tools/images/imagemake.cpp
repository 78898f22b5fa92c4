// imagemake <output directory> <source file>...
// Builds every image of the programs from its text source: the .bmp, .cur and .ico files, the
// resource script fragments that name them, and contact_sheet.bmp. A faulty source is reported
// with its place and nothing is written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/images/contact_sheet.h"
#include "tools/images/image_build.h"
#include "tools/images/image_formats.h"
#include "tools/images/image_fragment.h"

namespace {

using imagekit::Bytes;

constexpr std::streamoff kLargestSource = 4 << 20;

bool readSource(const std::string& path, std::string& text, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": cannot be opened");
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kLargestSource) {
        errors.push_back(path + ": larger than an image source can be");
        return false;
    }
    in.seekg(0);
    text.assign(size_t(size), '\0');
    if (!in.read(&text[0], size)) {
        errors.push_back(path + ": cannot be read");
        return false;
    }
    return true;
}

bool sameContent(const std::string& path, const Bytes& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream old;
    old << in.rdbuf();
    const std::string had = old.str();
    return had.size() == bytes.size() && std::equal(had.begin(), had.end(), bytes.begin());
}

// Writes beside the target and renames over it when every byte and the close succeeded; a file
// that already holds these bytes is left alone, so that what depends on it is not rebuilt.
bool writeFile(const std::string& path, const Bytes& bytes) {
    if (sameContent(path, bytes)) return true;
    const std::string partial = path + ".partial";
    std::FILE* out = std::fopen(partial.c_str(), "wb");
    if (!out) {
        std::cerr << "imagemake: cannot create " << partial << "\n";
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::cerr << "imagemake: cannot write " << path << "\n";
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

Bytes textBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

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
        if (readSource(argv[i], text, errors)) imagekit::parseImageSource(text, argv[i], sources, errors);
    }
    const std::vector<imagekit::BuiltImage> images =
        imagekit::buildImages(sources, imagekit::imageCatalogue(), true, errors);
    if (!errors.empty()) {
        for (const std::string& error : errors) std::cerr << error << "\n";
        std::cerr << "imagemake: " << errors.size() << " fault(s) in the image sources; no image written\n";
        return 1;
    }
    bool ok = true;
    for (const imagekit::BuiltImage& image : images) {
        Bytes bytes;
        switch (image.entry->kind) {
        case imagekit::ImageKind::Bitmap: bytes = imagekit::encodeBitmap(image.picture); break;
        case imagekit::ImageKind::Cursor:
            bytes = imagekit::encodeCursor(image.picture, image.hotX, image.hotY);
            break;
        case imagekit::ImageKind::Icon: bytes = imagekit::encodeIcon(image.picture); break;
        }
        ok = writeFile(outputDir + "/" + imagekit::imageFileName(*image.entry), bytes) && ok;
    }
    for (const imagekit::FragmentFile& fragment : imagekit::imageFragments()) {
        ok = writeFile(outputDir + "/" + fragment.fileName,
                       textBytes(imagekit::fragmentText(fragment, images))) && ok;
    }
    const imagekit::ContactSheet sheet = imagekit::makeContactSheet(images);
    ok = writeFile(outputDir + "/contact_sheet.bmp",
                   imagekit::encodeTrueColourBitmap(sheet.width, sheet.height, sheet.pixels)) && ok;
    return ok ? 0 : 1;
}
