/*
 * Turns window messages into changes on a two-part item, a body and a caption, held in body_.
 * Control3d::handleMessage answers the text, font, style and enable messages from its own fields
 * and passes changes on to the items; Button3d::handleMessage takes the button and key messages
 * first and hands the rest down to it. A space press shows the face pressed, and its release goes
 * through click(), which completes the face and then tells the parent. A concrete class must build
 * the tree and call setBodyContainer; until then the item getters answer null.
 */
#include "controlpack/controls/control3d.h"

#include <cstring>

#include "controlpack/frame/control_window_proc.h"
#include "controlpack/items/item_lock.h"
#include "qarvo/core/qarvo_colour.h"
#include "qarvo/layout/qarvo_sizer.h"

namespace {

// Both are shared by all buttons rather than kept per control, so what one button stores here is
// seen by the others.
int lastFocus = 0;
int spaceHeld = 0;

}  // namespace

QarvoString Control3d::captionCopy(const char* text) {
    // A null caption becomes an empty string. strnlen stops at 255, so a 300-character text is cut
    // to its first 255.
    if (!text)
        return QarvoString();
    int n = static_cast<int>(strnlen(text, 255));
    return QarvoString(text, n);
}

Control3d::Control3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                     int id)
    : ItemVisualCtrl(parent, sizer, style, caption, id),
      id_(id),
      caption_(caption),
      style3d_(style) {
    // The id is written into the window too, so that functions such as GetDlgItem can find the
    // control by it.
    if (hwnd())
        SetWindowLongA(hwnd(), GWL_ID, id);
    setBackColour(QarvoColour(GetSysColor(COLOR_BTNFACE)));
}

Control3d::Control3d(QarvoDialog* dialog, int id)
    : ItemVisualCtrl(dialog, id), id_(id), caption_(attachedText_), style3d_(style()) {
    setBackColour(QarvoColour(GetSysColor(COLOR_BTNFACE)));
}

Control3d::~Control3d() {
    delete body_;
    body_ = nullptr;
}

void Control3d::setBodyContainer(RootItem* root, BodyTextItem* container, DWORD style) {
    style3d_ = style;
    body_ = container;
    if (root && container)
        root->addChild(container);
}

// The cast is unchecked: the container's text must be a TextItem3d or a class derived from it.
TextItem3d* Control3d::captionItem() const {
    return body_ ? static_cast<TextItem3d*>(body_->textItem()) : nullptr;
}

FrameItem3d* Control3d::bodyItem() const {
    return body_ ? static_cast<FrameItem3d*>(body_->bodyItem()) : nullptr;
}

void Control3d::drawBody() {
    if (!body_)
        return;
    ItemLock lock(display());
    body_->draw(nullptr);
}

void Control3d::layoutTree() {
    sizer()->update();
    if (root_)
        root_->layout();
}

int Control3d::setFont(HFONT font, int redraw) {
    // Kept even without a caption item, so WM_GETFONT still answers it although this call returns
    // 0.
    font_ = font;
    TextItem3d* caption = captionItem();
    if (!caption)
        return 0;
    caption->setFont(font);
    if (redraw)
        drawBody();
    return 1;
}

HFONT Control3d::font() {
    return font_;
}

int Control3d::setGrayed(int flag) {
    TextItem3d* caption = captionItem();
    if (!caption)
        return 0;
    caption->setGrayed(flag);
    ItemLock lock(display());
    caption->draw(nullptr);
    return 1;
}

void Control3d::setStyle(DWORD style, int redraw) {
    style3d_ = style;
    if (FrameItem3d* b = bodyItem())
        b->setFrameStyle(style);
    if (TextItem3d* caption = captionItem())
        caption->setStyle(style);
    if (redraw)
        drawBody();
}

QarvoString Control3d::text() {
    return caption_;
}

// caption_ is given the whole text and the item only the 255-character copy, so WM_GETTEXT does
// not depend on what is drawn. clear() is called while the item still holds the old text.
void Control3d::setText(const char* text) {
    caption_ = text;
    if (TextItem3d* caption = captionItem()) {
        ItemLock lock(display());
        caption->clear();
        caption->TextItem::setText(captionCopy(text));
        drawBody();
    }
}

