/*
 * Runs a status bar: it sizes the line from its font, keeps a list of text panes, and turns
 * menu-select notifications into help text. The help setters choose a mode and register with the
 * owner's menu; menuSelect then saves the old look at the first ordinary item, shows text through
 * showHelpText or clearHelpText, and calls restoreText when the menu closes. In line mode the
 * lineHelp_ flag makes onPaint draw lineText_ in place of the panes; in pane mode one pane's text
 * is swapped and put back.
 */
#include "controlpack/bars/status_line.h"

#include <algorithm>
#include <string>

#include "controlpack/bars/margin_layout.h"
#include "controlpack/bars/owner_forwarding.h"
#include "controlpack/bars/status_pane.h"
#include "controlpack/items/item_lock.h"
#include "controlpack/items/paint_tools.h"
#include "qarvo/core/qarvo_app.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/menus/qarvo_menu.h"
#include "ui/messages/string_table.h"

namespace {

// Counts the terminating zero, so a resource string is cut to 199 characters.
constexpr int helpBufferSize = 200;
constexpr UINT menuClosedFlags = 0xFFFF;
// An item with one of these flags leaves the help as it is and starts no tracking; a popup entry,
// for one, carries a submenu index instead of a command id.
constexpr UINT itemsWithoutHelp = MF_POPUP | MF_SYSMENU | MF_SEPARATOR;

}  // namespace

StatusLine::StatusLine(QarvoWindow* parent, QarvoSizer* sizer, DWORD lineFlags, DWORD style,
                       QarvoFont* font)
    : ItemPane(parent, sizer, style), nested_(0) {
    construct(lineFlags, font);
}

StatusLine::StatusLine(NestedForm, QarvoWindow* parent, QarvoSizer* sizer, DWORD lineFlags,
                       DWORD style, QarvoFont* font)
    : ItemPane(parent, sizer, style), nested_(1) {
    construct(lineFlags, font);
}

void StatusLine::construct(DWORD lineFlags, QarvoFont* font) {
    font_ = font ? font : new QarvoFont("Helv", 120, 400);
    {
        ItemLock lock(display());
        // The font must be on the display before updateHeight runs, since textHeight reads the
        // metrics of the font selected there.
        display()->pushFont(font_);
    }
    lineFlags_ = lineFlags;
    updateHeight();
    QarvoColour face(GetSysColor(COLOR_BTNFACE));
    setBackColour(face);
    display()->setBackColour(face);
    display()->setTextColour(QarvoColour(GetSysColor(COLOR_BTNTEXT)));
    frameHolder_ = new BodyTextItem(root_, nullptr);
}

StatusLine::~StatusLine() {
    // A line that goes while it still shows menu help must not stay registered with the
    // owner's menu: the next menu notification would reach a deleted object.
    endMenuHelp();
    if (loadedLibrary_) {
        FreeLibrary(loadedLibrary_);
        loadedLibrary_ = nullptr;
    }
    delete margins_;
    margins_ = nullptr;
    if (display()) {
        ItemLock lock(display());
        // The font pushed last, by construct or setFont, is popped and deleted here, so a caller
        // must not delete a font it has handed over.
        delete display()->popFont();
    }
    font_ = nullptr;
    panes_.clear();
    // The panes' frames name the frame holder as their parent: the item tree goes first.
    if (root_) {
        root_->setSizer(nullptr);
        delete root_;
        root_ = nullptr;
    }
    delete frameHolder_;
    frameHolder_ = nullptr;
}

QarvoWindow* StatusLine::owner() const {
    return barOwner(this, nested_);
}

LRESULT StatusLine::handleMessage(QarvoEvent& event) {
    LRESULT result = 0;
    if (forwardToOwner(owner(), event, result))
        return result;
    return ItemPane::handleMessage(event);
}

// ---- panes ----

void StatusLine::addPane(TextPane* pane) {
    if (pane)
        panes_.push_back(pane);
}

// A pane that is not listed is tolerated, which matters because deletePane calls this and the
// TextPane destructor then calls it again. Clearing helpPane_ keeps later menu help from writing
// to a pane that is gone.
void StatusLine::removePane(TextPane* pane) {
    auto it = std::find(panes_.begin(), panes_.end(), pane);
    if (it != panes_.end())
        panes_.erase(it);
    if (helpPane_ == pane)
        helpPane_ = nullptr;
}

// With duplicate ids the pane added first wins.
TextPane* StatusLine::paneById(int id) const {
    for (TextPane* p : panes_) {
        if (p->paneId() == id)
            return p;
    }
    return nullptr;
}

void StatusLine::setPaneText(int id, const char* text) {
    if (TextPane* p = paneById(id))
        p->setText(text);
}

void StatusLine::detachPane(int id) {
    if (TextPane* p = paneById(id))
        removePane(p);
}

void StatusLine::deletePane(int id) {
    if (TextPane* p = paneById(id)) {
        removePane(p);
        delete p;
    }
}

// ---- geometry and font ----

