/*
 * Builds the main window's row of command buttons from fixed tables: kButtons places each button
 * and picks its picture, kTips names it for the tool tips. The constructor loads the face strip
 * and the tip manager first, because each button takes the strip and is then registered for tips,
 * and it links the menu once the buttons exist. enableProjectButtons later switches the buttons
 * listed in kProjectButtons as one group.
 */
#include "shell/app/main_tool_bar.h"

#include "controlpack/bars/menu_help_table.h"
#include "controlpack/controls/bitmap_button.h"
#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/layout/qarvo_bands.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "shell/app/shell_resource_ids.h"
#include "ui/widgets/tool_tip_manager.h"

namespace {

struct MainToolButton {
    int command;
    // Buttons in a group step by 31, one less than their width of 32, so neighbours share a pixel
    // column; a step of 37 or 38 leaves 5 or 6 pixels between groups.
    int x;
    // Save's 168 cuts columns 168 to 192, the eighth face of the strip.
    int faceX;
};

// Creation order; every button 32 x 23 at y 1, its face the 24 x 16 part of the strip at faceX.
constexpr MainToolButton kButtons[] = {
    {CMD_NEW, 3, 216},           {CMD_OPEN, 34, 96},
    {CMD_SAVE, 65, 168},         {CMD_TEST, 102, 192},
    {CMD_GENERATE, 133, 72},     {CMD_GENERATE_AND_MAKE, 164, 264},
    {CMD_EDIT_SOURCE, 195, 48},  {CMD_MAKE, 226, 24},
    {CMD_RUN, 257, 144},         {CMD_PROJECT_MANAGER, 295, 120},
    {CMD_HELP_CONTENTS, 333, 240},
};

const MenuHelpEntry kTips[] = {
    {CMD_NEW, "New"},
    {CMD_OPEN, "Open"},
    {CMD_SAVE, "Save"},
    {CMD_TEST, "Test app"},
    {CMD_GENERATE, "Generate"},
    {CMD_GENERATE_AND_MAKE, "Generate & make"},
    {CMD_EDIT_SOURCE, "Edit files"},
    {CMD_MAKE, "Make"},
    {CMD_RUN, "Run app"},
    {CMD_PROJECT_MANAGER, "Project manager"},
    {CMD_HELP_CONTENTS, "Help"},
    {CMD_OBJECT_DEFINITIONS, "Object definitions"},
    {CMD_SOURCE_DRIVERS, "Source drivers"},
    {0, nullptr},
};

constexpr int kProjectButtons[] = {CMD_SAVE, CMD_TEST,  CMD_GENERATE, CMD_GENERATE_AND_MAKE,
                                   CMD_EDIT_SOURCE, CMD_MAKE, CMD_RUN, CMD_PROJECT_MANAGER};

}  // namespace

MainToolBar::MainToolBar(QarvoWindow* mainWindow)
    : ToolBar(mainWindow, new QarvoRelativeSizer(qarvoPlaceFill, 0, mainWindow->sizer()),
              barEdgeFromDock, 0) {
    faces_ = new QarvoBitmap(QarvoResId(IDB_MAIN_TOOL_BAR));
    tips_ = new ToolTipManager(mainWindow);
    tips_->setTips(kTips);
    for (const MainToolButton& b : kButtons) {
        ToolBarButton* button = new ToolBarButton(this, new QarvoSizer(b.x, 1, 32, 23), 0,
                                                  b.command, faces_,
                                                  QarvoRect(b.faceX, 0, b.faceX + 24, 16));
        button->show(SW_SHOW);
        tips_->addWindow(button);
    }
    linkMenu();
}

MainToolBar::~MainToolBar() {
    delete tips_;
    tips_ = nullptr;
    delete faces_;
}

void MainToolBar::enableProjectButtons(bool enable) {
    for (int command : kProjectButtons)
        enableCommand(command, enable ? 1 : 0);
}
