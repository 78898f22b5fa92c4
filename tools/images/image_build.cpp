/*
 * Pairs parsed sources with catalogue entries by kind and id, checks each pair, and joins the
 * faces of each image into one horizontal strip. buildImages collects faults from the pairing,
 * from checkSource and from the completeness test in one list, and reaches assemble only while
 * that list is empty. The pairing map and the finished pictures point at entries of the caller's
 * catalogue, so that catalogue must stay alive and unchanged as long as the results are used.
 */
#include "tools/images/image_build.h"

#include <map>
#include <utility>

#include "tools/images/button_faces.h"
#include "tools/images/image_palette.h"

namespace imagekit {

namespace {

std::string sizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// The strict comparison matters: kTransparent has the same value as kPaletteSize, 16, so a bitmap
// refuses it and an icon has to name it separately.
bool colourAllowed(ImageKind kind, uint8_t colour) {
    switch (kind) {
    case ImageKind::Bitmap:
        return colour < kPaletteSize;
    case ImageKind::Icon:
        return colour < kPaletteSize || colour == kTransparent;
    case ImageKind::Cursor:
        return colour == kBlack || colour == kWhite || colour == kTransparent || colour == kInvert;
    }
    return false;
}

const char* allowedColours(ImageKind kind) {
    switch (kind) {
    case ImageKind::Bitmap:
        return "a bitmap takes the sixteen palette colours";
    case ImageKind::Icon:
        return "an icon takes the sixteen palette colours and transparent";
    case ImageKind::Cursor:
        return "a cursor takes black, white, transparent and invert";
    }
    return "";
}

// Checks one source against its entry; answers whether it can be built.
bool checkSource(const SourceImage& source, const ImageEntry& entry,
                 std::vector<std::string>& errors) {
    const std::string name =
        source.place + ": " + kindName(entry.kind) + " " + std::to_string(entry.id);
    const size_t before = errors.size();
    // A wrong face count does not end the check; the faces that are there are still examined, so
    // one run reports as much as it can.
    if (!acceptsFaceCount(entry, int(source.faces.size()))) {
        const std::string all = std::to_string(entry.faceCount);
        errors.push_back(name + " needs " + (entry.rule == FaceRule::Drawn ? all : "1 or " + all) +
                         (entry.faceCount == 1 ? " face" : " faces") + ", the source gives " +
                         std::to_string(source.faces.size()));
    }
    for (size_t i = 0; i < source.faces.size(); ++i) {
        const Grid& face = source.faces[i];
        if (face.width != entry.faceWidth || face.height != entry.faceHeight) {
            errors.push_back(name + " face " + std::to_string(i + 1) + " is " +
                             sizeText(face.width, face.height) + " pixels; the id declares " +
                             sizeText(entry.faceWidth, entry.faceHeight));
        }
        for (uint8_t colour : face.pixels) {
            if (!colourAllowed(entry.kind, colour)) {
                errors.push_back(name + " uses " + colourName(colour) + "; " +
                                 allowedColours(entry.kind));
                // Leaves only the pixel loop: a face reports its first bad colour, and the next
                // face is still checked.
                break;
            }
        }
    }
    // Only the upper bounds are tested, because the parser accepts digits alone and so gives no
    // negative hot spot. On a 32 x 32 cursor 31 passes and 32 fails.
    if (entry.kind == ImageKind::Cursor) {
        if (!source.hasHotSpot) {
            errors.push_back(name + " has no hot spot");
        } else if (source.hotX >= entry.faceWidth || source.hotY >= entry.faceHeight) {
            errors.push_back(name + " has its hot spot (" + std::to_string(source.hotX) + ", " +
                             std::to_string(source.hotY) + ") outside its " +
                             sizeText(entry.faceWidth, entry.faceHeight) + " pixels");
        }
    } else if (source.hasHotSpot) {
        errors.push_back(name + " has a hot spot; only cursors have one");
    }
    // The list may already hold faults of other sources, so the answer compares counts instead of
    // testing for an empty list.
    return errors.size() == before;
}

// Relies on checkSource having passed: a face of another size would be cut off or leave silver
// gaps in the strip without any report.
BuiltImage assemble(const SourceImage& source, const ImageEntry& entry) {
    std::vector<Grid> faces = source.faces;
    // One face for an entry of several means the rest must be derived; a source that gives the
    // whole strip is used as drawn.
    const bool derived = faces.size() == 1 && entry.faceCount > 1;
    if (derived && entry.rule == FaceRule::ButtonFaces)
        faces = deriveButtonFaces(source.faces[0]);
    if (derived && entry.rule == FaceRule::PlainButtonFaces)
        faces = derivePlainButtonFaces(source.faces[0]);
    BuiltImage built;
    built.entry = &entry;
    // A 24 x 24 entry with six faces gives a 144 x 24 strip, with face 2 starting at x = 48.
    built.picture = Grid(entry.faceWidth * entry.faceCount, entry.faceHeight, kSilver);
    for (size_t i = 0; i < faces.size(); ++i)
        paste(built.picture, faces[i], int(i) * entry.faceWidth, 0);
    built.hotX = source.hotX;
    built.hotY = source.hotY;
    return built;
}

}  // namespace

std::vector<BuiltImage> buildImages(const std::vector<SourceImage>& sources,
                                    const Catalogue& catalogue, bool requireAll,
                                    std::vector<std::string>& errors) {
    std::map<const ImageEntry*, const SourceImage*> chosen;
    for (const SourceImage& source : sources) {
        const ImageEntry* entry = findImage(catalogue, source.kind, source.id);
        if (!entry) {
            errors.push_back(source.place + ": " + kindName(source.kind) + " " +
                             std::to_string(source.id) + " is not one of the programs' images");
            continue;
        }
        // emplace keeps the first source when the entry is already taken, so `where` still leads
        // to the place that the message names.
        auto [where, fresh] = chosen.emplace(entry, &source);
        if (!fresh) {
            errors.push_back(source.place + ": " + kindName(entry->kind) + " " +
                             std::to_string(entry->id) + " is given a second time; first at " +
                             where->second->place);
            continue;
        }
        checkSource(source, *entry, errors);
    }
    if (requireAll) {
        for (const ImageEntry& entry : catalogue) {
            if (!chosen.count(&entry)) {
                errors.push_back(std::string("no source gives ") + kindName(entry.kind) + " " +
                                 std::to_string(entry.id) + " (" + entry.what + ")");
            }
        }
    }
    // The list is the caller's, so faults found before this call stop the build too.
    if (!errors.empty())
        return {};
    std::vector<BuiltImage> built;
    // Walking the catalogue rather than the sources makes the output order independent of the
    // order of files and images in them.
    for (const ImageEntry& entry : catalogue) {
        auto found = chosen.find(&entry);
        if (found != chosen.end())
            built.push_back(assemble(*found->second, entry));
    }
    return built;
}

}  // namespace imagekit