int StatusLine::textHeight() {
    ItemLock lock(display());
    TEXTMETRICA tm = {};
    if (display()->dc())
        GetTextMetricsA(display()->dc(), &tm);
    return tm.tmHeight;
}

void StatusLine::updateHeight() {
    frameWidth_ = 2;
    // With 16-pixel text and the default margins this is 16 + 4 + 2 + 0 + 2 = 24; the layout
    // margins set below then take 4 at the top and 2 at the bottom, which leaves 18 between them.
    int height = textHeight() + 2 * frameWidth_ + topMargin_ + bottomMargin_ + 2;
    // A line docked at the top or bottom edge takes its height as its band's thickness.
    if (auto* edge = dynamic_cast<QarvoRelativeSizer*>(sizer())) {
        if (edge->kind() == qarvoPlaceTop || edge->kind() == qarvoPlaceBottom)
            edge->setValue(QarvoSize(0, height));
    }
    sizer()->setSize(0, height);
    if (!margins_)
        margins_ = new MarginLayout(sizer());
    margins_->setTop(frameWidth_ + topMargin_);
    margins_->setBottom(frameWidth_ + bottomMargin_);
    margins_->setLeft(leftMargin_ + 5);
    margins_->setRight(rightMargin_ + 5);
    if (sizer()->parent())
        sizer()->parent()->rearrange();
}

// cy is used as it is for the bottom and with 2 added for the top: a size of (3, 1) gives top 3,
// bottom 1 and 3 at each side, to which updateHeight adds 5 left and right.
void StatusLine::setMargins(QarvoSize size) {
    topMargin_ = size.cy + 2;
    bottomMargin_ = size.cy;
    leftMargin_ = rightMargin_ = size.cx;
    updateHeight();
}

QarvoPoint StatusLine::margins() const {
    return margins_ ? margins_->margins() : QarvoPoint();
}

// The corner (mx, my) and the far corner (width - mx, height - my): the area inside the margins.
QarvoRect StatusLine::innerRect() const {
    QarvoPoint m = margins();
    QarvoSize s = sizer()->size();
    return QarvoRect(m.x, m.y, s.cx - m.x, s.cy - m.y);
}

void StatusLine::setFont(QarvoFont* font) {
    // Setting the current font again has to stop here: the code below deletes the popped font,
    // which would be the very one being pushed.
    if (!font || font == font_)
        return;
    {
        ItemLock lock(display());
        delete display()->popFont();
        font_ = font;
        display()->pushFont(font_);
    }
    // The whole height again (text, frames and margins), not the bare text height, so that the
    // panes keep room for their frames.
    updateHeight();
}

// ---- line text ----

QarvoRect StatusLine::textBand() const {
    QarvoSize s = sizer()->size();
    return QarvoRect(0, 2, s.cx, s.cy);
}

void StatusLine::invalidateBand() {
    QarvoRect band = textBand();
    display()->invalidate(&band, true);
}

void StatusLine::setText(const char* text) {
    if (text && lineText_ == QarvoString(text))
        return;
    lineText_ = text ? text : "";
    invalidateBand();
}

void StatusLine::beginLineHelp() {
    invalidateBand();
    lineHelp_ = 1;
}

void StatusLine::endLineHelp() {
    invalidateBand();
    lineHelp_ = 0;
}

void StatusLine::showHelpText(const char* text) {
    if (helpMode_ == helpModePane) {
        if (helpPane_)
            helpPane_->setText(text);
    } else {
        setText(text);
    }
}

void StatusLine::clearHelpText() {
    if (helpMode_ == helpModePane) {
        if (helpPane_) {
            ItemLock lock(display());
            helpPane_->eraseText();
        }
    } else {
        setText(nullptr);
    }
}

void StatusLine::restoreText() {
    if (helpMode_ == helpModePane) {
        if (helpPane_) {
            helpPane_->setText(savedPaneText_);
            // The help may only have erased the drawing while the stored text stayed the same.
            helpPane_->invalidate();
        }
    } else {
        endLineHelp();
        invalidateBand();
    }
}

// The text is centred vertically whatever the flags; paneCentred is tested before paneAlignRight
// and wins if both are set. In a rectangle from x 10 to 110, a text 40 wide starts at 40 when
// centred, at 70 when right-aligned and at 10 otherwise.
QarvoPoint StatusLine::textOrigin(const char* text, int flags, const QarvoRect& rect) {
    QarvoSize extent = display()->textExtent(text);
    int cx = rect.left() + rect.width() / 2;
    int cy = rect.top() + rect.height() / 2;
    int x = rect.left();
    if (flags & paneCentred)
        x = cx - extent.cx / 2;
    else if (flags & paneAlignRight)
        x = rect.right() - extent.cx;
    return QarvoPoint(x, cy - extent.cy / 2);
}