// SendMessageA waits, so the parent's handler has run by the time its answer is returned;
// postNotifyParent only queues the message. The id travels in the low word and the code in the
// high word.
LRESULT Control3d::notifyParent(int code) {
    HWND p = hwnd() ? GetParent(hwnd()) : nullptr;
    return SendMessageA(p, WM_COMMAND, MAKEWPARAM(id_, code), reinterpret_cast<LPARAM>(hwnd()));
}

BOOL Control3d::postNotifyParent(int code) {
    HWND p = hwnd() ? GetParent(hwnd()) : nullptr;
    return PostMessageA(p, WM_COMMAND, MAKEWPARAM(id_, code), reinterpret_cast<LPARAM>(hwnd()));
}

LRESULT Control3d::handleMessage(QarvoEvent& e) {
    switch (e.message) {
    case WM_ENABLE:
        // A zero wParam means the window is being disabled, which grays the caption.
        setGrayed(e.wParam == 0 ? 1 : 0);
        return 0;
    case WM_SETREDRAW:
    case WM_SYSCOLORCHANGE:
    case WM_WININICHANGE:
    case WM_GETDLGCODE:
        return 0;
    case WM_SETTEXT:
        // A null text is an empty caption; the answer tells the caller the text was taken.
        setText(e.lParam ? reinterpret_cast<const char*>(e.lParam) : "");
        return TRUE;
    case WM_GETTEXT: {
        // Answers the number of characters copied, as the system's own controls do, so that
        // GetWindowTextA sees the caption.
        char* buffer = reinterpret_cast<char*>(e.lParam);
        int size = static_cast<int>(e.wParam);
        if (size <= 0 || !buffer)
            return 0;
        // With a size of 5 and a caption of 6 characters, n becomes 4: four characters are copied
        // and the terminator lands in buffer[4], the last byte. A size of 1 yields the terminator
        // alone.
        int n = caption_.length();
        if (n > size - 1)
            n = size - 1;
        std::memcpy(buffer, caption_.c_str(), static_cast<size_t>(n));
        buffer[n] = 0;
        return n;
    }
    case WM_GETTEXTLENGTH:
        return caption_.length();
    case WM_SETFONT:
        setFont(reinterpret_cast<HFONT>(e.wParam), static_cast<int>(e.lParam));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font());
    case BM_SETSTYLE:
        setStyle(static_cast<DWORD>(e.wParam), static_cast<int>(e.lParam));
        return 0;
    default:
        return VisualCtrl::handleMessage(e);
    }
}

// A plain 3-D control does not keep the keyboard focus: WM_NEXTDLGCTL with both parameters 0 asks
// the dialog to move it to the next control. Button3d overrides this to stay focused.
int Control3d::onFocus(QarvoEvent& e) {
    if (e.message == WM_SETFOCUS && hwnd())
        SendMessageA(GetParent(hwnd()), WM_NEXTDLGCTL, 0, 0);
    return 1;
}

// ---- Button3d ----

int Button3d::lastButtonFocus() {
    return lastFocus;
}
int Button3d::keyHeld() {
    return spaceHeld;
}
void Button3d::resetKeyHeld() {
    spaceHeld = 0;
}

Button3d::Button3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id)
    : Control3d(parent, sizer, style, caption, id) {}

Button3d::Button3d(QarvoDialog* dialog, int id) : Control3d(dialog, id) {}

// Runs before ~Control3d deletes body_, so the items can still be asked here. The face is asked
// only when there is no caption.
Button3d::~Button3d() {
    if (TextItem3d* caption = captionItem())
        lastFocus = caption->focus();
    else if (ButtonFaceItem* f = face())
        lastFocus = f->hasFocus();
}

ButtonFaceItem* Button3d::face() const {
    return body_ ? static_cast<ButtonFaceItem*>(body_->bodyItem()) : nullptr;
}

// Up answers 0, down 1, and any other state, such as the two pressed ones, 2.
static int checkAnswer(int state) {
    return state == faceUp ? 0 : state == faceDown ? 1 : 2;
}

