/*
 * Turns a style text of names joined by '|' into control state and back, driven by the tables of a
 * StyleForm. Reading looks for names and picks radio ids; writing starts from the form's head,
 * walks form.order, then appends the old tokens the form does not own. Those come from
 * keptStyleTokens, which relies on the full list of styleFormNames: a name that is written but
 * missing from that list would appear twice. A form of the Window kind is handed to its own reader
 * and writer at once. Nothing is remembered between calls, so the old text must be passed again on
 * writing.
 */
#include "properties/styles/style_form.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/yxcompare.h"
#include "objects/style_table.h"
#include "properties/styles/style_form_internal.h"

namespace {

// The panel's widths sit inside the style number: Bevel in bits 3-5 (0x38), Border in bits 11-13
// (0x3800).
constexpr uint32_t kBevelMask = 7u << 3;
constexpr uint32_t kBorderMask = 7u << 11;

bool hasItem(const StyleForm& form, StyleItemKind kind) {
    for (const StyleItem& item : form.order) {
        if (item.kind == kind)
            return true;
    }
    return false;
}

// The pointer leads into form.checks, so it lasts as long as the form's vector is unchanged.
const StyleCheck* findCheck(const StyleForm& form, int id) {
    for (const StyleCheck& check : form.checks) {
        if (check.id == id)
            return &check;
    }
    return nullptr;
}

const StyleRadio* findRadio(const StyleForm& form, int firstId) {
    for (const StyleRadio& radio : form.radios) {
        if (radio.firstId == firstId)
            return &radio;
    }
    return nullptr;
}

// An id missing from the map counts as unchecked, which for a whenAbsent box means that its name
// is written.
bool isChecked(const StyleFormState& state, int id) {
    auto found = state.checked.find(id);
    return found != state.checked.end() && found->second;
}

const char* choiceName(const std::vector<StyleChoice>& choices, int id) {
    for (const StyleChoice& choice : choices) {
        if (choice.id == id)
            return choice.name;
    }
    return nullptr;
}

std::string trimmed(const std::string& token) {
    size_t first = token.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    size_t last = token.find_last_not_of(" \t");
    return token.substr(first, last - first + 1);
}

// One leading digit is enough, so "0x10" and "16" both count as numbers while a style name does
// not.
bool isNumberToken(const std::string& token) {
    return !token.empty() && isdigit((unsigned char)token[0]);
}

std::string hexNumber(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(value));
    return text;
}

// The button's style as a number: WS_CHILD, the push-button kind, the checked boxes, and the
// bits of the kept tokens (names through the style definitions, numbers as read).
std::string buttonLongStyle(bool defaultButton, const StyleFormState& state,
                            const std::vector<std::string>& kept) {
    // The ids are those of the Button form's four boxes, and the bits are the Windows values of
    // WS_VISIBLE, WS_TABSTOP, WS_GROUP and WS_DISABLED. A box added to that form needs a row here
    // too, or the number and the text will differ.
    static const struct {
        int id;
        uint32_t bit;
    } kBits[] = {{166, 0x10000000}, {167, 0x10000}, {168, 0x20000}, {169, 0x8000000}};
    uint32_t bits = 0x40000000u | (defaultButton ? 1u : 0u);
    for (const auto& box : kBits) {
        if (isChecked(state, box.id))
            bits |= box.bit;
    }
    std::string keptText;
    appendKeptTokens(keptText, kept);
    bits |= styleBitsFromText(keptText.c_str());
    // Written as a signed 32-bit decimal, so a set top bit gives a negative number. A plain push
    // button with Visible and Tab Stop is 0x50010000, written "1342242816".
    return std::to_string(static_cast<long>(static_cast<int32_t>(bits)));
}

}  // namespace

int clampPanelWidth(int typed) {
    return typed < 0 ? 0 : (typed > 7 ? 7 : typed);
}

void appendKeptTokens(std::string& text, const std::vector<std::string>& kept) {
    for (const std::string& token : kept)
        appendStyleName(text, token.c_str());
}

