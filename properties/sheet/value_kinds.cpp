/*
 * Holds the lookups and text conversions that the row rules and editors share: which control a
 * kind gets, how event codes behave, and how pictures, colours, fonts, numbers and file names are
 * read or built. The functions keep no state between calls; storeChosenFont is the one that
 * changes a property. Unusable input mostly yields a default or an empty result, which callers
 * have to test for.
 */
#include "properties/sheet/value_kinds.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "objects/property_value.h"

namespace {

// Searched from the top by kindEditing, where a kind that is not listed gets a plain edit line
// without a button.
const KindEditing kKindEditing[] = {
    {kKindMultiLineText, false, EditorModeNone, true},
    {kKindAction, false, EditorModeNone, true},
    {kKindChoiceIndex, false, EditorModeList, false},
    {kKindFlag, false, EditorModeList, false},
    {kKindMenuItem, false, EditorModeList, false},
    {kKindContainedObject, false, EditorModeList, false},
    {kKindFileName, false, EditorModeLine, true},
    {kKindFont, false, EditorModeList, true},
    {kKindColour, false, EditorModeList, true},
    {kKindPictureText, true, EditorModeLine, false},
    {kKindWindowLink, false, EditorModeList, false},
    // The event's button depends on its response (eventCodeShowsEllipsis).
    {PropertyDefinition::kEventKind, false, EditorModeList, false},
};

struct PictureFlagWord {
    const char* word;
    unsigned bits;
};
// The words are searched for inside the definition's flag text, so their order and separators do
// not matter: a text with FLD_COMPLETE and FLD_STRIPLIT gives 0x80000 | 0x40000 = 0xC0000.
const PictureFlagWord kPictureFlagWords[] = {
    {"FLD_NOTREQUIRED", 0x100},
    {"FLD_COMPLETE", 0x80000},
    {"FLD_STRIPLIT", 0x40000},
    {"FLD_SHOWGUIDES", 0x200000},
};

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

size_t extensionDot(const std::string& name) {
    size_t dot = name.rfind('.');
    size_t separator = name.find_last_of("/\\");
    // A dot before the last separator belongs to a directory: "src.d/main" has no extension, while
    // "src.d/main.cpp" has its dot at 10.
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) {
        return std::string::npos;
    }
    return dot;
}

}  // namespace

KindEditing kindEditing(int32_t kind) {
    for (const KindEditing& row : kKindEditing) {
        if (row.kind == kind) {
            return row;
        }
    }
    return {kind, true, EditorModeLine, false};
}

int modeForEditorCode(int32_t editorCode, int mode) {
    switch (editorCode) {
    case 1:
        return EditorModeLine;
    case 2:
        return EditorModeList;
    case 3:
        return EditorModeCombo;
    default:
        // An unknown code keeps the mode the caller passed in.
        return mode;
    }
}

bool eventCodeShowsEllipsis(int code) {
    switch (code) {
    case 2:
    case 3:
    case 10:
    case 11:
    case 12:
    case 13:
        return true;
    default:
        return false;
    }
}

bool eventCodeHasTarget(int code) {
    // The same codes as in eventCodeShowsEllipsis, and code 1 besides. storeEvent opens the
    // response editor only for codes accepted here.
    return code == 1 || code == 2 || code == 3 || (code >= 10 && code <= 13);
}

EditPicture pictureOf(const PropertyDefinition& definition) {
    EditPicture picture;
    const std::vector<YxCString>& values = definition.choices();
    if (!values.empty()) {
        picture.picture = toStdString(values[0]);
    }
    // The first choice is the picture text and the second the flag words; either may be absent,
    // which leaves that part at its default.
    if (values.size() > 1) {
        std::string flags = toStdString(values[1]);
        for (const PictureFlagWord& word : kPictureFlagWords) {
            if (flags.find(word.word) != std::string::npos) {
                picture.flags |= word.bits;
            }
        }
    }
    return picture;
}

FileChooserRequest fileChooserRequest(const PropertyDefinition& definition) {
    FileChooserRequest request;
    // The first extension makes the starting pattern and each one becomes a filter: "bmp" gives
    // "*.bmp" as both the label and the pattern. Without extensions the pattern stays "*." and
    // there are no filters.
    request.pattern = "*.";
    if (!definition.choices().empty()) {
        request.pattern += toStdString(definition.choices().front());
    }
    for (const YxCString& extension : definition.choices()) {
        std::string pattern = "*." + toStdString(extension);
        request.filters.emplace_back(pattern, pattern);
    }
    return request;
}

