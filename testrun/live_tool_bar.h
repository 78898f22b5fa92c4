// The tool bar of a live window: the pack's bar whose buttons send the commands of the menu items
// they are linked to, which reach the window's TestWindow, and whose own controls click the
// objects of the tool bar object's "Controls".
#pragma once

#include "controlpack/bars/tool_bar.h"
#include "testrun/test_window.h"

class ObjectInstance;
class QarvoBitmap;
class TestWindow;

class LiveToolBar : public ToolBar {
public:
    LiveToolBar(QarvoWindow* parent, QarvoSizer* sizer, QarvoBitmap* strip, TestWindow* test,
                DWORD barStyle);
    LiveToolBar(NestedForm, QarvoWindow* parent, QarvoSizer* sizer, QarvoBitmap* strip,
                TestWindow* test, DWORD barStyle);
    ~LiveToolBar() override;
    int onCommand(QarvoEvent& event) override;

    QarvoBitmap* strip() const { return strip_; }
    // The objects the bar's controls click, by command id.
    void setClickTargets(ClickTargets targets) { clicks_ = std::move(targets); }

private:
    QarvoBitmap* strip_;
    TestWindow* test_;
    ClickTargets clicks_;
};
