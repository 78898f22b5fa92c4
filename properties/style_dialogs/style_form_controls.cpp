/*
 * Ties a style form to live dialog controls. open makes the controls and reads the object's style
 * into a state, show and shownState move states to and from the controls, and store turns a state
 * back into style text. open has to run first, since it fills the maps and the old text the others
 * use.
 */
#include "properties/style_dialogs/style_form_controls.h"

#include "properties/styles/style_form_object.h"
#include "qarvo/controls/qarvo_radio_group.h"
#include "ui/dialogs/bound_lists.h"

// The id must belong to a known form, because the lookup's result is dereferenced at once.
StyleFormControls::StyleFormControls(int resourceId) : form_(*findStyleForm(resourceId)) {}

void StyleFormControls::open(QarvoDialog& dialog, ObjectInstance& object) {
    for (const StyleCheck& check : form_.checks)
        checks_[check.id] = new BoundCheckBox(&dialog, check.id, nullptr, nullptr);
    for (const StyleRadio& radio : form_.radios) {
        int& selected = selected_[radio.firstId];
        // The fallback id holds until show finds a selection for this group in the state.
        selected = radio.fallbackId;
        new QarvoRadioGroup(&dialog, radio.firstId, radio.lastId, &selected, 0);
    }
    oldStyle_ = styleTextOf(object);
    opened_ = readStyleForm(form_, oldStyle_, styleFactsOf(object));
    show(opened_);
}

void StyleFormControls::show(const StyleFormState& state) {
    for (const auto& [id, box] : checks_) {
        auto found = state.checked.find(id);
        // An id the state does not mention is shown unchecked.
        box->setChecked(found != state.checked.end() && found->second ? 1 : 0);
    }
    for (auto& [firstId, selected] : selected_) {
        auto found = state.selected.find(firstId);
        if (found != state.selected.end())
            selected = found->second;
    }
}

StyleFormState StyleFormControls::shownState() const {
    // Starting from the opened state carries along values that have no control here, such as the
    // caption and the window dialog's list choices.
    StyleFormState state = opened_;
    for (const auto& [id, box] : checks_)
        state.checked[id] = box->isChecked() == 1;
    for (const auto& [firstId, selected] : selected_)
        state.selected[firstId] = selected;
    return state;
}

void StyleFormControls::store(ObjectInstance& object, const StyleFormState& state) const {
    // The facts are read now: the dialog's bound controls have stored "Type" and "FormatType".
    storeStyleResult(object, writeStyleForm(form_, state, oldStyle_, styleFactsOf(object)));
}

QarvoCheckBox* StyleFormControls::checkBox(int id) const {
    auto found = checks_.find(id);
    return found == checks_.end() ? nullptr : found->second;
}
