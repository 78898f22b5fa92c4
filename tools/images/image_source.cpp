/*
 * Parses the line-based image sources into SourceImage records. parseImageSource trims each line,
 * skips blanks and comments, and hands lines that start with a bar to row and the others to
 * directive. Both work on the image appended last, so the order of lines decides which image and
 * face a row belongs to. A fault is recorded with its line number and reading goes on, so one pass
 * can report several.
 */
#include "tools/images/image_source.h"

#include <cstdlib>
#include <sstream>

#include "tools/images/image_palette.h"

namespace imagekit {

namespace {

// Takes one to six digits and no sign, so the result lies between 0 and 999999 and cannot overflow
// an int. On failure `value` is left as it was.
bool parseCount(const std::string& word, int& value) {
    if (word.empty() || word.size() > 6)
        return false;
    for (char c : word) {
        if (c < '0' || c > '9')
            return false;
    }
    value = std::atoi(word.c_str());
    return true;
}

// One reader serves one file: the colour map and line count start afresh with each. It holds
// references to the caller's objects, which must outlive it.
struct SourceReader {
    const std::string& fileName;
    std::vector<SourceImage>& images;
    std::vector<std::string>& errors;
    // Indexed by the character's byte value; -1 marks a character without a colour.
    int colours[256];
    size_t firstImage;  // this file's images start here
    int lineNumber = 0;

    SourceReader(const std::string& name, std::vector<SourceImage>& into,
                 std::vector<std::string>& faults)
        : fileName(name), images(into), errors(faults), firstImage(into.size()) {
        for (int& c : colours)
            c = -1;
    }

    // The list may already hold images of earlier files; the comparison keeps rows at the top of
    // this file from being added to them. The pointer is good only until the next image is
    // appended.
    SourceImage* currentImage() { return images.size() > firstImage ? &images.back() : nullptr; }

    std::string place() const { return fileName + ":" + std::to_string(lineNumber); }
    void fail(const std::string& text) { errors.push_back(place() + ": " + text); }

    void row(const std::string& line) {
        SourceImage* current = currentImage();
        if (!current)
            return fail("a pixel row before any image");
        // The length test refuses a lone bar, which would otherwise serve as both the opening and
        // the closing one.
        if (line.size() < 2 || line.back() != '|')
            return fail("a pixel row must end with '|'");
        if (current->faces.empty())
            current->faces.emplace_back();
        Grid& face = current->faces.back();
        const std::string pixels = line.substr(1, line.size() - 2);
        // The first row of a face sets its width, and later rows must match it. A row that fails
        // is not added.
        if (face.height > 0 && int(pixels.size()) != face.width) {
            return fail("a row of " + std::to_string(pixels.size()) + " pixels under rows of " +
                        std::to_string(face.width));
        }
        if (face.height == 0)
            face.width = int(pixels.size());
        for (char c : pixels) {
            const int colour = colours[static_cast<unsigned char>(c)];
            if (colour < 0) {
                fail(std::string("unknown colour '") + c + "'");
                // A pixel is stored even for an unknown character, so that the pixel count stays
                // width times height.
                face.pixels.push_back(kBlack);
            } else {
                face.pixels.push_back(uint8_t(colour));
            }
        }
        ++face.height;
    }

    void directive(const std::string& line) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "colour") {
            std::string key, name, extra;
            words >> key >> name >> extra;
            // The bar cannot be a key because it delimits the rows.
            if (key.size() != 1 || key == "|" || name.empty() || !extra.empty()) {
                return fail("a colour line is 'colour <character> <name>'");
            }
            const int colour = colourByName(name);
            if (colour < 0)
                return fail("unknown colour '" + name + "'");
            // A later line for the same character replaces the colour for the rows that follow;
            // rows already read keep theirs.
            colours[static_cast<unsigned char>(key[0])] = colour;
        } else if (word == "bitmap" || word == "cursor" || word == "icon") {
            std::string idText;
            words >> idText;
            SourceImage image;
            image.kind = word == "bitmap"   ? ImageKind::Bitmap
                         : word == "cursor" ? ImageKind::Cursor
                                            : ImageKind::Icon;
            image.place = place();
            // After a bad id the image keeps id 0 and is still appended, so the rows below it have
            // an image to go to.
            if (!parseCount(idText, image.id))
                fail("'" + idText + "' is not a resource id");
            images.push_back(image);
        } else if (word == "hotspot") {
            std::string x, y, extra;
            words >> x >> y >> extra;
            SourceImage* current = currentImage();
            if (!current)
                return fail("a hot spot before any image");
            if (!parseCount(x, current->hotX) || !parseCount(y, current->hotY) || !extra.empty()) {
                return fail("a hot spot line is 'hotspot <x> <y>'");
            }
            // Set only after both numbers and the end of the line have passed; a faulty line may
            // already have stored hotX.
            current->hasHotSpot = true;
        } else if (word == "face") {
            SourceImage* current = currentImage();
            if (!current)
                return fail("a face before any image");
            // A new face starts only after one that has rows, so `face` before the first row or
            // twice in succession adds no empty face. One at the end of an image does leave an
            // empty face, which the later size check reports.
            if (!current->faces.empty() && current->faces.back().height > 0) {
                current->faces.emplace_back();
            }
        } else {
            fail("unknown line '" + line + "'");
        }
    }
};

}  // namespace

void parseImageSource(const std::string& text, const std::string& fileName,
                      std::vector<SourceImage>& images, std::vector<std::string>& errors) {
    SourceReader reader(fileName, images, errors);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Counted before any line is skipped, so that reported numbers match the file.
        ++reader.lineNumber;
        while (!line.empty() &&
               (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            // Removes the carriage return of Windows line ends too; row expects the closing bar as
            // the very last character. Spaces between the bars are kept.
            line.pop_back();
        }
        size_t start = line.find_first_not_of(" \t");
        // Only a '#' at the start makes a comment, so '#' can still be a grid character.
        if (start == std::string::npos || line[start] == '#')
            continue;
        line = line.substr(start);
        if (line[0] == '|') {
            reader.row(line);
        } else {
            reader.directive(line);
        }
    }
}

}  // namespace imagekit
