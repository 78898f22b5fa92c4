/*
 * Maps a format type index to the dialog's sample pictures and enabled fields, and decides whether
 * a typed picture may be stored. The two functions are independent: one works from the index, the
 * other from the type's text.
 */
#include "properties/styles/edit_format_rules.h"

#include "foundation/yxcompare.h"
#include "qarvo/format/qarvo_format.h"

namespace {

const std::vector<const char*> kStringPictures = {"99'/'99'/'99", "99'-'99'-'99",
                                                  "'('999') '999'-'9999"};
const std::vector<const char*> kIntegerPictures = {
    "-#####",     "#####",          "##,###",        "-##,###",   "-##########",
    "##########", "-#,###,###,###", "#,###,###,###", "$#####.00", "$##,###.00"};
const std::vector<const char*> kDecimalPictures = {"$-############.##", "$-############.00",
                                                   "$-###,###,###,###.##", "$-###,###,###,###.00",
                                                   "-##############.###############"};

}  // namespace

EditFormatChoice editFormatChoice(int typeIndex) {
    // With -1 every flag stays false, so the current list is left alone.
    EditFormatChoice choice{false, false, {}, typeIndex > 1, typeIndex == 1};
    if (typeIndex == 0 || typeIndex == 1) {
        choice.changesList = true;
    } else if (typeIndex >= 2 && typeIndex <= 8) {
        // Index 4, for example, refills the list with kIntegerPictures and puts the typed text
        // back.
        choice.changesList = true;
        choice.keepsPicture = true;
        choice.pictures = typeIndex == 2   ? kStringPictures
                          : typeIndex <= 6 ? kIntegerPictures
                                           : kDecimalPictures;
    }
    return choice;
}

bool editPictureAccepted(const std::string& typeText, const std::string& picture) {
    // The plain fields return before checkNumberPicture, so their text need not be a number
    // picture.
    if (typeText.empty() || yxNamesEqual(typeText, "qEditLine", YxCString::foldCase) ||
        yxNamesEqual(typeText, "qEditBox", YxCString::foldCase)) {
        return true;
    }
    return checkNumberPicture(typeText.c_str(), picture.c_str());
}
