// The File menu with the recent files after its fixed items, and the Tools menu of the user's
// tools, both rebuilt from data.
#include "qarvo/menus/qarvo_menu.h"
#include "shell/app/main_frame.h"
#include "shell/app/shell_resource_ids.h"
#include "shell/core/system_options_file.h"
#include "shell/core/tools_list.h"
#include "shell/state/program_state.h"

namespace {

constexpr int kFileMenuPosition = 0;
constexpr int kToolsMenuPosition = 3;

// Puts the popup in the bar's place of the old one and releases the popup object (its system
// menu now belongs to the bar).
void replacePopup(QarvoMenu& bar, int position, QarvoMenu* popup, const char* title,
                  bool redraw) {
    bar.removePopup(position);
    bar.insertPopup(position, popup, title);
    delete popup;
    if (redraw)
        bar.redraw();
}

}  // namespace

void MainFrame::rebuildRecentFilesMenu(bool redraw) {
    if (recentFiles_.entries().empty())
        return;
    QarvoMenu* popup = new QarvoMenu(QarvoResId(IDM_FILE_MENU));
    for (const ShellMenuItem& item : recentFiles_.menuItems())
        popup->appendItem(static_cast<int>(item.id), item.text.c_str());
    replacePopup(*menuBar_, kFileMenuPosition, popup, "&File", redraw);
    if (projectCommandsGrayed_)
        menuBar_->disableItem(CMD_SAVE_AS, 1);
}

void MainFrame::rebuildToolsMenu(bool redraw) {
    QarvoMenu* popup = new QarvoMenu();
    if (systemOptions) {
        for (const ShellMenuItem& item : toolMenuItems(optionValues(*systemOptions, "Tools")))
            popup->appendItem(static_cast<int>(item.id), item.text.c_str());
    }
    replacePopup(*menuBar_, kToolsMenuPosition, popup, "&Tools", redraw);
}
