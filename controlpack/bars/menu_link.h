// MenuLink: mirrors the enabled and checked states of a bar's buttons to the menu items of the
// same ids, as they change (it hooks WM_ENABLE and BM_SETCHECK of each button it covers).
#pragma once

#include "qarvo/core/qarvo_handler.h"

class QarvoMenu;
class QarvoWindow;
class ToolBar;

enum : int { linkEnabled = 0x1, linkChecked = 0x2 };

class MenuLink : public QarvoMessageFilter {
public:
    // first 0 and last 0xFFFF cover every child of the bar.
    MenuLink(ToolBar* bar, int mode, QarvoMenu* menu, int firstId = 0, int lastId = 0xFFFF);
    ~MenuLink() override;
    int filter(QarvoEvent& event) override;
    // ---- after the filter's operations ----
    virtual void attach(QarvoWindow* button);
    virtual void detach(QarvoWindow* button);
    // ---- end ----

    QarvoMenu* menu() const { return menu_; }
    int mode() const { return mode_; }

private:
    bool coversEveryChild() const { return first_ == 0 && last_ == 0xFFFF; }
    template <class Fn>
    void forEachButton(Fn fn);

    ToolBar* bar_;
    QarvoMenu* menu_;
    int first_;
    int last_;
    int mode_;
};
