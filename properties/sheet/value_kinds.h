// The property kinds as the Object Manager edits them: the in-place control and the "..."
// button of each kind, the picture flags of picture rows, the file chooser's filters, the texts
// of the font and colour values, checked long values and the name of an object's source file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "properties/sheet/property_sheet.h"
#include "ui/common/colour_text.h"

class ObjectInstance;
class PropertyDefinition;
class PropertyValue;

// Kind codes: the fourth integer of a property definition (100, an event, is
// PropertyDefinition::kEventKind).
enum PropertyKind : int32_t {
    kKindMultiLineText = 2,
    kKindChoiceIndex = 4,
    kKindFlag = 5,
    kKindLong = 6,
    kKindFileName = 7,
    kKindFont = 8,
    kKindColour = 9,
    kKindNeverShown = 12,
    kKindAction = 13,
    kKindBoundsLong = 14,
    kKindDialogUnits = 15,
    kKindObjectName = 16,
    kKindControlText = 17,
    kKindPictureText = 18,
    kKindMenuItem = 19,
    kKindContainedObject = 20,
    kKindWindowLink = 21,
    kKindAccelerator = 22,
};

// How a row of the kind opens: the control (mode; "keep" leaves the mode that the choices gave:
// a list when there are choices, else the edit line) and whether a "..." button belongs to it.
struct KindEditing {
    int32_t kind;
    bool keepMode;
    int mode;
    bool ellipsis;
};
// The kind's row of the table; kinds without a row keep the mode and have no button.
KindEditing kindEditing(int32_t kind);

// The mode after the definition's editor code: 1 the edit line, 2 the list, 3 the combo.
int modeForEditorCode(int32_t editorCode, int mode);

// The response codes whose event rows show the "..." button when they open.
bool eventCodeShowsEllipsis(int code);
// The response codes that need a target chosen at once.
bool eventCodeHasTarget(int code);

// A picture row's edit picture: the first enumerated value is the picture, each flag word that
// occurs in the second adds its bits.
EditPicture pictureOf(const PropertyDefinition& definition);

// The file chooser of a file row: the initial pattern and the (description, pattern) filter
// pairs, one per enumerated extension.
struct FileChooserRequest {
    std::string pattern;
    std::vector<std::pair<std::string, std::string>> filters;
};
FileChooserRequest fileChooserRequest(const PropertyDefinition& definition);

// "RGB(r,g,b" read as three numbers (each 0..255); any other text is black.
RgbColour colourOfText(const std::string& text);
std::string colourText(const RgbColour& colour);

// The font dialog's start: face, size text and colour of a font property (at least three
// values), else an empty face and size and black.
struct FontStart {
    std::string face;
    std::string size;
    RgbColour colour;
};
FontStart fontStartOf(PropertyValue& property);
// The font property's values after the dialog: exactly face, whole points, colour.
void storeChosenFont(PropertyValue& property, const std::string& face, int tenthsOfPoint,
                     const RgbColour& colour);

// A long value typed into a number row: decimal digits with an optional sign and blanks
// around, within the signed 32-bit range; anything else is std::nullopt.
std::optional<int32_t> parseLongValue(const std::string& text);

// Whether a module name may name a file: a letter, then letters, digits and "_".
bool isModuleIdentifier(const std::string& name);

// The file name of the object's generated source, without a directory: the nearest
// "ModuleName" of the object and its owners (the application's own is ignored), or the project
// root's "Name" for "Default" or none, followed by the source extension. A name that is not an
// identifier gives the empty text, so no path outside the working directory is ever formed.
std::string sourceFileNameOf(ObjectInstance* object, ObjectInstance* root,
                             const std::string& sourceExtension);

// The backup name of a source file: the extension's last character replaced by "~"; a name
// without an extension gets ".~".
std::string backupNameOf(const std::string& fileName);
// The same name with the extension ".hpp" (added when there is none).
std::string headerNameOf(const std::string& fileName);
