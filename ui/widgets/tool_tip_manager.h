// Tool tips for a set of button windows of one owner window: a button's text comes from a
// {command id, text} table by its window id, or from tipTextFor. The state machine of
// tool_tip_state.h decides when the popup shows; this class gives it the cursor, the framework's
// timers and the popup window.
#pragma once

#include <memory>
#include <vector>

#include "controlpack/bars/menu_help_table.h"
#include "qarvo/core/qarvo_object.h"
#include "qarvo/core/qarvo_string.h"
#include "ui/widgets/tool_tip_state.h"

class QarvoTimer;
class QarvoWindow;
class ToolTipWindow;
struct QarvoEvent;

class ToolTipManager : public QarvoObject, private ToolTipHost {
public:
    // owner: the window whose deactivation hides the tip; may be null.
    explicit ToolTipManager(QarvoWindow* owner);
    ~ToolTipManager() override;

    // The table is static and not owned.
    void setTips(const MenuHelpEntry* table) { tips_.set(table); }
    void addWindow(QarvoWindow* window);
    void removeWindow(QarvoWindow* window);
    void setEnabled(int flag) { state_.setEnabled(flag); }
    // The text for a window without an entry in the table; the manager's own is empty.
    virtual void tipTextFor(QarvoWindow* window, QarvoString& text);

    ToolTipWindow* tipWindow() const { return tipWindow_; }
    const ToolTipState& state() const { return state_; }
    // The tip window tells the manager it is being deleted.
    void tipWindowGone(ToolTipWindow* window);

protected:
    // What the desktop says: the framework window under the cursor (null for none or another
    // program's), and whether the active window is this program's. Tests on a shared display
    // replace them.
    virtual QarvoWindow* windowUnderCursor();
    virtual bool activeWindowIsOurs();

private:
    int onMouseMove(QarvoEvent& event);
    int onButtonDown(QarvoEvent& event);
    int onOwnerActivate(QarvoEvent& event);
    int onPoll(QarvoEvent& event);
    int onShowDelay(QarvoEvent& event);
    int onAutoHide(QarvoEvent& event);
    void unregister(QarvoWindow* window);

    // ---- ToolTipHost ----
    bool mouseButtonHeld() override { return buttonHeld_; }
    bool programActive() override { return activeWindowIsOurs(); }
    TipTarget targetUnderCursor() override { return windowUnderCursor(); }
    TipPoint targetOrigin(TipTarget target) override;
    std::string tipTextFor(TipTarget target) override;
    void startTimer(TipTimer timer, unsigned ms) override;
    void stopTimer(TipTimer timer) override;
    void setTipText(const std::string& text) override;
    void showTipAt(TipPoint point) override;
    void hideTipWindow() override;

    QarvoWindow* owner_;
    std::vector<QarvoWindow*> watched_;
    MenuHelpTable tips_;
    ToolTipWindow* tipWindow_ = nullptr;
    ToolTipState state_;
    std::unique_ptr<QarvoTimer> timers_[kTipTimerCount];
    bool buttonHeld_ = false;
};
