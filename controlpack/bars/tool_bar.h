// ToolBar: the bar of buttons a frame docks along one of its edges. Its buttons are ordinary
// child windows laid out by a row arranger; the bar paints an edge line or a 3-D bevel, offers
// operations by command id (enable, check, radio groups over id ranges, command handlers) and a
// menu link that mirrors the buttons' enabled and checked states to the owner frame's menu.
// Clicks and hover help of the buttons go on to the owner frame.
#pragma once

#include <vector>

#include "controlpack/bars/item_pane.h"
#include "controlpack/bars/status_line.h"

class RowArranger;
class PanelBevelItem;
class MenuLink;
class RadioGroup;

// Bar styles.
enum : unsigned {
    barEdgeFromDock = 0x1,
    barLineRight = 0x2,
    barLineLeft = 0x4,
    barLineTop = 0x8,
    barLineBottom = 0x10,
    barBevel = 0x200,
};

class ToolBar : public ItemPane {
public:
    ToolBar(QarvoWindow* parent, QarvoSizer* sizer, DWORD barStyle, DWORD style);
    ToolBar(NestedForm, QarvoWindow* parent, QarvoSizer* sizer, DWORD barStyle, DWORD style);
    ~ToolBar() override;
    LRESULT handleMessage(QarvoEvent& event) override;
    int onSize(QarvoEvent& event) override;
    int onPaint(QarvoEvent& event) override;

    QarvoWindow* owner() const;
    DWORD barStyle() const { return barStyle_; }
    PanelBevelItem* bevel() const { return bevel_; }

    // ---- layout ----
    QarvoSize margin() const;
    void setMargin(QarvoSize margin);
    QarvoSize gap() const;
    void setGap(QarvoSize gap);
    int horizontal() const;
    void setHorizontal(int flag);
    RowArranger* arranger() const { return arranger_; }

    // ---- commands by id ----
    // The first child of the window with that id, or null.
    static QarvoWindow* buttonById(const QarvoWindow* window, int id);
    void enableCommand(int id, int enable);
    int isCommandEnabled(int id) const;
    int checkCommand(int id, int check);
    int isCommandChecked(int id) const;
    // BM_SETCHECK through the button's window procedure; nothing (answer 0) when checking a
    // button that is already checked.
    static int setButtonCheck(QarvoWindow* button, int check);
    static int buttonCheck(QarvoWindow* button);
    static void enableButton(QarvoWindow* button, int enable);

    // ---- handlers ----
    using QarvoWindow::addCommandHandler;
    using QarvoWindow::removeCommandHandler;
    // Every command of the bar's buttons.
    template <class T>
    void addCommandHandler(T* receiver, int (T::*fn)(QarvoEvent&)) {
        QarvoWindow::addCommandHandler(receiver, fn, 0);
    }
    // Takes out the receiver's own handler for every command (another receiver's stays).
    template <class T>
    void removeCommandHandler(T* receiver, int (T::*fn)(QarvoEvent&)) {
        QarvoWindow::removeCommandHandler(receiver, fn, 0);
    }
    // The bar deletes the group.
    void adoptRadioGroup(RadioGroup* group);
    const std::vector<RadioGroup*>& radioGroups() const { return groups_; }

    // ---- menu link ----
    void linkMenu();
    void linkMenu(int firstId, int lastId);
    void unlinkMenu();
    MenuLink* menuLink() const { return link_; }

private:
    void construct(DWORD barStyle);

    MenuLink* link_ = nullptr;
    std::vector<RadioGroup*> groups_;
    int nested_;
    RowArranger* arranger_ = nullptr;
    PanelBevelItem* bevel_ = nullptr;
    DWORD barStyle_ = 0;
    BodyTextItem* frameHolder_ = nullptr;
};