LRESULT Button3d::handleMessage(QarvoEvent& e) {
    ButtonFaceItem* f = face();
    switch (e.message) {
    case BM_GETCHECK:
        return f ? checkAnswer(f->state()) : 0;
    case BM_SETCHECK:
        if (f) {
            ItemLock lock(display());
            // Any nonzero wParam, so also 2, shows the face down. Unlike click(), this sends the
            // parent no WM_COMMAND.
            if (e.wParam)
                f->showDown();
            else
                f->showUp();
        }
        return 0;
    case BM_GETSTATE: {
        if (!f)
            return 0;
        int answer = checkAnswer(f->state());
        TextItem3d* caption = captionItem();
        // A face that is down answers 1, or 1 + 12 = 13 while its caption has the focus.
        if (caption && caption->focus())
            answer += 0xC;
        return answer;
    }
    case BM_SETSTATE:
        if (f) {
            ItemLock lock(display());
            // Only a resting face can be pressed, so a repeated message changes nothing. Releasing
            // goes back to the resting look that belongs to the pressed state, which keeps down
            // and up apart.
            int s = f->state();
            if (e.wParam == 1 && (s == faceDown || s == faceUp))
                f->showPressed();
            else if (e.wParam == 0 && s == facePressedDown)
                f->showDown();
            else if (e.wParam == 0 && s == facePressedUp)
                f->showUp();
        }
        return 0;
    case BM_SETSTYLE:
        // The derived class takes the style first, because Control3d may redraw with it straight
        // away when lParam is nonzero.
        applyButtonStyle(static_cast<DWORD>(e.wParam));
        return Control3d::handleMessage(e);
    case WM_KEYDOWN:
        // Windows repeats WM_KEYDOWN while a key is held; the latch drops those repeats.
        if (spaceHeld)
            return 1;
        spaceHeld = 1;
        return keyDown(static_cast<int>(e.wParam));
    case WM_KEYUP:
        if (e.wParam != VK_SPACE)
            return 1;
        spaceHeld = 0;
        return click();
    case WM_COMMAND:
        return SendMessageA(hwnd() ? GetParent(hwnd()) : nullptr, WM_COMMAND, e.wParam, e.lParam);
    default:
        return Control3d::handleMessage(e);
    }
}

int Button3d::onFocus(QarvoEvent& e) {
    int gained = e.message == WM_SETFOCUS ? 1 : 0;
    TextItem3d* caption = captionItem();
    if (caption)
        caption->setFocus(gained);
    if (bitmapFace_) {
        if (ButtonFaceItem* f = face()) {
            f->setFocus(gained);
            showBitmapFocus(gained);
        }
        // A bitmap face shows the focus itself; the caption's rectangle is added only when this
        // style bit is set.
        if (!(style3d_ & 0x8000))
            return 1;
    }
    if (caption) {
        ItemLock lock(display());
        // The argument runs opposite to gained: 0 when the focus arrives, 1 when it leaves.
        caption->drawFocusRect(gained ? 0 : 1);
    }
    return 1;
}

int Button3d::onButtonUp(QarvoEvent& e) {
    if (!QarvoMouseEvent(e).isButton(1))
        return 0;
    return ItemVisualCtrl::onButtonUp(e);
}

int Button3d::onButtonDown(QarvoEvent& e) {
    if (!QarvoMouseEvent(e).isButton(1))
        return 0;
    return ItemVisualCtrl::onButtonDown(e);
}

// Changes only the look; the action waits for the release of the key, which calls click().
int Button3d::keyDown(int key) {
    ButtonFaceItem* f = face();
    if (key == VK_SPACE && f) {
        ItemLock lock(display());
        f->showPressed();
    }
    return 1;
}

int Button3d::click() {
    ButtonFaceItem* f = face();
    if (!f)
        return 1;
    {
        // The inner block ends the lock before the message goes out, because SendMessageA runs the
        // parent's handler at once and that handler may call back into this control. Completing
        // the face first lets such a handler read the finished state. Code 0 is BN_CLICKED.
        ItemLock lock(display());
        f->completeClick();
    }
    SendMessageA(hwnd() ? GetParent(hwnd()) : nullptr, WM_COMMAND, MAKEWPARAM(id_, 0),
                 reinterpret_cast<LPARAM>(hwnd()));
    return 1;
}
