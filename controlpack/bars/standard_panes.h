// The standard panes of a status line: a clock in the time format of the [intl] section of
// WIN.INI, redrawn when the minute changes (checked every 500 ms), and the NUM LOCK and CAPS LOCK
// indicators, redrawn every second. None of them redraws while the line shows menu help across
// the whole line.
#pragma once

#include <ctime>

#include "controlpack/bars/status_pane.h"

class QarvoTimer;

// The clock's format: iTime (1: 24-hour dial), sTime (separator, at most 1 character), s1159 and
// s2359 (the morning and afternoon suffixes, at most 4 characters each).
struct ClockFormat {
    int twentyFourHour = 0;
    char separator[2] = ":";
    char morning[5] = "AM";
    char afternoon[5] = "PM";

    static ClockFormat fromProfile();
    // The clock text of a broken-down time ("09:07", "12:05 AM").
    QarvoString format(const std::tm& time) const;
};

class TimePane : public TextPane {
public:
    TimePane(StatusLine* line, int kind, int paneId);
    ~TimePane() override;
    void draw(const QarvoRect* rect) override;

    const ClockFormat& clockFormat() const { return format_; }
    std::time_t shownTime() const { return shown_; }
    void setShownTime(std::time_t t) { shown_ = t; }
    QarvoTimer* timer() const { return timer_; }
    int tick(QarvoEvent& event);

private:
    QarvoTimer* timer_ = nullptr;
    ClockFormat format_;
    std::time_t shown_ = 0;
};

class KeyStatePane : public TextPane {
public:
    // on, off: null for none; the pane is as wide as the longer of them in "M"s.
    KeyStatePane(StatusLine* line, int kind, int paneId, const char* onText, const char* offText);
    ~KeyStatePane() override;

    const QarvoString& onText() const { return on_; }
    const QarvoString& offText() const { return off_; }

protected:
    // The text for the key's toggle state; `name` when the on text is empty.
    void drawKeyState(int virtualKey, const char* name);
    int keyTick(QarvoEvent& event);

    QarvoString on_;
    QarvoString off_;
};

class NumLockPane : public KeyStatePane {
public:
    NumLockPane(StatusLine* line, int kind, int paneId, const char* onText, const char* offText);
    ~NumLockPane() override;
    void draw(const QarvoRect* rect) override;
    QarvoTimer* timer() const { return timer_; }

private:
    QarvoTimer* timer_ = nullptr;
};

class CapsLockPane : public KeyStatePane {
public:
    CapsLockPane(StatusLine* line, int kind, int paneId, const char* onText, const char* offText);
    ~CapsLockPane() override;
    void draw(const QarvoRect* rect) override;
    QarvoTimer* timer() const { return timer_; }

private:
    QarvoTimer* timer_ = nullptr;
};
