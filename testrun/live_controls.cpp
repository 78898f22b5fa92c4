// The controls of a live window, made from the child objects of a "Controls" container.
#include <string>

#include "controlpack/controls/bitmap_button.h"
#include "controlpack/controls/check_radio.h"
#include "controlpack/controls/group_panel.h"
#include "controlpack/controls/static_text3d.h"
#include "controlpack/bars/radio_group.h"
#include "foundation/yxconvert.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"
#include "objects/property_value.h"
#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/controls/qarvo_edits.h"
#include "qarvo/controls/qarvo_list_controls.h"
#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/format/qarvo_format.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/system/qarvo_screen.h"
#include "testrun/control_ids.h"
#include "testrun/live_project.h"
#include "testrun/object_text.h"
#include "testrun/live_vocabulary.h"
#include "testrun/test_window.h"
#include "testrun/text_escapes.h"

namespace {

// A plain substring search: "CBS_DROPDOWN" is also found in "CBS_DROPDOWNLIST", so the order of
// tests matters to callers.
bool has(const std::string& text, const char* name) {
    return text.find(name) != std::string::npos;
}

// The style bits of kinds whose class decides part of them.
uint32_t kindStyle(int kind, uint32_t bits, ObjectInstance* object) {
    switch (kind) {
    case kindEdit:
        if (object->getProperty("Editable") == "N") {
            bits |= ES_READONLY;
        }
        // An edit field is a tab stop whatever its "Tabstop" property says, because this runs
        // after that property was applied.
        return bits | WS_TABSTOP;
    case kindStatic: {
        const std::string alignment = textOf(object, "Alignment");
        if (!alignment.empty()) {
            // The low two bits can hold centre or right from the Style text and must go before the
            // property's choice is added. "1" centres, "2" aligns right, any other text aligns
            // left without wrapping; an empty property leaves the Style text in charge.
            bits &= ~0x3u;
            bits |= alignment == "1" ? SS_CENTER : alignment == "2" ? SS_RIGHT : SS_LEFTNOWORDWRAP;
        }
        return bits;
    }
    case kindRadioButton:
        // Clears the bits of BS_RADIOBUTTON (4) and BS_AUTORADIOBUTTON (9), leaving the button
        // type to the control's class.
        return bits & ~0xDu;
    case kindCheckBox:
    case kindComboBox:
        // For a combo box these two bits are the CBS_ type, which buildLiveControls puts back from
        // the Style text just before creation.
        return bits & ~0x3u;
    case kindListBox:
        // Without this bit Windows trims the list box to a whole number of rows.
        return bits & ~uint32_t(LBS_NOINTEGRALHEIGHT);
    default:
        return bits;
    }
}

}  // namespace

// A field with a picture: a string picture for "qStringEdit", a numeric one for every other
// kind. The field shows its caption through the format; each field has its own buffer.
QarvoWindow* TestWindow::buildFormattedEdit(ObjectInstance* child, QarvoWindow* parent,
                                            QarvoSizer* sizer, uint32_t bits, int id,
                                            const char* text) {
    // The same flags go to the format and to the field, so both agree on showing guides.
    const unsigned flags = child->getProperty("Guides") == "Y" ? unsigned(FLD_SHOWGUIDES) : 0u;
    const std::string picture = textOf(child, "FormatPicture");
    if (child->getProperty("FormatType") == "qStringEdit") {
        fieldFormats_.emplace_back(new QarvoPictureFormat(flags, picture.c_str()));
    } else {
        fieldFormats_.emplace_back(new QarvoNumberFormat(flags, picture.c_str(), 0));
    }
    fieldTexts_.emplace_back(new QarvoString(text));
    // The field is given bare pointers to its text and format. Both are separate heap objects held
    // by the window's lists, so the pointers stay good when a list grows, but the entries must not
    // be removed while the field lives.
    return new QarvoFormattedEdit(parent, sizer, bits, id, fieldTexts_.back().get(),
                                  fieldFormats_.back().get(), flags);
}

