// The main window's tool bar: eleven bitmap buttons cut from one strip of faces, with tool tips
// from a table, linked to the main window's menu.
#pragma once

#include "controlpack/bars/tool_bar.h"

class QarvoBitmap;
class ToolTipManager;

class MainToolBar : public ToolBar {
public:
    explicit MainToolBar(QarvoWindow* mainWindow);
    ~MainToolBar() override;
    // Save, Test, Generate, Generate and make, Edit source, Make, Run and Project Manager.
    void enableProjectButtons(bool enable);
    ToolTipManager* tips() const { return tips_; }

private:
    QarvoBitmap* faces_ = nullptr;
    ToolTipManager* tips_ = nullptr;
};