std::vector<std::string> styleFormNames(const StyleForm& form) {
    std::vector<std::string> names;
    auto add = [&names](const char* text) {
        if (text && *text)
            names.push_back(text);
    };
    std::string head = form.head;
    // The bound is <= so that the last piece is also handled; start then passes the size and the
    // loop ends. "WS_CHILD|BS_GROUPBOX" gives two names, an empty head none.
    for (size_t start = 0; start <= head.size();) {
        size_t bar = head.find('|', start);
        if (bar == std::string::npos)
            bar = head.size();
        if (bar > start)
            names.push_back(head.substr(start, bar - start));
        start = bar + 1;
    }
    for (const StyleCheck& check : form.checks) {
        add(check.name);
        add(check.alsoReads);
    }
    for (const StyleRadio& radio : form.radios) {
        // Tested names count as owned along with the written ones, so an old selection is dropped
        // when another is written.
        for (const StyleTest& test : radio.tests)
            add(test.name);
        for (const StyleChoice& choice : radio.writes)
            add(choice.name);
        for (const StyleChoice& choice : radio.writesWithoutFrame)
            add(choice.name);
    }
    for (const StyleItem& item : form.order)
        add(item.name);
    for (const char* other : form.otherNames)
        add(other);
    return names;
}

std::vector<std::string> keptStyleTokens(const std::string& oldStyle,
                                         const std::vector<std::string>& ownNames) {
    std::vector<std::string> kept;
    for (size_t start = 0; start <= oldStyle.size();) {
        size_t bar = oldStyle.find('|', start);
        if (bar == std::string::npos)
            bar = oldStyle.size();
        std::string token = trimmed(oldStyle.substr(start, bar - start));
        start = bar + 1;
        if (token.empty())
            continue;
        bool own = false;
        for (const std::string& name : ownNames) {
            // Whole tokens are compared here, unlike the substring test of reading: owning
            // "SS_LEFT" does not drop "SS_LEFTNOWORDWRAP".
            if (yxNamesEqual(token, name, YxCString::foldCase)) {
                own = true;
                break;
            }
        }
        if (!own)
            kept.push_back(token);
    }
    return kept;
}

StyleFormState readStyleForm(const StyleForm& form, const std::string& style,
                             const StyleObjectFacts& facts) {
    if (form.kind == StyleFormKind::Window)
        return readWindowStyleForm(form, style, facts);
    StyleFormState state;
    state.caption = form.caption;
    for (const StyleCheck& check : form.checks) {
        bool present = styleHolds(style, check.name) || styleHolds(style, check.alsoReads);
        // With whenAbsent just the main name decides, and alsoReads is not consulted.
        state.checked[check.id] = check.whenAbsent ? !styleHolds(style, check.name) : present;
    }
    for (const StyleRadio& radio : form.radios) {
        int id = radio.fallbackId;
        // The first hit wins, so the order of the tests matters where one name contains another.
        for (const StyleTest& test : radio.tests) {
            if (styleHolds(style, test.name)) {
                id = test.id;
                break;
            }
        }
        state.selected[radio.firstId] = id;
    }
    if (hasItem(form, StyleItemKind::Orientation)) {
        // A text that names neither orientation takes it from the object's type.
        if (styleHolds(style, "SBS_VERT"))
            state.vertical = true;
        else if (styleHolds(style, "SBS_HORZ"))
            state.vertical = false;
        else
            state.vertical = yxNamesEqual(facts.isA, "VScrollBar");
    }
    // A non-empty writesWithoutFrame marks the form that serves both frames and rectangles.
    for (const StyleRadio& radio : form.radios) {
        if (radio.writesWithoutFrame.empty())
            continue;
        // Rectangle or frame: from the old text's names, else from the object's type.
        bool rect = false, frame = false;
        for (const StyleChoice& choice : radio.writesWithoutFrame)
            rect |= styleHolds(style, choice.name);
        for (const StyleChoice& choice : radio.writes)
            frame |= styleHolds(style, choice.name);
        // A rectangle name outranks a frame name, and the object's type is asked when neither
        // occurs.
        state.frame = rect ? false : (frame ? true : !yxNamesEqual(facts.isA, "StaticRect"));
        if (!state.frame)
            state.caption = "Rectangle Style";
    }
    if (hasItem(form, StyleItemKind::PanelWidths)) {
        // The widths have no names, so they are taken from the combined bits: 0x1010 gives Bevel 2
        // (0x10 >> 3) and Border 2 (0x1000 >> 11).
        uint32_t bits = styleBitsFromText(style.c_str());
        state.bevel = static_cast<int>((bits >> 3) & 7);
        state.border = static_cast<int>((bits >> 11) & 7);
    }
    return state;
}

