/*
 * Makes text panes whose content comes from the system clock and the keyboard's toggle keys,
 * polled by timers. Each constructor measures sample text for a fixed width and adds 8 to it. The
 * clock's tick only invalidates the pane, while keyTick() draws at once; both hold back during
 * line help. The draw() methods work out the text, store it with assignText() and leave the output
 * to TextPane::draw().
 */
#include "controlpack/bars/standard_panes.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "controlpack/bars/status_line.h"
#include "controlpack/items/item_lock.h"
#include "qarvo/core/qarvo_timer.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_sizer.h"

namespace {

constexpr int standardPaneFlags = paneCentred | paneNoGap;
constexpr unsigned clockPeriod = 500;
constexpr unsigned keyPeriod = 1000;

int widthOf(StatusLine* line, const char* text) {
    return line->display()->textExtent(text).cx;
}

// As wide as the text with every character an "M".
int emWidth(StatusLine* line, const QarvoString& text) {
    return widthOf(line, std::string(static_cast<size_t>(text.length()), 'M').c_str());
}

}  // namespace

// ---- ClockFormat ----

ClockFormat ClockFormat::fromProfile() {
    ClockFormat f;
    // Missing entries give a 12-hour clock with ":", "AM" and "PM".
    f.twentyFourHour = static_cast<int>(GetProfileIntA("intl", "iTime", 0));
    GetProfileStringA("intl", "sTime", ":", f.separator, sizeof f.separator);
    GetProfileStringA("intl", "s1159", "AM", f.morning, sizeof f.morning);
    GetProfileStringA("intl", "s2359", "PM", f.afternoon, sizeof f.afternoon);
    return f;
}

QarvoString ClockFormat::format(const std::tm& t) const {
    char text[32];
    if (twentyFourHour == 1) {
        std::snprintf(text, sizeof text, "%02d%s%02d", t.tm_hour, separator, t.tm_min);
    } else {
        // Hours 0 and 12 both leave 0, which is shown as 12: 00:05 becomes "12:05 AM" and 13:05
        // becomes "1:05 PM".
        int hour = t.tm_hour % 12;
        std::snprintf(text, sizeof text, "%d%s%02d %s", hour == 0 ? 12 : hour, separator, t.tm_min,
                      t.tm_hour < 12 ? morning : afternoon);
    }
    return QarvoString(text);
}

// ---- TimePane ----

TimePane::TimePane(StatusLine* line, int kind, int paneId)
    : TextPane(line, nullptr, paneId, standardPaneFlags), format_(ClockFormat::fromProfile()) {
    timer_ = new QarvoTimer(clockPeriod, this, &TimePane::tick);
    shown_ = std::time(nullptr);
    char sample[16];
    // The sample uses "M" in place of digits and suffix, so the width does not depend on the time
    // shown. The 12-hour form has a single "M" for the hour.
    std::snprintf(sample, sizeof sample, format_.twentyFourHour == 1 ? "MM%sMM" : "M%sMM MM",
                  format_.separator);
    setSizer(new QarvoRelativeSizer(kind, widthOf(line, sample) + 8, line->sizer()));
    makeGapSizer();
}

TimePane::~TimePane() {
    // The timer calls tick() on this pane, so it must not outlive it.
    delete timer_;
    timer_ = nullptr;
}

int TimePane::tick(QarvoEvent&) {
    std::time_t now = std::time(nullptr);
    // Whole minutes are compared, not elapsed time: going from second 119 to 120 redraws, going
    // from 120 to 179 does not.
    if (now / 60 != shown_ / 60) {
        // Updated even when line help holds back the redraw, so the next draw() shows the new
        // minute.
        shown_ = now;
        if (!line_->lineHelpShown())
            invalidate();
    }
    return 0;
}

void TimePane::draw(const QarvoRect* rect) {
    std::tm local = {};
    std::time_t t = shown_;
    // localtime() returns a pointer to shared storage, so the result is copied. If it fails, the
    // zeroed time is shown as midnight.
    if (const std::tm* lt = std::localtime(&t))
        local = *lt;
    assignText(format_.format(local));
    TextPane::draw(rect);
}

// ---- KeyStatePane ----

KeyStatePane::KeyStatePane(StatusLine* line, int kind, int paneId, const char* onText,
                           const char* offText)
    : TextPane(line, nullptr, paneId, standardPaneFlags), on_(onText), off_(offText) {
    // Without an on text the pane makes room for three letters, as in the "NUM" and "CAP" that the
    // derived panes pass as names.
    int onWidth = onText ? emWidth(line, on_) : widthOf(line, "MMM");
    int offWidth = offText ? emWidth(line, off_) : 0;
    setSizer(new QarvoRelativeSizer(kind, std::max(onWidth, offWidth) + 8, line->sizer()));
    makeGapSizer();
    setText(offText);
}

KeyStatePane::~KeyStatePane() = default;

void KeyStatePane::drawKeyState(int virtualKey, const char* name) {
    // The low bit is the toggle state; whether the key is held down is in the high bit.
    if (GetKeyState(virtualKey) & 1)
        assignText(on_.isEmpty() ? name : on_.c_str());
    else
        assignText(off_.isEmpty() ? "" : off_.c_str());
    // The qualified call is needed: a virtual draw() would come back here through the derived pane
    // and never end.
    TextPane::draw(nullptr);
}

int KeyStatePane::keyTick(QarvoEvent&) {
    if (!line_->lineHelpShown())
        draw(nullptr);
    return 0;
}

NumLockPane::NumLockPane(StatusLine* line, int kind, int paneId, const char* onText,
                         const char* offText)
    : KeyStatePane(line, kind, paneId, onText, offText) {
    // keyTick() is declared in KeyStatePane, so its member pointer has that class's type and the
    // object pointer is cast to match.
    timer_ = new QarvoTimer(keyPeriod, static_cast<KeyStatePane*>(this), &NumLockPane::keyTick);
}

NumLockPane::~NumLockPane() {
    // Deleted here, while the derived draw() that keyTick() relies on is still in place.
    delete timer_;
    timer_ = nullptr;
}

void NumLockPane::draw(const QarvoRect*) {
    drawKeyState(VK_NUMLOCK, "NUM");
}

CapsLockPane::CapsLockPane(StatusLine* line, int kind, int paneId, const char* onText,
                           const char* offText)
    : KeyStatePane(line, kind, paneId, onText, offText) {
    timer_ = new QarvoTimer(keyPeriod, static_cast<KeyStatePane*>(this), &CapsLockPane::keyTick);
}

CapsLockPane::~CapsLockPane() {
    delete timer_;
    timer_ = nullptr;
}

void CapsLockPane::draw(const QarvoRect*) {
    drawKeyState(VK_CAPITAL, "CAP");
}