// It is all or nothing: a missing "RGB(", fewer than three numbers or one outside 0 to 255 gives
// the default colour. Text before "RGB(" is skipped.
RgbColour colourOfText(const std::string& text) {
    RgbColour colour;
    size_t start = text.find("RGB(");
    if (start == std::string::npos) {
        return colour;
    }
    int red = 0, green = 0, blue = 0;
    // The parts are read as int and checked before they are narrowed, since 300 put straight into
    // an unsigned char would turn into 44.
    if (std::sscanf(text.c_str() + start, "RGB(%d,%d,%d", &red, &green, &blue) == 3 && red >= 0 &&
        red <= 255 && green >= 0 && green <= 255 && blue >= 0 && blue <= 255) {
        colour.red = static_cast<unsigned char>(red);
        colour.green = static_cast<unsigned char>(green);
        colour.blue = static_cast<unsigned char>(blue);
    }
    return colour;
}

std::string colourText(const RgbColour& colour) {
    char text[48];
    std::snprintf(text, sizeof text, "RGB(%d,%d,%d)", colour.red, colour.green, colour.blue);
    return text;
}

FontStart fontStartOf(PropertyValue& property) {
    FontStart start;
    // The face, size and colour are taken together or not at all, so a property with fewer than
    // three values starts from the defaults.
    if (property.valueCount() >= 3) {
        start.face = toStdString(property.valueAt(0));
        start.size = toStdString(property.valueAt(1));
        start.colour = colourOfText(toStdString(property.valueAt(2)));
    }
    return start;
}

void storeChosenFont(PropertyValue& property, const std::string& face, int tenthsOfPoint,
                     const RgbColour& colour) {
    // The old list is cleared so that the three values land at 0, 1 and 2, where fontStartOf reads
    // them.
    property.clearValues();
    property.appendValue(toYxCString(face));
    // The size is kept in whole points and the fraction is dropped: 125 tenths are stored as "12".
    property.appendValue(toYxCString(std::to_string(tenthsOfPoint / 10)));
    property.appendValue(toYxCString(colourText(colour)));
}

// Stricter than parseSheetNumber: the whole text must be one number in the 32-bit range, with
// blanks allowed around it. " 42 " gives 42, while "12a", an empty text and "3000000000" give no
// value.
std::optional<int32_t> parseLongValue(const std::string& text) {
    const char* start = text.c_str();
    while (*start == ' ' || *start == '\t')
        ++start;
    if (*start == '\0') {
        return std::nullopt;
    }
    errno = 0;
    char* end = nullptr;
    // Read as long long so that the range test also works where long has only 32 bits.
    long long value = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0') {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

bool isModuleIdentifier(const std::string& name) {
    // The first character must be an ASCII letter, so "Main_2" passes while "_main" and "2nd" do
    // not.
    if (name.empty() || !isLetter(name[0])) {
        return false;
    }
    for (char c : name) {
        if (!isLetter(c) && !isDigit(c) && c != '_') {
            return false;
        }
    }
    return true;
}

std::string sourceFileNameOf(ObjectInstance* object, ObjectInstance* root,
                             const std::string& sourceExtension) {
    if (object == nullptr) {
        return std::string();
    }
    std::string rootName = root != nullptr ? toStdString(root->getProperty("Name")) : "";
    std::string name = rootName;
    if (!yxNamesEqual(toStringView(object->getProperty("isA")), "Application")) {
        // Walks up from the object to the nearest one that has a ModuleName property, and that one
        // decides. If its value is empty or "Default" the root's name stands, even when an object
        // further up names a module.
        for (ObjectInstance* at = object; at != nullptr; at = at->parentObject()) {
            if (at->findProperty("ModuleName") == nullptr) {
                continue;
            }
            std::string module = toStdString(at->getProperty("ModuleName"));
            if (!module.empty() && !yxNamesEqual(module, "Default")) {
                name = module;
            }
            break;
        }
    }
    // The name must be an identifier and the extension free of separators, so the result is always
    // a bare file name. An empty result means that there is no file, and storeModuleName then asks
    // nothing.
    if (!isModuleIdentifier(name) || sourceExtension.find_first_of("/\\") != std::string::npos) {
        return std::string();
    }
    // The extension has to bring its own dot: "Orders" and ".cpp" give "Orders.cpp".
    return name + sourceExtension;
}

std::string backupNameOf(const std::string& fileName) {
    if (fileName.empty()) {
        return fileName;
    }
    // Without an extension to alter, the mark is added instead: both "main" and "main." give
    // "main.~".
    if (extensionDot(fileName) == std::string::npos || fileName.back() == '.') {
        return fileName + (fileName.back() == '.' ? "~" : ".~");
    }
    std::string backup = fileName;
    // Only the last character is replaced, so "Main.cpp" and "Main.hpp" get the separate backups
    // "Main.cp~" and "Main.hp~".
    backup.back() = '~';
    return backup;
}

std::string headerNameOf(const std::string& fileName) {
    size_t dot = extensionDot(fileName);
    // "Main.cpp" gives "Main.hpp"; a name without an extension has ".hpp" added.
    return (dot == std::string::npos ? fileName : fileName.substr(0, dot)) + ".hpp";
}
