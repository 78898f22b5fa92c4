/*
 * Expands a compact table of id ranges into one entry per image and answers questions about those
 * entries. The list is built once, on the first call of imageCatalogue, and then shared by
 * reference. Lookups return pointers into the list they were given, and other code keeps these
 * pointers and compares them as identities.
 */
#include "tools/images/image_catalogue.h"

namespace imagekit {

namespace {

// One row per run of ids that share a size and a meaning.
struct CatalogueRow {
    ImageKind kind;
    // Both ends belong to the run: 565 to 583 makes nineteen entries.
    int firstId, lastId;
    int faceWidth, faceHeight, faceCount;
    FaceRule rule;
    int programs;
    const char* what;
};

constexpr ImageKind B = ImageKind::Bitmap;
constexpr ImageKind C = ImageKind::Cursor;
constexpr ImageKind I = ImageKind::Icon;
constexpr FaceRule Drawn = FaceRule::Drawn;
constexpr FaceRule Button = FaceRule::ButtonFaces;

// Rows stand in order of kind and then id, and expand keeps that order, which the built pictures
// follow. Runs of one kind must not overlap, since findImage would only reach the first. Different
// kinds may share an id, as bitmap 657 and cursor 657 do.
const CatalogueRow kRows[] = {
    {B, 561, 561, 24, 16, 12, Drawn, kDesigner, "main tool bar faces"},
    {B, 565, 583, 24, 24, 6, Button, kDesigner, "palette tool"},
    {B, 584, 584, 18, 18, 15, Drawn, kDesigner, "alignment tool bar faces"},
    {B, 587, 587, 28, 28, 1, Drawn, kDesigner, "bitmap placeholder"},
    {B, 588, 597, 24, 24, 6, Button, kDesigner, "palette tool"},
    {B, 599, 601, 16, 16, 1, Drawn, kDesigner, "menu outline image"},
    {B, 602, 606, 16, 16, 1, Drawn, kDesigner, "project outline image"},
    {B, 607, 607, 24, 24, 6, Button, kDesigner, "palette tool"},
    {B, 608, 608, 28, 28, 1, Drawn, kDesigner, "image loop placeholder"},
    {B, 643, 644, 64, 48, 1, Drawn, kDesigner, "library picture"},
    {B, 647, 651, 64, 48, 1, Drawn, kDesigner, "library picture"},
    {B, 653, 655, 64, 48, 1, Drawn, kDesigner, "library picture"},
    {B, 657, 660, 100, 80, 1, Drawn, kDesigner, "window layout"},
    {B, 661, 661, 14, 10, 6, FaceRule::PlainButtonFaces, kDesigner, "menu bar design button"},
    {B, 700, 700, 16, 15, 2, Drawn, kNoProgram, "starter tool bar strip"},
    {C, 586, 586, 32, 32, 1, Drawn, kDesigner, "paste"},
    {C, 617, 640, 32, 32, 1, Drawn, kDesigner, "palette tool"},
    {C, 655, 659, 32, 32, 1, Drawn, kDesigner, "palette tool"},
    {C, 1234, 1234, 32, 32, 1, Drawn, kBothPrograms, "link hand"},
    {C, 30000, 30001, 32, 32, 1, Drawn, kBothPrograms, "table sizing"},
    {I, 558, 558, 32, 32, 1, Drawn, kDesigner, "program icon"},
    {I, 598, 598, 32, 32, 1, Drawn, kDesigner, "default static icon"},
};

Catalogue expand() {
    Catalogue all;
    for (const CatalogueRow& row : kRows) {
        for (int id = row.firstId; id <= row.lastId; ++id) {
            all.push_back({row.kind, id, row.faceWidth, row.faceHeight, row.faceCount, row.rule,
                           row.programs, row.what});
        }
    }
    return all;
}

}  // namespace

// The static list is not changed after it is built, so pointers to its entries stay valid while
// the program runs.
const Catalogue& imageCatalogue() {
    static const Catalogue catalogue = expand();
    return catalogue;
}

// A linear search that needs both kind and id to match; null means that the catalogue has no such
// image.
const ImageEntry* findImage(const Catalogue& catalogue, ImageKind kind, int id) {
    for (const ImageEntry& entry : catalogue) {
        if (entry.kind == kind && entry.id == id)
            return &entry;
    }
    return nullptr;
}

// The same words start an image in the source files, so a change here must be matched in the
// parser.
const char* kindName(ImageKind kind) {
    switch (kind) {
    case ImageKind::Bitmap:
        return "bitmap";
    case ImageKind::Cursor:
        return "cursor";
    case ImageKind::Icon:
        return "icon";
    }
    return "?";
}

// A drawn strip of 12 accepts only 12 faces; a button strip of 6 accepts 1 or 6, but not 2 to 5.
bool acceptsFaceCount(const ImageEntry& entry, int faces) {
    return faces == entry.faceCount || (faces == 1 && entry.rule != FaceRule::Drawn);
}

std::string imageFileName(const ImageEntry& entry) {
    // Indexed by the value of ImageKind, so the order must follow the enum: bitmap, cursor, icon.
    static const char* const extensions[] = {".bmp", ".cur", ".ico"};
    return kindName(entry.kind) + std::to_string(entry.id) + extensions[int(entry.kind)];
}

}  // namespace imagekit