int StatusLine::onPaint(QarvoEvent& event) {
    QarvoDisplay* d = display();
    ItemLock lock(d);
    QarvoRect area = d->updateRect();
    look3d::fill(d, backColour(), area.left(), area.top(), area.right(), area.bottom());
    int width = sizer()->size().cx;
    look3d::stockPath(d, BLACK_PEN, {{0, 0}, {width, 0}});
    look3d::stockPath(d, WHITE_PEN, {{0, 1}, {width, 1}});
    // Returning from this branch keeps ItemPane::onPaint from drawing the panes over the help
    // text. An empty text still hides them and leaves a blank line.
    if (lineHelp_) {
        if (!lineText_.isEmpty()) {
            QarvoRect band = textBand();
            band.topLeft += QarvoSize(16, 1);
            // Flag 1 is neither paneCentred nor paneAlignRight, so the text starts at the band's
            // left edge, 16 pixels in.
            QarvoPoint at = textOrigin(lineText_, 1, band);
            d->textOut(at.x, at.y, lineText_);
        }
        return 1;
    }
    return ItemPane::onPaint(event);
}

// ---- menu help ----

void StatusLine::registerMenuHelp() {
    // Nothing is registered while the owner has no menu, and no retry follows: a menu attached
    // afterwards needs another useLineHelp or usePaneHelp call.
    QarvoWindow* o = owner();
    if (o && o->menu())
        o->menu()->setMenuSelectHandler(this, &StatusLine::onMenuNotify, 0, 0xFFFF);
}

void StatusLine::unregisterMenuHelp() {
    QarvoWindow* o = owner();
    if (o && o->menu())
        o->menu()->removeHandlers(this);
}

int StatusLine::onMenuNotify(QarvoEvent& event) {
    return menuSelect(event);
}

void StatusLine::useLineHelp() {
    unregisterMenuHelp();  // one registration, whatever the previous mode
    helpMode_ = helpModeLine;
    registerMenuHelp();
}

void StatusLine::useLineHelp(const QarvoResId& resource) {
    helpResource_ = resource;
    useLineHelp();
}

void StatusLine::useLineHelp(const MenuHelpEntry* table) {
    helpTable_.set(table);
    useLineHelp();
}

// A null pane, as from an unknown id, is accepted: menu tracking still runs, but showHelpText,
// clearHelpText and restoreText then change nothing on screen.
void StatusLine::usePaneHelp(TextPane* pane) {
    unregisterMenuHelp();
    helpPane_ = pane;
    helpMode_ = helpModePane;
    registerMenuHelp();
}

void StatusLine::usePaneHelp(int paneId) {
    usePaneHelp(paneById(paneId));
}

void StatusLine::usePaneHelp(int paneId, const MenuHelpEntry* table) {
    helpTable_.set(table);
    usePaneHelp(paneById(paneId));
}

void StatusLine::usePaneHelp(int paneId, const QarvoResId& resource) {
    helpResource_ = resource;
    usePaneHelp(paneById(paneId));
}

void StatusLine::endMenuHelp() {
    if (helpMode_ != helpModeLine && helpMode_ != helpModePane)
        return;
    unregisterMenuHelp();
    helpTable_.set(nullptr);
    helpMode_ = helpModeNone;
}

int StatusLine::menuSelect(QarvoEvent& event) {
    UINT flags = HIWORD(event.wParam);
    int id = LOWORD(event.wParam);
    // Has to be tested before itemsWithoutHelp: 0xFFFF contains those bits too, so a close would
    // otherwise be dropped and the old look never restored.
    if (flags == menuClosedFlags && event.lParam == 0) {
        // A close without a tracking (a button's hover that ended first) has nothing to restore.
        if (!inMenu_)
            return 0;
        inMenu_ = 0;
        restoreText();
        if (loadedLibrary_) {
            FreeLibrary(loadedLibrary_);
            loadedLibrary_ = nullptr;
        }
        return 0;
    }
    if (flags & itemsWithoutHelp)
        return 0;
    // First item of a tracking: the old look is saved once, since from the next item on the pane
    // may already hold help text. The help library is also loaded once and serves the whole
    // tracking.
    if (!inMenu_) {
        inMenu_ = 1;
        if (helpMode_ == helpModePane)
            savedPaneText_ = helpPane_ ? helpPane_->text() : QarvoString();
        else
            beginLineHelp();
        if (helpResource_.library) {
            // If loading fails, helpModule_ is null and the string lookup below ends in
            // clearHelpText.
            loadedLibrary_ = LoadLibraryA(helpResource_.library);
            helpModule_ = loadedLibrary_;
        } else {
            helpModule_ = qarvoApp ? qarvoApp->instance() : GetModuleHandleA(nullptr);
        }
    }
    // A filled table takes precedence over string resources. For resources the string id is the
    // base plus the command id: base 1000 and item 101 read string 1101.
    if (helpTable_.isEmpty()) {
        std::string text;
        const unsigned stringId = static_cast<unsigned>(helpResource_.id + id);
        if (helpModule_ && loadStringResource(helpModule_, stringId, text)) {
            // Help lines hold what fits the help buffer.
            if (text.size() > static_cast<size_t>(helpBufferSize - 1))
                text.resize(helpBufferSize - 1);
            showHelpText(text.c_str());
        } else {
            clearHelpText();
        }
    } else if (const char* text = helpTable_.textFor(id)) {
        showHelpText(text);
    } else {
        clearHelpText();
    }
    return 0;
}
