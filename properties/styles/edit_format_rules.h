// The Edit Style dialog's format rules: the sample pictures offered for a format type, which
// fields the type enables, and the picture check of OK.
#pragma once

#include <string>
#include <vector>

// What choosing the format type of that index (the definition's "FormatType" values in order:
// 0 single line, 1 multi-line, 2 string picture, 3-6 integer, 7-8 decimal; -1 none) does.
struct EditFormatChoice {
    bool changesList;                   // the Picture list is emptied and refilled
    bool keepsPicture;                  // the Picture text is put back after the emptying
    std::vector<const char*> pictures;  // the samples then offered
    bool pictureEnabled;                // the Picture label and box, Complete, Guides, StripLits
    bool justificationEnabled;          // the justification group with Center and Right
};
EditFormatChoice editFormatChoice(int typeIndex);

// Whether OK may store the picture for the chosen type text: an empty type and the plain field
// types "qEditLine" and "qEditBox" (ignoring case) take any picture, the others the pictures
// checkNumberPicture accepts. A refusal is message 132.
bool editPictureAccepted(const std::string& typeText, const std::string& picture);

// The message OK shows for a refused picture.
constexpr unsigned kInvalidPictureMessage = 132;
