#include "tools/images/button_faces.h"

#include "tools/images/image_palette.h"

namespace imagekit {

namespace {

bool isGlyph(const Grid& drawn, int x, int y) {
    return drawn.contains(x, y) && drawn.at(x, y) != kSilver;
}

// A disabled glyph keeps only its dark strokes; its light fills fade into the background.
bool isDarkStroke(const Grid& drawn, int x, int y) {
    if (!isGlyph(drawn, x, y))
        return false;
    const NamedColour& c = paletteColours()[drawn.at(x, y) & 15];
    return c.red * 299 + c.green * 587 + c.blue * 114 < 160 * 1000;
}

// The glyph moved by (dx, dy) over a plain or dithered background; a disabled glyph shows its
// dark strokes grey with a white shadow one pixel below and right, the classic engraved look.
Grid glyphFace(const Grid& drawn, int dx, int dy, bool dithered, bool disabled) {
    Grid face(drawn.width, drawn.height, kSilver);
    for (int y = 0; y < face.height; ++y) {
        for (int x = 0; x < face.width; ++x) {
            if (dithered && (x + y) % 2 == 0)
                face.set(x, y, kWhite);
            const int gx = x - dx, gy = y - dy;
            if (!disabled && isGlyph(drawn, gx, gy)) {
                face.set(x, y, drawn.at(gx, gy));
            } else if (disabled && isDarkStroke(drawn, gx, gy)) {
                face.set(x, y, kGray);
            } else if (disabled && !dithered && isDarkStroke(drawn, gx - 1, gy - 1)) {
                face.set(x, y, kWhite);
            }
        }
    }
    return face;
}

void line(Grid& face, int x0, int y0, int x1, int y1, uint8_t colour) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x)
            face.set(x, y, colour);
    }
}

// Top-left and bottom-right edges: `outer` on the face's rim, `inner` one pixel inside.
void bevel(Grid& face, uint8_t outerTopLeft, uint8_t innerTopLeft, uint8_t outerBottomRight,
           uint8_t innerBottomRight) {
    const int r = face.width - 1, b = face.height - 1;
    line(face, 1, b - 1, r - 1, b - 1, innerBottomRight);
    line(face, r - 1, 1, r - 1, b - 1, innerBottomRight);
    line(face, 1, 1, r - 1, 1, innerTopLeft);
    line(face, 1, 1, 1, b - 1, innerTopLeft);
    line(face, 0, b, r, b, outerBottomRight);
    line(face, r, 0, r, b, outerBottomRight);
    line(face, 0, 0, r, 0, outerTopLeft);
    line(face, 0, 0, 0, b, outerTopLeft);
}

}  // namespace

std::vector<Grid> deriveButtonFaces(const Grid& drawn) {
    std::vector<Grid> faces;
    faces.push_back(glyphFace(drawn, 0, 0, false, false));
    faces.push_back(glyphFace(drawn, 0, 0, false, true));
    faces.push_back(glyphFace(drawn, 1, 1, false, false));
    faces.push_back(glyphFace(drawn, 1, 1, true, false));
    faces.push_back(glyphFace(drawn, 1, 1, true, false));
    faces.push_back(glyphFace(drawn, 1, 1, true, true));
    bevel(faces[kFaceUp], kWhite, kSilver, kBlack, kGray);
    bevel(faces[kFaceUpDisabled], kWhite, kSilver, kBlack, kGray);
    // Held under the mouse: a deep shadow on the top-left; latched down: a shallow one.
    bevel(faces[kFacePressedFromUp], kBlack, kGray, kWhite, kSilver);
    bevel(faces[kFacePressedFromDown], kBlack, kGray, kWhite, kSilver);
    bevel(faces[kFaceDown], kGray, kSilver, kWhite, kSilver);
    bevel(faces[kFaceDownDisabled], kGray, kSilver, kWhite, kSilver);
    return faces;
}

std::vector<Grid> derivePlainButtonFaces(const Grid& drawn) {
    return {glyphFace(drawn, 0, 0, false, false), glyphFace(drawn, 0, 0, false, true),
            glyphFace(drawn, 0, 0, false, false), glyphFace(drawn, 0, 0, true, false),
            glyphFace(drawn, 0, 0, true, false),  glyphFace(drawn, 0, 0, true, true)};
}

}  // namespace imagekit
