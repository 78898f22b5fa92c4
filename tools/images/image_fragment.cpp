/*
 * Writes resource script text that ties each image id to its built file, with the images grouped
 * by the programs that carry them.
 */
#include "tools/images/image_fragment.h"

namespace imagekit {

const std::vector<FragmentFile>& imageFragments() {
    static const std::vector<FragmentFile> fragments = {
        {"images_designer.rc", kDesigner},
        {"images_shared.rc", kBothPrograms},
    };
    return fragments;
}

std::string fragmentText(const FragmentFile& fragment, const std::vector<BuiltImage>& images) {
    // Indexed by the value of ImageKind, so the order must follow the enum.
    static const char* const statements[] = {"BITMAP", "CURSOR", "ICON"};
    std::string text =
        std::string("// Written by imagemake from data/images; the image files lie beside it.\n");
    for (const BuiltImage& image : images) {
        // The sets must be equal, not merely overlap: an image of both programs stays out of the
        // designer's fragment, and one of no program appears in neither.
        if (image.entry->programs != fragment.programs)
            continue;
        text += std::to_string(image.entry->id) + " " + statements[int(image.entry->kind)] + " \"" +
                imageFileName(*image.entry) + "\"\n";
    }
    return text;
}

}  // namespace imagekit
