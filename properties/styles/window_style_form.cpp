// The window form: frame type and border chosen in two lists, one combination written as a
// single name, the scroll bars only for a Window, and the caption cleared with WS_CAPTION.
#include "foundation/yxcompare.h"
#include "properties/styles/style_form_internal.h"

namespace {

// These values are the keys of StyleFormState::checked. Reading and writing share them, so a box
// stored under one of them is found again by boxChecked.
enum WindowBox : int {
    kCaption = 126,
    kMaximize = 127,
    kMinimize = 128,
    kSystemMenu = 129,
    kVScroll = 130,
    kHScroll = 131
};

// Indexed by the selection in the type list, so the order must agree with the numbers
// readWindowStyleForm stores: WS_POPUP is 1 and WS_CHILD is 2.
const char* const kTypeNames[] = {"WS_OVERLAPPED", "WS_POPUP", "WS_CHILD"};
// Same rule for the border list; the null entry at 0 means no border, and the writer then adds no
// name.
const char* const kBorderNames[] = {nullptr, "WS_BORDER", "DS_MODALFRAME", "WS_THICKFRAME"};
constexpr int kSizeableBorder = 3;

// A box missing from the map counts as unchecked, so a partly filled state can be written.
bool boxChecked(const StyleFormState& state, int id) {
    auto found = state.checked.find(id);
    return found != state.checked.end() && found->second;
}

// Keeps the lookups in the name tables within bounds: with a count of 4, a missing selection, -1
// and 4 all become 0.
int chosen(const StyleFormState& state, int list, int count) {
    auto found = state.selected.find(list);
    int index = found == state.selected.end() ? 0 : found->second;
    return index >= 0 && index < count ? index : 0;
}

}  // namespace

StyleFormState readWindowStyleForm(const StyleForm& form, const std::string& style,
                                   const StyleObjectFacts& facts) {
    StyleFormState state;
    state.isWindow = yxNamesEqual(facts.isA, "Window");
    state.caption = state.isWindow ? form.caption : "Dialog Style";
    for (int id : {kCaption, kMaximize, kMinimize, kSystemMenu, kVScroll, kHScroll}) {
        state.checked[id] = false;
    }
    // Read ahead of the combined-name test, whose early return would otherwise lose the scroll
    // bars.
    if (state.isWindow) {
        state.checked[kHScroll] = styleHolds(style, "WS_HSCROLL");
        state.checked[kVScroll] = styleHolds(style, "WS_VSCROLL");
    }
    // Either combined name stands for all four boxes, the sizeable border and type 0. The return
    // matters: the separate tests below would overwrite these values.
    if (styleHolds(style, "qSTDFRAME") || styleHolds(style, "WS_OVERLAPPEDWINDOW")) {
        for (int id : {kSystemMenu, kMaximize, kMinimize, kCaption})
            state.checked[id] = true;
        state.selected[kWindowBorderList] = kSizeableBorder;
        state.selected[kWindowTypeList] = 0;
        return state;
    }
    // The first match wins, from the thickest frame down: a style holding both WS_THICKFRAME and
    // WS_BORDER selects 3.
    state.selected[kWindowBorderList] = styleHolds(style, "WS_THICKFRAME")   ? 3
                                        : styleHolds(style, "DS_MODALFRAME") ? 2
                                        : styleHolds(style, "WS_BORDER")     ? 1
                                                                             : 0;
    state.selected[kWindowTypeList] = styleHolds(style, "WS_POPUP")   ? 1
                                      : styleHolds(style, "WS_CHILD") ? 2
                                                                      : 0;
    state.checked[kSystemMenu] = styleHolds(style, "WS_SYSMENU");
    state.checked[kMaximize] = styleHolds(style, "WS_MAXIMIZEBOX");
    state.checked[kMinimize] = styleHolds(style, "WS_MINIMIZEBOX");
    state.checked[kCaption] = styleHolds(style, "WS_CAPTION");
    return state;
}

StyleFormResult writeWindowStyleForm(const StyleForm& form, const StyleFormState& state,
                                     const std::string& oldStyle) {
    StyleFormResult result;
    std::string& text = result.style;
    int type = chosen(state, kWindowTypeList, 3);
    int border = chosen(state, kWindowBorderList, 4);
    // One box missing, another border or another type rules out the combined name. A popup with
    // border 1 and only the caption checked becomes WS_POPUP, WS_BORDER, WS_CAPTION.
    bool standardFrame = boxChecked(state, kSystemMenu) && boxChecked(state, kMaximize) &&
                         boxChecked(state, kMinimize) && boxChecked(state, kCaption) &&
                         border == kSizeableBorder && type == 0;
    if (standardFrame) {
        text = state.isWindow ? "qSTDFRAME" : "WS_OVERLAPPEDWINDOW";
    } else {
        text = kTypeNames[type];
        if (kBorderNames[border])
            appendStyleName(text, kBorderNames[border]);
        static const struct {
            int id;
            const char* name;
        } kBoxes[] = {{kSystemMenu, "WS_SYSMENU"},
                      {kMaximize, "WS_MAXIMIZEBOX"},
                      {kMinimize, "WS_MINIMIZEBOX"},
                      {kCaption, "WS_CAPTION"}};
        for (const auto& box : kBoxes) {
            if (boxChecked(state, box.id))
                appendStyleName(text, box.name);
        }
        // Assigned only here because the combined name already requires a checked caption.
        result.clearCaption = !boxChecked(state, kCaption);
    }
    // Added after either spelling, since neither combined name says anything about scrolling.
    if (state.isWindow) {
        if (boxChecked(state, kHScroll))
            appendStyleName(text, "WS_HSCROLL");
        if (boxChecked(state, kVScroll))
            appendStyleName(text, "WS_VSCROLL");
    }
    appendKeptTokens(text, keptStyleTokens(oldStyle, styleFormNames(form)));
    return result;
}
