/*
 * Moves a style form's inputs out of an object's properties into plain strings and its result
 * back, so that the form code itself never touches an object.
 */
#include "properties/styles/style_form_object.h"

#include "foundation/yxconvert.h"
#include "objects/object_instance.h"

std::string styleTextOf(ObjectInstance& object) {
    return toStdString(object.getProperty("Style"));
}

StyleObjectFacts styleFactsOf(ObjectInstance& object) {
    return {toStdString(object.getProperty("isA")), toStdString(object.getProperty("Type")),
            toStdString(object.getProperty("FormatType"))};
}

void storeStyleResult(ObjectInstance& object, const StyleFormResult& result) {
    object.setProperty("Style", toYxCString(result.style));
    // An empty longStyle means the form has none, so a stored "LongStyle" stays as it is.
    if (!result.longStyle.empty())
        object.setProperty("LongStyle", toYxCString(result.longStyle));
    if (result.clearCaption)
        object.setProperty("Caption", "");
}
