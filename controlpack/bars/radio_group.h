// Radio groups over a range of button ids of one window (a tool bar or any framework window):
// exactly one button of the range is checked; a click on another moves the check and the tab
// stop to it. The bound form keeps the checked id in an int of the program.
#pragma once

#include "qarvo/core/qarvo_handler.h"

class QarvoWindow;
class ToolBar;

// Hands a new group to the bar, which deletes it with itself.
struct AdoptedByBar {};

class RadioGroup : public QarvoMessageFilter {
public:
    RadioGroup(QarvoWindow* window, int firstId, int lastId);
    RadioGroup(AdoptedByBar, ToolBar* bar, int firstId, int lastId);
    ~RadioGroup() override;
    int filter(QarvoEvent& event) override;

    int onClick(QarvoEvent& event);
    int select(int id);
    int isChecked(int id) const;
    void enableAll(int enable);

    bool covers(int id) const { return id >= first_ && id <= last_; }
    int firstId() const { return first_; }
    int lastId() const { return last_; }
    int checkedId() const { return checked_; }

protected:
    QarvoWindow* window_;
    int first_;
    int last_;
    int checked_;
};

class BoundRadioGroup : public RadioGroup {
public:
    BoundRadioGroup(QarvoWindow* window, int firstId, int lastId, int* variable);
    BoundRadioGroup(AdoptedByBar, ToolBar* bar, int firstId, int lastId, int* variable);
    // ---- after the filter's operations ----
    virtual int loadData();
    virtual int validate();
    virtual int storeData();
    // ---- end ----

private:
    void bindButtons();

    int* variable_;
};
