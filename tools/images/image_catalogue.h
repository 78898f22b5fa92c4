// Every image the two programs carry: kind, resource id, the size of one face, how the faces of a
// strip come about, and which programs carry it.
#pragma once

#include <string>
#include <vector>

namespace imagekit {

enum class ImageKind { Bitmap, Cursor, Icon };

enum class FaceRule {
    Drawn,             // the source gives every face of the strip
    ButtonFaces,       // one drawn face gives the six faces of a borderless bitmap button,
                       // or the source gives all six
    PlainButtonFaces,  // the same for a bitmap button that draws its own border
};

// An image of no program is a picture file of the sample projects, written beside them.
enum : int { kNoProgram = 0, kDesigner = 1, kTestRun = 2, kBothPrograms = kDesigner | kTestRun };

struct ImageEntry {
    ImageKind kind;
    int id;
    int faceWidth, faceHeight;
    int faceCount;  // faces side by side in the resource
    FaceRule rule;
    int programs;
    const char* what;
};

using Catalogue = std::vector<ImageEntry>;

// The programs' images, ordered by kind and id.
const Catalogue& imageCatalogue();

const ImageEntry* findImage(const Catalogue& catalogue, ImageKind kind, int id);

// "bitmap", "cursor", "icon": the kind's word in the sources and in file names.
const char* kindName(ImageKind kind);

// Whether a source may give `faces` faces for the image: all of them, or one drawn face for the
// button strips whose faces are derived.
bool acceptsFaceCount(const ImageEntry& entry, int faces);

// The built file's name, "bitmap565.bmp", "cursor617.cur", "icon558.ico".
std::string imageFileName(const ImageEntry& entry);

}  // namespace imagekit
