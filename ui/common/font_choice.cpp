/*
 * Starts from the default font and replaces each part only when the object's properties call for
 * it. The face pointers refer to constant texts, so a choice stays valid after the object is gone.
 */
#include "ui/common/font_choice.h"

#include "objects/object_instance.h"

namespace {

struct FaceName {
    const char* name;
    const char* face;
};

const FaceName kFaces[] = {
    {"Helvetica", "Arial"},
    {"TimesRoman", "Times New Roman"},
    {"Courier", "Courier New"},
    {"Dialog", "MS Sans Serif"},
};
constexpr const char* kDefaultFace = "MS Sans Serif";

}  // namespace

FontChoice fontChoiceFromProperties(ObjectInstance* object) {
    FontChoice choice{kDefaultFace, 12, 400};
    if (!object)
        return choice;
    const YxCString name = object->getProperty("FontName");
    for (const FaceName& face : kFaces) {
        if (name == face.name)
            choice.face = face.face;
    }
    const int points = object->getIntProperty("FontSize");
    // A size of 5 becomes 12, while 6 is kept.
    choice.points = points < 6 ? 12 : points;
    if (object->getProperty("FontStyle") == "BOLD")
        choice.weight = 700;
    return choice;
}
