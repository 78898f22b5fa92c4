// StatusLine: the status bar a frame docks along one of its edges. It holds text panes found by
// id, draws a text across the whole line, and shows menu help while the user moves through the
// owner frame's menu (or rests on a tool-bar button): across the whole line or in one pane, the
// text from a help table or from string resources; the previous look comes back when the menu
// closes. The owner is the parent (direct form) or the parent's parent (nested form).
#pragma once

#include <vector>

#include "controlpack/bars/item_pane.h"
#include "controlpack/bars/menu_help_table.h"
#include "qarvo/core/qarvo_resid.h"
#include "qarvo/core/qarvo_string.h"

class QarvoFont;
class MarginLayout;
class TextPane;

// Selects the nested form of a line or bar (its owner is the parent's parent).
struct NestedForm {};

// Help modes.
enum : int { helpModeNone = 0, helpModeLine = 1, helpModePane = 2 };

class StatusLine : public ItemPane {
public:
    // font: taken over; null makes the default status font.
    StatusLine(QarvoWindow* parent, QarvoSizer* sizer, DWORD lineFlags, DWORD style,
               QarvoFont* font);
    StatusLine(NestedForm, QarvoWindow* parent, QarvoSizer* sizer, DWORD lineFlags, DWORD style,
               QarvoFont* font);
    ~StatusLine() override;
    LRESULT handleMessage(QarvoEvent& event) override;
    int onPaint(QarvoEvent& event) override;
    // ---- after the pane operations ----
    // WM_MENUSELECT of the owner's menu: the item id in the low word of wParam, the menu flags in
    // its high word, the menu in lParam. Answers 0.
    virtual int menuSelect(QarvoEvent& event);
    // ---- end ----

    // The window that gets the line's commands and menu notifications, or null.
    QarvoWindow* owner() const;
    DWORD lineFlags() const { return lineFlags_; }

    // ---- panes ----
    void addPane(TextPane* pane);
    void removePane(TextPane* pane);
    TextPane* paneById(int id) const;
    void setPaneText(int id, const char* text);
    void detachPane(int id);
    void deletePane(int id);
    const std::vector<TextPane*>& panes() const { return panes_; }
    BodyTextItem* frameHolder() const { return frameHolder_; }

    // ---- geometry and font ----
    void updateHeight();
    void setMargins(QarvoSize size);
    QarvoPoint margins() const;
    QarvoRect innerRect() const;
    void setFont(QarvoFont* font);
    QarvoFont* font() const { return font_; }
    int textHeight();

    // ---- line text and help ----
    void setText(const char* text);
    const QarvoString& lineText() const { return lineText_; }
    void beginLineHelp();
    void endLineHelp();
    int lineHelpShown() const { return lineHelp_; }
    int inMenu() const { return inMenu_; }
    void showHelpText(const char* text);
    void clearHelpText();
    void restoreText();
    QarvoPoint textOrigin(const char* text, int flags, const QarvoRect& rect);

    void useLineHelp();
    void useLineHelp(const QarvoResId& resource);
    void useLineHelp(const MenuHelpEntry* table);
    void usePaneHelp(int paneId);
    void usePaneHelp(TextPane* pane);
    void usePaneHelp(int paneId, const MenuHelpEntry* table);
    void usePaneHelp(int paneId, const QarvoResId& resource);
    void endMenuHelp();
    int helpMode() const { return helpMode_; }
    TextPane* helpPane() const { return helpPane_; }
    const MenuHelpTable& helpTable() const { return helpTable_; }

protected:
    // Registers for the owner menu's notifications (when the owner has a menu).
    void registerMenuHelp();
    void unregisterMenuHelp();
    // The band below the two top edge lines.
    QarvoRect textBand() const;
    void invalidateBand();

    int nested_;
    DWORD lineFlags_;
    MenuHelpTable helpTable_;
    QarvoString lineText_;
    QarvoString savedPaneText_;
    int lineHelp_ = 0;
    int inMenu_ = 0;
    QarvoResId helpResource_;
    HINSTANCE helpModule_ = nullptr;
    TextPane* helpPane_ = nullptr;
    int helpMode_ = helpModeNone;
    QarvoFont* font_ = nullptr;
    MarginLayout* margins_ = nullptr;
    std::vector<TextPane*> panes_;
    int topMargin_ = 2;
    int bottomMargin_ = 0;
    int rightMargin_ = 0;
    int leftMargin_ = 0;
    int frameWidth_ = 2;
    BodyTextItem* frameHolder_ = nullptr;

private:
    void construct(DWORD lineFlags, QarvoFont* font);
    int onMenuNotify(QarvoEvent& event);
    HMODULE loadedLibrary_ = nullptr;
};
