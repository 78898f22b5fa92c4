/*
 * Finds the checked button of an id range at construction and moves the check with select() on
 * each click. checked_ tells select() which button to clear, so it has to agree with what the
 * buttons show. The bound form adds a program variable: loadData() selects from it and storeData()
 * writes checked_ back.
 */
#include "controlpack/bars/radio_group.h"

#include "controlpack/bars/tool_bar.h"
#include "controlpack/controls/check_radio.h"
#include "qarvo/windows/qarvo_window.h"

RadioGroup::RadioGroup(QarvoWindow* window, int firstId, int lastId)
    : window_(window), first_(firstId), last_(lastId), checked_(firstId) {
    bool found = false;
    // The lowest checked id wins. If none is checked, checked_ keeps first_ and that button is
    // checked below to match.
    for (int id = first_; id <= last_ && !found; ++id) {
        if (isChecked(id)) {
            checked_ = id;
            found = true;
        }
    }
    if (!found)
        ToolBar::setButtonCheck(ToolBar::buttonById(window_, first_), 1);
    if (window_)
        window_->addCommandHandler(this, &RadioGroup::onClick, first_, last_);
}

RadioGroup::RadioGroup(AdoptedByBar, ToolBar* bar, int firstId, int lastId)
    : RadioGroup(bar, firstId, lastId) {
    if (bar)
        bar->adoptRadioGroup(this);
}

// A group that goes before its window takes its click handler with it.
RadioGroup::~RadioGroup() {
    if (window_ && !window_->isDestroyed())
        window_->removeHandlersOf(this);
}

int RadioGroup::filter(QarvoEvent&) {
    return 0;
}

int RadioGroup::onClick(QarvoEvent& event) {
    // Notification code 0 is BN_CLICKED; the low word holds the button's id.
    if (HIWORD(event.wParam) == 0)
        select(LOWORD(event.wParam));
    return 0;
}

int RadioGroup::select(int id) {
    int unchecked = 0;
    // The old button is cleared before the new one is set, so selecting the current id again
    // leaves it checked and with its tab stop.
    if (QarvoWindow* old = ToolBar::buttonById(window_, checked_)) {
        unchecked = ToolBar::setButtonCheck(old, 0);
        old->setStyle(old->style() & ~static_cast<DWORD>(WS_TABSTOP));
        old->applyStyle();
    }
    checked_ = id;
    int checked = 0;
    if (QarvoWindow* now = ToolBar::buttonById(window_, id)) {
        checked = ToolBar::setButtonCheck(now, 1);
        now->setStyle(now->style() | WS_TABSTOP);
        now->applyStyle();
    }
    // Answers 1 only when both buttons were found and both setButtonCheck() calls answered
    // nonzero.
    return unchecked && checked ? 1 : 0;
}

int RadioGroup::isChecked(int id) const {
    return ToolBar::buttonCheck(ToolBar::buttonById(window_, id)) ? 1 : 0;
}

void RadioGroup::enableAll(int enable) {
    for (int id = first_; id <= last_; ++id)
        ToolBar::enableButton(ToolBar::buttonById(window_, id), enable);
}

// ---- BoundRadioGroup ----

BoundRadioGroup::BoundRadioGroup(QarvoWindow* window, int firstId, int lastId, int* variable)
    : RadioGroup(window, firstId, lastId), variable_(variable) {
    // The base constructor has already settled on a button. With range 100 to 102, nothing checked
    // and the variable at 101, it checks 100 and loadData() then moves the check to 101.
    bindButtons();
    loadData();
}

BoundRadioGroup::BoundRadioGroup(AdoptedByBar tag, ToolBar* bar, int firstId, int lastId,
                                 int* variable)
    : RadioGroup(tag, bar, firstId, lastId), variable_(variable) {
    bindButtons();
    loadData();
}

void BoundRadioGroup::bindButtons() {
    if (!window_)
        return;
    for (QarvoWindow* child : window_->children()) {
        if (!covers(child->id()))
            continue;
        // Children of other types in the range are not bound, but select() still handles them by
        // id.
        if (auto* radio = dynamic_cast<qRadioButton3d*>(child))
            radio->bind(variable_);
    }
}

int BoundRadioGroup::loadData() {
    // A value outside the range selects nothing, so the current choice stays.
    if (variable_ && covers(*variable_))
        select(*variable_);
    return 1;
}

int BoundRadioGroup::validate() {
    return 1;
}

int BoundRadioGroup::storeData() {
    if (variable_)
        *variable_ = checked_;
    return 1;
}