StyleFormState defaultStyleForm(const StyleForm& form, const StyleFormState& current) {
    // Starting from a copy keeps what the tables have no default for, such as the frame flag,
    // orientation and caption.
    StyleFormState state = current;
    if (!form.hasDefaults)
        return state;
    for (const StyleCheck& check : form.checks)
        state.checked[check.id] = check.defaultChecked;
    for (const StyleRadio& radio : form.radios)
        state.selected[radio.firstId] = radio.defaultId;
    if (hasItem(form, StyleItemKind::PanelWidths)) {
        state.bevel = 1;
        state.border = 0;
    }
    return state;
}

StyleFormResult writeStyleForm(const StyleForm& form, const StyleFormState& state,
                               const std::string& oldStyle, const StyleObjectFacts& facts) {
    if (form.kind == StyleFormKind::Window)
        return writeWindowStyleForm(form, state, oldStyle);
    StyleFormResult result;
    std::string& text = result.style;
    text = form.head;
    // Taken before the loop because the PanelWidths step below edits this list.
    std::vector<std::string> kept = keptStyleTokens(oldStyle, styleFormNames(form));
    bool defaultButton = false;
    for (const StyleItem& item : form.order) {
        switch (item.kind) {
        case StyleItemKind::Check:
            if (const StyleCheck* check = findCheck(form, item.id)) {
                // The inequality covers both kinds of box: an ordinary one writes when checked, a
                // whenAbsent one when unchecked.
                if (isChecked(state, check->id) != check->whenAbsent)
                    appendStyleName(text, check->name);
            }
            break;
        case StyleItemKind::Radio:
            if (const StyleRadio* radio = findRadio(form, item.id)) {
                // This break leaves the switch, not the loop, so later items are still written.
                if (radio->silencedByCheck && isChecked(state, radio->silencedByCheck))
                    break;
                auto found = state.selected.find(radio->firstId);
                int id = found == state.selected.end() ? radio->fallbackId : found->second;
                const auto& choices = (!state.frame && !radio->writesWithoutFrame.empty())
                                          ? radio->writesWithoutFrame
                                          : radio->writes;
                // A choice with a null name, or an id with no choice, adds nothing, not even a
                // separator.
                if (const char* name = choiceName(choices, id))
                    appendStyleName(text, name);
            }
            break;
        case StyleItemKind::Name:
            appendStyleName(text, item.name);
            break;
        case StyleItemKind::Multiline:
            if (yxNamesEqual(facts.formatType, "qEditBox", YxCString::foldCase)) {
                appendStyleName(text, "ES_MULTILINE");
            }
            break;
        case StyleItemKind::SortedList:
            if (!yxNamesEqual(facts.typeValue, "qListBoxUnsorted"))
                appendStyleName(text, "LBS_SORT");
            break;
        case StyleItemKind::ButtonKind:
            // Remembered for buttonLongStyle after the loop, so that the text and the number agree
            // on the button kind.
            defaultButton = yxNamesEqual(facts.typeValue, "qDefPushButton", YxCString::foldCase);
            appendStyleName(text, defaultButton ? "BS_DEFPUSHBUTTON" : "BS_PUSHBUTTON");
            break;
        case StyleItemKind::Orientation:
            appendStyleName(text, state.vertical ? "SBS_VERT" : "SBS_HORZ");
            break;
        case StyleItemKind::PanelWidths: {
            // Both numbers are written even when zero: Bevel 2 and Border 1 give "0x10|0x800", and
            // two zeros give "0x0|0x0".
            appendStyleName(text, hexNumber(uint32_t(clampPanelWidth(state.bevel)) << 3).c_str());
            appendStyleName(text, hexNumber(uint32_t(clampPanelWidth(state.border)) << 11).c_str());
            // The widths are written anew: a kept number keeps only its other bits.
            std::vector<std::string> others;
            for (const std::string& token : kept) {
                if (!isNumberToken(token)) {
                    others.push_back(token);
                    continue;
                }
                // Without this the old width bits would be combined with the new ones. A kept
                // "0x4008" becomes "0x4000", and "0x1018" holds nothing but width bits and
                // disappears. Base 0 lets strtoul read both hex and decimal.
                uint32_t rest =
                    uint32_t(std::strtoul(token.c_str(), nullptr, 0)) & ~(kBevelMask | kBorderMask);
                if (rest)
                    others.push_back(hexNumber(rest));
            }
            kept = others;
            break;
        }
        }
    }
    appendKeptTokens(text, kept);
    // The number is built last, from the same kept tokens that were just appended to the text.
    if (hasItem(form, StyleItemKind::ButtonKind)) {
        result.longStyle = buttonLongStyle(defaultButton, state, kept);
    }
    return result;
}
