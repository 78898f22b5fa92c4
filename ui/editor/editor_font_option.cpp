/*
 * Keeps the editor's font in three values of one property, where the face alone decides whether a
 * font counts as stored.
 */
#include "ui/editor/editor_font_option.h"

#include <climits>
#include <cstdlib>

#include "foundation/yxconvert.h"
#include "objects/object_instance.h"

namespace {

constexpr const char* kFontProperty = "SrcEditorFont";

// Text that does not begin with a number parses as 0, so a face stored without its numbers gives
// size 0 and weight 0.
int storedNumber(ObjectInstance& options, unsigned index) {
    const long number = std::strtol(options.getProperty(kFontProperty, index).data(), nullptr, 10);
    return number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : static_cast<int>(number);
}

}  // namespace

bool editorFontFromOptions(ObjectInstance* options, EditorFont& font) {
    if (!options)
        return false;
    const std::string face = toStdString(options->getProperty(kFontProperty, 0));
    if (face.empty())
        return false;
    font.face = face;
    font.points = storedNumber(*options, 1);
    font.weight = storedNumber(*options, 2);
    return true;
}

void storeEditorFont(ObjectInstance& options, const std::string& face, int tenthsOfPoint,
                     int weight) {
    options.setProperty(kFontProperty, toYxCString(face), 0);
    // The division drops the fraction: 105 tenths are stored as 10 points.
    options.setIntProperty(kFontProperty, tenthsOfPoint / 10, 1);
    options.setIntProperty(kFontProperty, weight, 2);
}
