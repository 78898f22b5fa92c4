// The one model behind every style dialog: for each dialog, the names it reads from a style text
// (in their test order), its controls, the head and order of the names it writes back, and the
// state its Defaults button sets. A dialog is a thin window over its form: set-up reads a state
// from the old text, the controls show and change the state, OK writes the new text.
//
// Names are found in the old text as exact, case-sensitive substrings, anywhere (a name inside a
// longer name counts). On writing, every token of the old text that is none of the form's own
// names (compared ignoring case) is kept, in its old order, after the names the form writes.
#pragma once

#include <map>
#include <string>
#include <vector>

// A check box: checked at set-up when its name (or alsoReads) occurs, or, with whenAbsent, when
// its name does not occur. Written when checked (unchecked with whenAbsent).
struct StyleCheck {
    int id;
    const char* name;
    const char* alsoReads;
    bool whenAbsent;
    bool defaultChecked;
};

// A radio button's name test at set-up; the first name that occurs decides.
struct StyleTest {
    const char* name;
    int id;
};

// What a chosen radio button writes; a null name writes nothing.
struct StyleChoice {
    int id;
    const char* name;
};

// A group of radio buttons with consecutive ids; its state is the chosen button's id.
struct StyleRadio {
    int firstId;
    int lastId;
    std::vector<StyleTest> tests;
    int fallbackId;
    std::vector<StyleChoice> writes;
    int defaultId;
    // The names written when the form's frame flag is clear (the frame dialog's colours).
    std::vector<StyleChoice> writesWithoutFrame;
    // A check box that, when checked, makes the group write nothing (0 for none).
    int silencedByCheck;
};

// What a form writes at one place of its order.
enum class StyleItemKind {
    Check,        // the check box of that id
    Radio,        // the radio group whose first id is that id
    Name,         // always the name
    Multiline,    // "ES_MULTILINE" for the format type "qEditBox"
    SortedList,   // "LBS_SORT" unless the "Type" value is "qListBoxUnsorted"
    ButtonKind,   // "BS_DEFPUSHBUTTON" for the "Type" value "qDefPushButton", else "BS_PUSHBUTTON"
    Orientation,  // "SBS_VERT" or "SBS_HORZ"
    PanelWidths,  // the Bevel and Border widths as numbers
};

struct StyleItem {
    StyleItemKind kind;
    int id;
    const char* name;
};

enum class StyleFormKind { Controls, Window };

struct StyleForm {
    int resourceId;
    const char* caption;
    StyleFormKind kind;
    const char* head;
    bool hasDefaults;
    std::vector<StyleCheck> checks;
    std::vector<StyleRadio> radios;
    std::vector<StyleItem> order;
    // Names the form reads or writes besides those of its checks and radios.
    std::vector<const char*> otherNames;
};

// Control ids of the forms' own fields.
enum StyleFieldId : int {
    kWindowTypeList = 123,
    kWindowBorderList = 124,
    kPanelBevelField = 390,
    kPanelBorderField = 391,
    kDefaultsButton = 224,
};

// What a form reads and writes besides the style text: the object's type ("isA") and its
// "Type" and "FormatType" values.
struct StyleObjectFacts {
    std::string isA;
    std::string typeValue;
    std::string formatType;
};

// The state of a dialog's controls.
struct StyleFormState {
    std::map<int, bool> checked;  // by check box id
    std::map<int, int> selected;  // by radio group first id (the window form: by list id,
                                  // the chosen entry's index)
    int bevel = 0;                // the panel's widths, as typed
    int border = 0;
    bool vertical = false;  // the scroll bar's orientation
    bool frame = true;      // frame or rectangle names
    bool isWindow = true;   // the window form: a Window, else a Dialog
    std::string caption;    // the dialog's caption for this object
};

// What OK writes.
struct StyleFormResult {
    std::string style;          // value 0 of "Style"
    std::string longStyle;      // value 0 of "LongStyle" when not empty
    bool clearCaption = false;  // value 0 of "Caption" becomes empty
};

// The nineteen forms, by resource id.
const std::vector<StyleForm>& styleForms();
// The form of the resource id, or null.
const StyleForm* findStyleForm(int resourceId);

// The state that set-up gives for the old style text.
StyleFormState readStyleForm(const StyleForm& form, const std::string& style,
                             const StyleObjectFacts& facts);
// The state the Defaults button sets (the form's own flags stay as read).
StyleFormState defaultStyleForm(const StyleForm& form, const StyleFormState& current);
// The text OK writes for the state, keeping the old text's tokens the form does not own.
StyleFormResult writeStyleForm(const StyleForm& form, const StyleFormState& state,
                               const std::string& oldStyle, const StyleObjectFacts& facts);

// Every name the form reads or writes.
std::vector<std::string> styleFormNames(const StyleForm& form);
// The tokens of the old text that are none of the names (ignoring case), in their order.
std::vector<std::string> keptStyleTokens(const std::string& oldStyle,
                                         const std::vector<std::string>& ownNames);

// A width typed into the panel's Bevel or Border field, clamped to the 3-bit field.
int clampPanelWidth(int typed);