QarvoWindow* TestWindow::buildLiveControls(ObjectContainer* controls, QarvoWindow* parent,
                                           QarvoFont* font, ClickTargets& clicks) {
    // With no container or no parent nothing is made and there is no control to focus.
    if (!controls || !parent) {
        return nullptr;
    }
    QarvoWindow* focus = nullptr;
    std::vector<RadioButtonEntry> radios;
    for (unsigned index = 0; index < controls->count(); ++index) {
        ObjectInstance* child = controls->at(index);
        const int kind = liveControlKindOf(textOf(child, "isA"));
        // The index counts every child, skipped ones too: an icon at 0 and a button without an id
        // at 1 give the button 3001, not 3000.
        const int id = controlCommandId(textOf(child, "Id"), int(index));
        // A negative kind is a type with no live control; icons are passed over here as well.
        if (kind < 0 || kind == kindStaticIcon) {
            continue;
        }
        // The window's controls count from beside its bars; a bar's own from the bar.
        const QarvoRect rect = parent == clientPane_ ? clientRect(child) : designedRect(child);
        const std::string caption = unescapeText(textOf(child, "Text"));
        const std::string styleText = textOf(child, "Style");
        // WS_TABSTOP from the Style text is dropped, and the "Tabstop" property decides below. The
        // text itself is kept, since the choice of focus still reads it.
        uint32_t bits = styleBitsFromText(styleText.c_str(), run_.styles) & ~uint32_t(WS_TABSTOP);
        if (child->getProperty("Disabled") == "Y")
            bits |= WS_DISABLED;
        if (child->getProperty("Tabstop") == "Y")
            bits |= WS_TABSTOP;
        const bool hidden = child->getProperty("Visible") == "N";
        if (hidden)
            bits &= ~uint32_t(WS_VISIBLE);
        // Runs last so that the kind's own rules override the bits gathered so far.
        bits = kindStyle(kind, bits | WS_CHILD, child);
        // Made before the kind is examined; each case hands it to its control, and the default
        // branch deletes it.
        QarvoSizer* sizer = new QarvoSizer(rect);
        const char* text = caption.c_str();
        const bool selected = child->getProperty("IsSelected") == "Y";
        QarvoWindow* control = nullptr;
        switch (kind) {
        case kindEdit:
            // MultiLine is asked before FormatType in each test: "N" gives a single line even when
            // FormatType is "qEditBox". With neither "Y" nor "N" the FormatType decides, and
            // anything but the two plain types becomes a field with a picture.
            if (child->getProperty("MultiLine") == "N" ||
                child->getProperty("FormatType") == "qEditLine") {
                control = new qEditLine(parent, sizer, bits, text, id);
            } else if (child->getProperty("MultiLine") == "Y" ||
                       child->getProperty("FormatType") == "qEditBox") {
                // ES_WANTRETURN makes Enter start a new line in the field instead of pressing a
                // dialog's default button.
                control =
                    new qEditBox(parent, sizer, bits | ES_WANTRETURN | ES_MULTILINE, text, id);
            } else {
                control = buildFormattedEdit(child, parent, sizer, bits, id, text);
            }
            if (QarvoEdit* edit = dynamic_cast<QarvoEdit*>(control)) {
                const int length = child->getIntProperty("Length");
                // Length limits plain fields only; zero or less leaves the control's own limit,
                // and a formatted field is left to its picture.
                if (length > 0 && !dynamic_cast<QarvoFormattedEdit*>(control)) {
                    edit->setTextLimit(length);
                }
            }
            break;
        case kindStatic:
        case kindStaticFrame:
        case kindStaticRect:
            control = new QarvoStatic(parent, sizer, bits, text, id, 1, -1, -1);
            // Takes the parent's colour so that the text does not stand on a patch of another
            // background.
            control->setBackColour(parent->backColour());
            break;
        case kindButton:
            control = new QarvoPushButton(parent, sizer, bits, text, id);
            break;
        case kindRadioButton: {
            QarvoRadioButton* radio = new QarvoRadioButton(parent, sizer, bits, text, id);
            radio->setChecked(selected ? 1 : 0);
            radio->setBackColour(parent->backColour());
            control = radio;
            break;
        }
        case kindCheckBox: {
            QarvoCheckBox* check = new QarvoCheckBox(parent, sizer, bits, text, id);
            check->setChecked(selected ? 1 : 0);
            check->setBackColour(parent->backColour());
            control = check;
            break;
        }
        case kindListBox:
            // The bit has to be set before creation, as Windows does not let a list box change its
            // selection mode afterwards.
            if (child->getProperty("MultiSelect") == "Y") {
                bits |= LBS_MULTIPLESEL;
            }
            if (child->getProperty("Type") == "qListBoxUnsorted") {
                control = new QarvoUnsortedListBox(parent, sizer, bits, text, id);
            } else {
                control = new QarvoListBox(parent, sizer, bits, text, id);
            }
            break;
        case kindComboBox:
            // The longer name is tested first because it contains the shorter one; the other way
            // round every drop-down list would become an editable drop-down. A text with neither
            // gives a simple combo box.
            bits |= has(styleText, "CBS_DROPDOWNLIST") ? CBS_DROPDOWNLIST
                    : has(styleText, "CBS_DROPDOWN")   ? CBS_DROPDOWN
                                                       : CBS_SIMPLE;
            control = new QarvoComboBox(parent, sizer, bits, text, id);
            break;
        case kindGroupBox:
            control = new QarvoGroupBox(parent, sizer, bits, text, id);
            break;
        case kindVScrollBar:
            control = new QarvoScrollBarControl(parent, sizer, bits | SBS_VERT, text, id);
            break;
        case kindHScrollBar:
            control = new QarvoScrollBarControl(parent, sizer, bits | SBS_HORZ, text, id);
            break;
        case kindCheckBox3d: {
            qCheckBox3d* check = new qCheckBox3d(parent, sizer, bits, text, id);
            if (selected)
                check->setCheck(1);
            control = check;
            break;
        }
        case kindRadioButton3d: {
            qRadioButton3d* radio = new qRadioButton3d(parent, sizer, bits, text, id);
            if (selected)
                radio->setCheck(1);
            control = radio;
            break;
        }
        case kindGroupBox3d:
            control = new qGroupBox3d(parent, sizer, bits, text, id);
            break;
        case kindPanel3d:
            control = new qPanel3d(parent, sizer, bits, text, id, 999, 999);
            break;
        case kindStaticText3d:
            control = new qStaticText3d(parent, sizer, bits, text, id);
            break;
        case kindBitmapButton: {
            const std::string file = textOf(child, "BitmapFile");
            // Without a file name the button is made with a null bitmap.
            QarvoBitmap* bitmap =
                file.empty() ? nullptr : new QarvoBitmap(parent->display(), file.c_str());
            control = new qBitmapButton(parent, sizer, bits, text, id, bitmap);
            // The show call at the end of the loop still follows, so a button with "Visible" "N"
            // ends up hidden.
            control->show(SW_SHOWNORMAL);
            break;
        }
        default:
            // No control takes the sizer for the remaining kinds, so it is freed here and the
            // child is skipped below.
            delete sizer;
            break;
        }
        if (!control) {
            continue;
        }
        // Links the command id to its design object. When two controls share an id, the later one
        // replaces the earlier.
        clicks[id] = child;
        if (font && control->hwnd()) {
            // The control uses the handle without owning it, so the font must live as long as the
            // controls do.
            SendMessageA(control->hwnd(), WM_SETFONT, WPARAM(font->handle()), TRUE);
        }
        // The first control whose Style text names WS_TABSTOP wins. The "Tabstop" property alone
        // does not qualify a control, and null is returned when no text has the name.
        if (!focus && has(styleText, "WS_TABSTOP")) {
            focus = control;
        }
        // Only buttons that were really created are listed, in container order, which is the order
        // radioGroupsOf relies on.
        if (kind == kindRadioButton || kind == kindRadioButton3d) {
            radios.push_back(
                {id, has(styleText, "WS_GROUP") || child->getProperty("BeginGroup") == "Y"});
        }
        if (kind == kindListBox || kind == kindComboBox) {
            PropertyValue* data = child->findProperty("InitialData");
            // An empty first value means no data at all, so the list stays empty instead of
            // showing one blank row.
            const bool entries = data && data->valueCount() > 0 && !data->values()[0].isEmpty();
            QarvoListBox* list = dynamic_cast<QarvoListBox*>(control);
            QarvoComboBox* combo = dynamic_cast<QarvoComboBox*>(control);
            // The entries flag is part of the loop condition, which keeps data from being read
            // when it is null.
            for (unsigned v = 0; entries && v < data->valueCount(); ++v) {
                const std::string entry = toStdString(data->values()[v]);
                if (list)
                    list->addString(entry.c_str());
                if (combo)
                    combo->addString(entry.c_str());
            }
            // Selected after filling, because row 0 does not exist before.
            if (list)
                list->select(0);
            if (combo)
                combo->select(0);
        }
        // Shown or hidden explicitly, whatever the class did while it was being made.
        control->show(hidden ? SW_HIDE : SW_SHOWNORMAL);
    }
    // Groups wait until all controls exist, since a range is closed only by the next group's start
    // or the end of the list. Radios 3002 and 3003 without group marks give one RadioGroup from
    // 3002 to 3003; a lone radio gives none.
    for (const RadioGroupRange& range : radioGroupsOf(radios)) {
        radioGroups_.emplace_back(new RadioGroup(parent, range.firstId, range.lastId));
    }
    return focus;
}
