// The nineteen style forms. Checks and radio groups list the names each control reads (radio
// tests in their order, a longer name before a name it contains); `order` is the order of the
// names written after the head.
#include "properties/styles/style_form.h"

namespace {

using K = StyleItemKind;

// The id must belong to a StyleCheck of the same form: writeStyleForm silently skips an id it
// cannot find.
constexpr StyleItem check(int id) {
    return {K::Check, id, nullptr};
}
// A group is found by its first id, not by the id of the chosen button.
constexpr StyleItem radio(int firstId) {
    return {K::Radio, firstId, nullptr};
}
// The text is written whatever the controls show, and styleFormNames counts it as owned, so an old
// copy is not kept beside it.
constexpr StyleItem name(const char* text) {
    return {K::Name, 0, text};
}
// For the kinds whose text writeStyleForm works out itself, from the state or the object's facts.
constexpr StyleItem special(K kind) {
    return {kind, 0, nullptr};
}

// The four boxes most controls share, with their Defaults.
constexpr StyleCheck visible(bool on = false) {
    // The last field is the state set by Defaults. It has no effect in a form whose hasDefaults is
    // false, because defaultStyleForm returns before reading it.
    return {166, "WS_VISIBLE", nullptr, false, on};
}
constexpr StyleCheck tabStop(bool on = false) {
    return {167, "WS_TABSTOP", nullptr, false, on};
}
constexpr StyleCheck group(bool on = false) {
    return {168, "WS_GROUP", nullptr, false, on};
}
constexpr StyleCheck disabled() {
    return {169, "WS_DISABLED", nullptr, false, false};
}
// The alsoReads name checks the box but is not what gets written: WS_BORDER replaces it, and the
// old name is dropped as owned.
constexpr StyleCheck border(const char* alsoReads = nullptr) {
    return {124, "WS_BORDER", alsoReads, false, false};
}
constexpr StyleCheck vScroll(const char* alsoReads = nullptr) {
    return {130, "WS_VSCROLL", alsoReads, false, false};
}
constexpr StyleCheck hScroll() {
    return {131, "WS_HSCROLL", nullptr, false, false};
}
// Ids need to be unique just within one form; 176 and 179, for example, stand for different
// controls in different forms.
constexpr StyleCheck plain(int id, const char* text) {
    return {id, text, nullptr, false, false};
}

// Filled when this file's globals are initialised, and copied by makeForms. The first styleForms
// call must therefore come after that, not from another file's global initialiser.
const std::vector<StyleItem> kVTGD = {check(166), check(167), check(168), check(169)};

// Works on a copy, so the shared prefix stays intact. For the scroll bar the result is boxes 166,
// 167, 168 and 169, then Orientation.
std::vector<StyleItem> vtgdThen(std::vector<StyleItem> rest) {
    std::vector<StyleItem> order = kVTGD;
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

// The 3-D controls' shading, always the last name.
StyleRadio shading() {
    // The heavy names must be tested first, since "QTXT3D_INSETHEAVY" contains "QTXT3D_INSET" and
    // would otherwise read as 372. Button 371 is both fallback and default and writes no name.
    return {371,
            375,
            {{"QTXT3D_INSETHEAVY", 374},
             {"QTXT3D_INSET", 372},
             {"QTXT3D_RAISEDHEAVY", 375},
             {"QTXT3D_RAISED", 373}},
            371,
            {{371, nullptr},
             {372, "QTXT3D_INSET"},
             {373, "QTXT3D_RAISED"},
             {374, "QTXT3D_INSETHEAVY"},
             {375, "QTXT3D_RAISEDHEAVY"}},
            371,
            {},
            0};
}

// Left, Center, Right from SS_ names, with the fallback and default given.
StyleRadio staticPosition(int defaultId) {
    // SS_CENTER is not tested because Center is the fallback: a text with neither SS_LEFT nor
    // SS_RIGHT reads as 177. "SS_LEFTNOWORDWRAP" contains "SS_LEFT" and so reads as 176. The
    // fallback is independent of defaultId, which just the Defaults button uses.
    return {176,
            178,
            {{"SS_LEFT", 176}, {"SS_RIGHT", 178}},
            177,
            {{176, "SS_LEFT"}, {177, "SS_CENTER"}, {178, "SS_RIGHT"}},
            defaultId,
            {},
            0};
}

// One name read, one choice for it, another when it is absent.
StyleRadio twoWay(int firstId, const char* text, int idWhenPresent, int idOtherwise,
                  const char* nameOfPresent, const char* nameOfOther, int defaultId) {
    // The two ids must be firstId and firstId + 1, but either may be the one for the present name:
    // QCHK3D_CHECK selects 341 of 340/341, QGRP3D_INSET selects 330 of 330/331. A null name makes
    // that choice write nothing, so its absence is what is read back.
    return {firstId,
            firstId + 1,
            {{text, idWhenPresent}},
            idOtherwise,
            {{idWhenPresent, nameOfPresent}, {idOtherwise, nameOfOther}},
            defaultId,
            {},
            0};
}

std::vector<StyleForm> makeForms() {
    std::vector<StyleForm> forms;

    // The order is empty because writeStyleForm passes a Window form on before it would walk it.
    // The frame and type names have no check or radio here, so otherNames is what puts them among
    // the form's own names.
    forms.push_back({503,
                     "Window Style",
                     StyleFormKind::Window,
                     "",
                     false,
                     {plain(126, "WS_CAPTION"), plain(127, "WS_MAXIMIZEBOX"),
                      plain(128, "WS_MINIMIZEBOX"), plain(129, "WS_SYSMENU"), vScroll(), hScroll()},
                     {},
                     {},
                     {"qSTDFRAME", "WS_OVERLAPPEDWINDOW", "WS_OVERLAPPED", "WS_POPUP", "WS_CHILD",
                      "WS_BORDER", "DS_MODALFRAME", "WS_THICKFRAME"}});

    // Both button kinds are listed as owned, so changing the "Type" value replaces the old kind
    // instead of keeping it beside the new one. The ButtonKind item also makes this the form that
    // yields a longStyle.
    forms.push_back({511,
                     "Button Style",
                     StyleFormKind::Controls,
                     "WS_CHILD",
                     false,
                     {visible(), tabStop(), group(), disabled()},
                     {},
                     {special(K::ButtonKind), check(166), check(167), check(168), check(169)},
                     {"BS_DEFPUSHBUTTON", "BS_PUSHBUTTON"}});

    // ES_LEFT is written but not tested, because Left is the fallback. ES_MULTILINE follows the
    // format type and has no box; listing it under otherNames makes an old one vanish once the
    // type is no longer "qEditBox".
    forms.push_back(
        {512,
         "Edit Style",
         StyleFormKind::Controls,
         "WS_CHILD",
         false,
         {border(), visible(), tabStop(), group(), plain(179, "ES_AUTOHSCROLL"),
          plain(180, "ES_AUTOVSCROLL"), disabled(), plain(181, "ES_UPPERCASE"),
          plain(182, "ES_LOWERCASE"), vScroll(), hScroll(), plain(183, "ES_PASSWORD"),
          plain(184, "ES_NOHIDESEL"), plain(185, "ES_WANTRETURN"), plain(186, "ES_READONLY")},
         {{176,
           178,
           {{"ES_RIGHT", 178}, {"ES_CENTER", 177}},
           176,
           {{176, "ES_LEFT"}, {177, "ES_CENTER"}, {178, "ES_RIGHT"}},
           176,
           {},
           0}},
         {check(124), check(166), check(167), check(168), special(K::Multiline), check(179),
          check(180), check(181), check(182), check(183), check(131), check(130), check(184),
          check(169), radio(176), check(185), check(186)},
         {"ES_MULTILINE"}});

    // CBS_DROPDOWN has no test of its own: it is contained in "CBS_DROPDOWNLIST", and the
    // drop-down button 188 is the fallback anyway. A text naming none of the three kinds is
    // therefore written back with CBS_DROPDOWN.
    forms.push_back({513,
                     "Combo Box Style",
                     StyleFormKind::Controls,
                     "WS_CHILD",
                     false,
                     {plain(190, "CBS_SORT"), visible(), tabStop(), group(), disabled(), vScroll(),
                      plain(179, "CBS_AUTOHSCROLL"), plain(191, "CBS_DISABLENOSCROLL")},
                     {{187,
                       189,
                       {{"CBS_DROPDOWNLIST", 189}, {"CBS_SIMPLE", 187}},
                       188,
                       {{187, "CBS_SIMPLE"}, {188, "CBS_DROPDOWN"}, {189, "CBS_DROPDOWNLIST"}},
                       188,
                       {},
                       0}},
                     vtgdThen({check(190), check(130), check(179), check(191), radio(187)}),
                     {}});

    // LBS_STANDARD is a Windows combination of LBS_NOTIFY, LBS_SORT, WS_VSCROLL and WS_BORDER, and
    // is written back as its parts. For a sorted list, "LBS_STANDARD" alone becomes
    // "WS_CHILD|WS_BORDER|LBS_NOTIFY|LBS_SORT|WS_VSCROLL". LBS_SORT is listed as owned so that an
    // unsorted list loses an old one.
    forms.push_back({514,
                     "List Box Style",
                     StyleFormKind::Controls,
                     "WS_CHILD",
                     false,
                     {visible(), tabStop(), group(), disabled(), border("LBS_STANDARD"),
                      plain(194, "LBS_USETABSTOPS"), vScroll("LBS_STANDARD"), hScroll(),
                      plain(193, "LBS_DISABLENOSCROLL")},
                     {},
                     vtgdThen({check(124), name("LBS_NOTIFY"), check(194), special(K::SortedList),
                               check(130), check(131), check(193)}),
                     {"LBS_SORT"}});

    // The group is silenced by box 197 because the SS_ positions are values of one field, not
    // separate bits. SS_LEFTNOWORDWRAP is 0xC, so combining it with SS_CENTER (1) would give 0xD,
    // which is SS_OWNERDRAW.
    forms.push_back({516,
                     "Static Style",
                     StyleFormKind::Controls,
                     "WS_CHILD",
                     false,
                     {visible(), tabStop(), group(), disabled(), border(),
                      plain(197, "SS_LEFTNOWORDWRAP"), plain(196, "SS_NOPREFIX")},
                     {{176,
                       178,
                       {{"SS_CENTER", 177}, {"SS_RIGHT", 178}},
                       176,
                       {{176, "SS_LEFT"}, {177, "SS_CENTER"}, {178, "SS_RIGHT"}},
                       176,
                       {},
                       197}},
                     vtgdThen({check(124), check(197), check(196), radio(176)}),
                     {}});

    // Orientation is neither a check nor a radio, so its two names are listed as owned; otherwise
    // the old one would be kept beside the one now written.
    forms.push_back({517,
                     "Scroll Bar Style",
                     StyleFormKind::Controls,
                     "WS_CHILD",
                     false,
                     {visible(), disabled(), group(), tabStop()},
                     {},
                     vtgdThen({special(K::Orientation)}),
                     {"SBS_VERT", "SBS_HORZ"}});

    // Here 176 is a check box, not the position group that has this id elsewhere. The button kind
    // is a fixed name, written after the shared boxes.
    forms.push_back({518,
                     "Check Box Style",
                     StyleFormKind::Controls,
                     "WS_CHILD",
                     false,
                     {visible(), disabled(), group(), tabStop(), plain(176, "BS_LEFTTEXT")},
                     {},
                     vtgdThen({name("BS_AUTOCHECKBOX"), check(176)}),
                     {}});

    // Same controls as the check box form; the fixed button kind is what differs.
    forms.push_back({519,
                     "Radio Button Style",
                     StyleFormKind::Controls,
                     "WS_CHILD",
                     false,
                     {visible(), disabled(), group(), tabStop(), plain(176, "BS_LEFTTEXT")},
                     {},
                     vtgdThen({name("BS_AUTORADIOBUTTON"), check(176)}),
                     {}});

    // The head holds two names. styleFormNames splits it at the bar, so an old BS_GROUPBOX is
    // recognised and not written twice.
    forms.push_back({520,
                     "Group Box Style",
                     StyleFormKind::Controls,
                     "WS_CHILD|BS_GROUPBOX",
                     false,
                     {visible(), disabled(), group(), tabStop()},
                     {},
                     kVTGD,
                     {}});

    // The RECT and FRAME names of a colour select the same button; readStyleForm's frame flag
    // remembers which kind it was. From "SS_GRAYRECT", button 202 is selected, and choosing 201
    // then writes "SS_WHITERECT". Black has no test because it is the fallback. There is no
    // Disabled box, so an old WS_DISABLED is kept as a foreign token.
    forms.push_back({521,
                     "Frame Style",
                     StyleFormKind::Controls,
                     "WS_CHILD",
                     false,
                     {visible(), tabStop(), group()},
                     {{201,
                       203,
                       {{"SS_WHITERECT", 201},
                        {"SS_WHITEFRAME", 201},
                        {"SS_GRAYRECT", 202},
                        {"SS_GRAYFRAME", 202}},
                       203,
                       {{201, "SS_WHITEFRAME"}, {202, "SS_GRAYFRAME"}, {203, "SS_BLACKFRAME"}},
                       203,
                       {{201, "SS_WHITERECT"}, {202, "SS_GRAYRECT"}, {203, "SS_BLACKRECT"}},
                       0}},
                     {check(166), check(167), check(168), radio(201)},
                     {}});

    // WS_DISABLED is not owned here either, so it survives an edit and moves behind the form's
    // names.
    forms.push_back({522,
                     "Icon Style",
                     StyleFormKind::Controls,
                     "WS_CHILD|SS_ICON",
                     false,
                     {visible(), tabStop(), group()},
                     {},
                     {check(166), check(167), check(168)},
                     {}});

    // Three boxes are all this form owns: a WS_VISIBLE in the old text is not shown but is kept at
    // the end.
    forms.push_back({554,
                     "Pane Style",
                     StyleFormKind::Controls,
                     "WS_CHILD",
                     false,
                     {border(), vScroll(), hScroll()},
                     {},
                     {check(124), check(131), check(130)},
                     {}});

    // Text position is a radio pair here, where the plain check box form has one box. With nothing
    // kept, Defaults followed by OK gives "WS_CHILD|BS_AUTOCHECKBOX|WS_VISIBLE|WS_TABSTOP", since
    // the default radio buttons write no name.
    forms.push_back(
        {562,
         "Qarvo 3D CheckBox Style",
         StyleFormKind::Controls,
         "WS_CHILD|BS_AUTOCHECKBOX",
         true,
         {visible(true), tabStop(true), group(), disabled()},
         {twoWay(176, "BS_LEFTTEXT", 176, 177, "BS_LEFTTEXT", nullptr, 177),
          twoWay(340, "QCHK3D_CHECK", 341, 340, "QCHK3D_CHECK", nullptr, 340),
          twoWay(330, "QCHK3D_RAISED", 331, 330, "QCHK3D_RAISED", nullptr, 330), shading()},
         vtgdThen({radio(176), radio(340), radio(330), radio(371)}),
         {}});

    // Has its own QRDO3D_ name for the raised look and no counterpart to the check box form's 340
    // pair.
    forms.push_back(
        {563,
         "Qarvo 3D RadioButton Style",
         StyleFormKind::Controls,
         "WS_CHILD|BS_AUTORADIOBUTTON",
         true,
         {visible(true), tabStop(true), group(), disabled()},
         {twoWay(176, "BS_LEFTTEXT", 176, 177, "BS_LEFTTEXT", nullptr, 177),
          twoWay(330, "QRDO3D_RAISED", 331, 330, "QRDO3D_RAISED", nullptr, 330), shading()},
         vtgdThen({radio(176), radio(330), radio(371)}),
         {}});

    // SS_LEFTNOWORDWRAP reads as Left and is replaced by the position's name: kept beside a
    // position name it would make other static styles of the bits.
    forms.push_back({564,
                     "Qarvo 3D Static Text Style",
                     StyleFormKind::Controls,
                     "WS_CHILD",
                     true,
                     {visible(true), tabStop(), group(true), disabled(), border()},
                     {staticPosition(176), shading()},
                     vtgdThen({check(124), radio(176), radio(371)}),
                     {"SS_LEFTNOWORDWRAP"}});

    // What an absent name reads as differs from what Defaults sets: a text with none of these
    // names shows Center, Raised and Black, while Defaults selects Left, Raised and Gray. With
    // nothing kept, Defaults then writes
    // "WS_CHILD|WS_VISIBLE|WS_GROUP|QTXT3D_LEFT|QGRP3D_RAISED|QGRP3D_GRAY".
    forms.push_back({565,
                     "Qarvo 3D GroupBox Style",
                     StyleFormKind::Controls,
                     "WS_CHILD",
                     true,
                     {visible(true), tabStop(), group(true), disabled()},
                     {{176,
                       178,
                       {{"QTXT3D_LEFT", 176}, {"QTXT3D_RIGHT", 178}},
                       177,
                       {{176, "QTXT3D_LEFT"}, {177, "QTXT3D_CENTER"}, {178, "QTXT3D_RIGHT"}},
                       176,
                       {},
                       0},
                      twoWay(330, "QGRP3D_INSET", 330, 331, "QGRP3D_INSET", "QGRP3D_RAISED", 331),
                      twoWay(202, "QGRP3D_GRAY", 202, 203, "QGRP3D_GRAY", "QGRP3D_BLACK", 202),
                      shading()},
                     vtgdThen({radio(176), radio(330), radio(202), radio(371)}),
                     {}});

    // Black writes no name (the test run gives Gray and Black the same bits either way);
    // QPNL3D_BLACK is still the form's own name, so a stored one is not kept beside Gray.
    forms.push_back(
        {566,
         "Qarvo 3D Panel Style",
         StyleFormKind::Controls,
         "WS_CHILD",
         true,
         {visible(true), tabStop(), group(), disabled()},
         {staticPosition(177), twoWay(202, "QPNL3D_GRAY", 202, 203, "QPNL3D_GRAY", nullptr, 203),
          twoWay(332, "QPNL3D_ININSET", 332, 333, "QPNL3D_ININSET", "QPNL3D_INRAISED", 333),
          twoWay(330, "QPNL3D_OUTINSET", 330, 331, "QPNL3D_OUTINSET", "QPNL3D_OUTRAISED", 331),
          shading()},
         vtgdThen(
             {radio(176), radio(202), radio(332), radio(330), special(K::PanelWidths), radio(371)}),
         {"SS_LEFTNOWORDWRAP", "QPNL3D_BLACK"}});

    // The four QBB_ boxes are inverted: checked writes nothing, unchecked writes the name. The 420
    // tests go from longer to shorter names, as "QBB_OFFDEPON" contains "QBB_OFFDEP" and
    // "QBB_OFFONLY" contains "QBB_OFFON". With nothing kept, Defaults gives
    // "WS_CHILD|WS_VISIBLE|WS_TABSTOP|QBB_ONESTATE|QBB_OFFONLY|QBB_BOTTOM".
    forms.push_back(
        {567,
         "Qarvo Bitmap Button Style",
         StyleFormKind::Controls,
         "WS_CHILD",
         true,
         {visible(true),
          tabStop(true),
          group(),
          disabled(),
          {431, "QBB_BORDEROFF", nullptr, true, true},
          {124, "QBB_FULL", nullptr, true, true},
          {411, "QBB_FOCUSRECTOFF", nullptr, true, true},
          {412, "QBB_TEXTFOCUSRECTOFF", nullptr, true, true}},
         {twoWay(400, "QBB_TWOSTATE", 401, 400, "QBB_TWOSTATE", "QBB_ONESTATE", 400),
          {420,
           423,
           {{"QBB_OFFDEPON", 423}, {"QBB_OFFDEP", 421}, {"QBB_OFFONLY", 420}, {"QBB_OFFON", 422}},
           420,
           {{420, "QBB_OFFONLY"}, {421, "QBB_OFFDEP"}, {422, "QBB_OFFON"}, {423, "QBB_OFFDEPON"}},
           420,
           {},
           0},
          // Each position button writes the side opposite its label.
          {176,
           179,
           {{"QBB_LEFT", 176}, {"QBB_RIGHT", 178}, {"QBB_TOP", 177}},
           179,
           {{176, "QBB_LEFT"}, {177, "QBB_TOP"}, {178, "QBB_RIGHT"}, {179, "QBB_BOTTOM"}},
           179,
           {},
           0},
          shading()},
         vtgdThen({check(431), check(124), check(411), check(412), radio(400), radio(420),
                   radio(176), radio(371)}),
         {}});
    return forms;
}

}  // namespace

const std::vector<StyleForm>& styleForms() {
    // Built on the first call and then unchanged, so references and pointers to a form stay valid
    // while the program runs.
    static const std::vector<StyleForm> forms = makeForms();
    return forms;
}

const StyleForm* findStyleForm(int resourceId) {
    // The pointer leads into that static list and must not be deleted; an unknown id gives null,
    // which callers have to check.
    for (const StyleForm& form : styleForms()) {
        if (form.resourceId == resourceId)
            return &form;
    }
    return nullptr;
}
