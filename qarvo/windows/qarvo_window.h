// The framework's window base: one system window, its object, its handlers and its parts.
//
// Ownership: a window owns its child window objects (kept in creation order), its sizer, its
// display, its menu bar, its scroll bars, its background brush and its handler list. Deleting a
// window deletes its remaining children, its handlers, its system window and its window-map
// entry, and unlinks it from its parent. A window whose auto-delete flag is set deletes itself
// when its system window is destroyed (WM_NCDESTROY); a window being deleted is never deleted a
// second time by the WM_NCDESTROY its own destructor causes. Children must be heap objects.
//
// Creation: createWindow() maps the system window to the object before the first message
// (WM_GETMINMAXINFO, WM_NCCREATE), so that the creation-time WM_SIZE and WM_MOVE reach it. A
// window created inside a base-class constructor only reaches the base's operations then, so
// the framework posts one re-layout that runs WM_SIZE again once the constructors are done.
//
// Routing (QarvoWindow::route, for the framework's procedure and the control pack's), per message:
//   no object -> DefWindowProcA. Otherwise the record {lParam, wParam, message, hwnd} and:
//   WM_DESTROY: answers 1, nothing runs.           WM_NCDESTROY: leaves the map, marks the
//   WM_MOVE: onMove, then sizer()->moveTo(point)   object destroyed, deletes it when auto-delete,
//     (signed x, y; the pack: unsigned words).     then DefWindowProcA.
//   WM_SIZE: onSize, afterSize, sizer()->update(), afterLayout().
//   WM_PAINT: beforePaint(), then onPaint between display lock/unlock.
//   WM_COMMAND/WM_SYSCOMMAND: qarvoCommandHook, then dispatchCommand, then onCommand.
//   WM_TIMER: the application's timer list, then handleMessage.
//   WM_HSCROLL/WM_VSCROLL: the scroll bar takes the code, then onScroll; a bar control without
//     an object skips both.
//   WM_CTLCOLOR*: ctlColor.  WM_SETCURSOR, WM_NCHITTEST: dispatchDefault only with their mask bit.
//   WM_ACTIVATE, WM_MDIACTIVATE: onActivate; WM_SETFOCUS/KILLFOCUS: onFocus; WM_CLOSE: onClose;
//   mouse moves, presses (left, right, middle) and releases: the mouse operations; WM_CHAR and
//   WM_SYSCHAR: onChar; WM_ERASEBKGND: onEraseBackground. Those with a mask bit run
//   dispatchDefault first when the bit is set; a nonzero answer is returned at once.
//   The framework's re-layout message: relayout().
//   Every other message: dispatchDefault. A zero result goes on to handleMessage.
// The control pack's routing (qarvoPackRouting) differs in four points: WM_MOVE's position is two
// unsigned words, WM_MDIACTIVATE and the middle button go to dispatchDefault like any other
// message, and the re-layout message is not the pack's.
// After a virtual operation answered nonzero the procedure never touches the object again, and
// it stops at once whenever the object was deleted during a call.
#pragma once

#include <windows.h>

#include <vector>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_colour.h"
#include "qarvo/core/qarvo_event.h"
#include "qarvo/core/qarvo_geometry.h"
#include "qarvo/core/qarvo_handler.h"
#include "qarvo/core/qarvo_object.h"
#include "qarvo/core/qarvo_string.h"

class QarvoSizer;
class QarvoDisplay;
class QarvoMenu;
class QarvoCursor;
class QarvoIcon;
class QarvoScrollBar;

// What createWindow registers: one window class per name, registered once.
struct QarvoWindowClass {
    UINT style = CS_DBLCLKS;
    WNDPROC procedure = nullptr;
    HBRUSH background = nullptr;
    HCURSOR cursor = nullptr;  // null, so that the per-window cursor set on WM_MOUSEMOVE stays
    HICON icon = nullptr;
    const char* className = nullptr;
    int windowExtra = 0;
    bool systemClass = false;  // a class of the system (a standard control): never registered
};

// What a window procedure's routing does where the framework's and the control pack's differ.
struct QarvoRouting {
    bool signedMove;     // WM_MOVE: x and y signed 16-bit (else unsigned words)
    bool mdiActivate;    // WM_MDIACTIVATE reaches onActivate
    bool middleButtons;  // WM_MBUTTON* reach onButtonDown and onButtonUp
    bool relayout;       // the framework's posted re-layout message runs relayout()
};
// The framework's own windows: every point above. The control pack's windows: none of them.
extern QARVO_API const QarvoRouting qarvoFrameworkRouting;
extern QARVO_API const QarvoRouting qarvoPackRouting;

// Bits of the 16-bit event mask: when set, dispatchDefault runs before the operation.
enum : unsigned short {
    qarvoMaskSetCursor = 0x0002,
    qarvoMaskHitTest = 0x0004,
    qarvoMaskButtonUp = 0x0010,
    qarvoMaskMouseMove = 0x0020,
    qarvoMaskActivate = 0x0040,
    qarvoMaskClose = 0x0080,
    qarvoMaskButtonDown = 0x0100,
    qarvoMaskFocus = 0x0200,
};

// Bits of the flag word.
enum : unsigned {
    qarvoFlagAutoDelete = 0x0001,    // delete the object when its system window is destroyed
    qarvoFlagDestroyed = 0x0002,     // the system window is gone
    qarvoFlagDeleting = 0x0004,      // the destructor runs
    qarvoFlagDialogKeys = 0x0008,    // the message loop gives the window dialog keyboard handling
    qarvoFlagTemplateItem = 0x0010,  // the window is a template item of a registered class
};

// Bits of the state word.
enum : unsigned { qarvoStateShownOnce = 0x0010 };

// Option bit 8: the window may be drawn over by its siblings and children (no clipping styles).
enum : unsigned { qarvoOptionNoClip = 0x0100 };

class QARVO_API QarvoWindow : public QarvoObject {
public:
    // parent: the owner of a top-level window or the parent of a child; sizer: the placement,
    // owned (null: the default placement); caption: copied. The system window is made by
    // createWindow(), which the concrete classes call.
    QarvoWindow(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id);
    QarvoWindow(const QarvoWindow&) = delete;
    QarvoWindow& operator=(const QarvoWindow&) = delete;

    // ---- virtual operations, in this order ----
    ~QarvoWindow() override;
    // The fallback of every message: the saved procedure of a subclassed system window, or
    // DefWindowProcA.
    virtual LRESULT handleMessage(QarvoEvent& event);
    // Fills the record used to register the window class: the framework procedure, the class
    // name ("QarvoWindow" unless set), COLOR_WINDOW + 1 and no class cursor.
    virtual QarvoWindowClass& windowClass();
    virtual int afterSize(QarvoEvent& event);
    virtual int onActivate(QarvoEvent& event);
    virtual int onSize(QarvoEvent& event);
    virtual int onMove(QarvoEvent& event);
    // 0 lets the default close destroy the window; 1 refuses the close.
    virtual int onClose(QarvoEvent& event);
    virtual int onCommand(QarvoEvent& event);
    virtual int onScroll(QarvoEvent& event);
    virtual int onMouseMove(QarvoEvent& event);
    virtual int onButtonUp(QarvoEvent& event);
    virtual int onButtonDown(QarvoEvent& event);
    virtual int onFocus(QarvoEvent& event);
    // Fills the client area with the background colour's brush when one is set (answers 1).
    virtual int onEraseBackground(QarvoEvent& event);
    // The size of a pane's scrollable contents; answers nonzero when it filled `size`.
    virtual int canvasSize(QarvoSize& size);
    virtual void setBackColour(QarvoColour colour);
    // ShowWindow with the code; sets the state bit "shown once".
    virtual int show(int showCode);
    // Registers windowClass() once per name and makes the system window at the sizer's
    // rectangle. Answers nonzero on success.
    virtual int createWindow();
    virtual int onChar(QarvoEvent& event);
    // Data transfer of controls; the window base answers 1.
    virtual int storeData();
    virtual int validate();
    virtual int loadData();
    // Called between the lock and unlock of the window's display for WM_PAINT.
    virtual int onPaint(QarvoEvent& event);
    // ---- end of the window operations; framework hooks follow ----
    // Runs before every WM_PAINT, ahead of the display lock (panes set up their metrics).
    virtual void beforePaint();
    // Runs after the layout of WM_SIZE (panes update their sized scroller).
    virtual void afterLayout();
    // The message loop's dialog keys for a key message inside this window: answers true when
    // it was taken. The base runs IsDialogMessageA when the window has the dialog-keys flag.
    virtual bool translateDialogKeys(MSG* msg);

    HWND hwnd() const { return hwnd_; }
    QarvoWindow* parent() const { return parent_; }
    const std::vector<QarvoWindow*>& children() const { return children_; }
    int id() const { return id_; }
    // The object of a system window (through the application's window map), or null.
    static QarvoWindow* fromHandle(HWND hwnd);

    DWORD style() const { return style_; }
    void setStyle(DWORD style) { style_ = style; }
    DWORD exStyle() const { return exStyle_; }
    void setExStyle(DWORD exStyle) { exStyle_ = exStyle; }
    // Gives the stored style to the system window (GWL_STYLE and a frame change).
    void applyStyle();
    unsigned options() const { return options_; }
    void setOptions(unsigned options);

    unsigned flags() const { return flags_; }
    void setFlags(unsigned flags) { flags_ = flags; }
    void setAutoDelete(bool on);
    bool isAutoDelete() const { return (flags_ & qarvoFlagAutoDelete) != 0; }
    bool isDestroyed() const { return (flags_ & qarvoFlagDestroyed) != 0; }
    unsigned state() const { return state_; }
    void setState(unsigned state) { state_ = state; }
    unsigned short eventMask() const { return eventMask_; }
    void setEventMask(unsigned short mask) { eventMask_ = mask; }

    void setText(const char* text);
    QarvoString text() const;
    // Not owned (the caller keeps the icon); WM_SETICON big and small.
    void setIcon(QarvoIcon* icon);
    // Not owned; applied with SetCursor on every WM_MOUSEMOVE and at once. Null: the arrow.
    void setCursor(QarvoCursor* cursor);
    QarvoCursor* cursor() const { return cursor_; }
    QarvoColour backColour() const { return backColour_; }
    bool hasBackColour() const { return backBrush_ != nullptr; }
    HBRUSH backBrush() const { return backBrush_; }

    // The menu bar (owned): setMenu deletes the previous bar when it differs; null removes it.
    QarvoMenu* menu() const { return menu_; }
    void setMenu(QarvoMenu* menu);
    // Forgets the menu bar without deleting it (the menu's own destructor calls this).
    void releaseMenu(QarvoMenu* menu);

    // The window's own placement (never null, owned); it also lays out the children.
    QarvoSizer* sizer() const { return sizer_; }
    void setSizer(QarvoSizer* sizer);
    // The display of panes and controls (owned); null for other windows.
    QarvoDisplay* display() const { return display_; }
    void setDisplay(QarvoDisplay* display);
    // The standard scroll bars (owned). A scroll-bar control object keeps its own bar as the
    // one of its orientation.
    QarvoScrollBar* vertScrollBar() const { return vertBar_; }
    QarvoScrollBar* horzScrollBar() const { return horzBar_; }
    void setVertScrollBar(QarvoScrollBar* bar);
    void setHorzScrollBar(QarvoScrollBar* bar);

    // The class name the framework gives this kind of window ("DialogFrameCL" for dialogs,
    // "MDIDialogFrameCL" for MDI dialogs).
    const char* frameworkClassName() const { return frameworkClassName_; }

    // ---- handler registration ----
    template <class T>
    void addEventHandler(T* receiver, int (T::*fn)(QarvoEvent&), UINT msg) {
        addRegistration(QarvoEventHandler::message, QarvoCallback(receiver, fn), msg);
    }
    template <class T>
    void removeEventHandler(T* receiver, int (T::*fn)(QarvoEvent&), UINT msg) {
        removeRegistration(QarvoEventHandler::message, QarvoCallback(receiver, fn), msg);
    }
    // A hook sees the window's messages of that kind (key downs, for instance) and can take them.
    template <class T>
    void addMessageHook(T* receiver, int (T::*fn)(QarvoEvent&), UINT msg) {
        addRegistration(QarvoEventHandler::hook, QarvoCallback(receiver, fn), msg);
    }
    template <class T>
    void removeMessageHook(T* receiver, int (T::*fn)(QarvoEvent&), UINT msg) {
        removeRegistration(QarvoEventHandler::hook, QarvoCallback(receiver, fn), msg);
    }
    void addMessageHook(QarvoMessageFilter* filter, UINT msg);
    void removeMessageHook(QarvoMessageFilter* filter, UINT msg);
    // Commands with the id (0: every command) or in the inclusive range.
    template <class T>
    void addCommandHandler(T* receiver, int (T::*fn)(QarvoEvent&), int id) {
        addCommandRange(QarvoCallback(receiver, fn), id, id);
    }
    template <class T>
    void addCommandHandler(T* receiver, int (T::*fn)(QarvoEvent&), int firstId, int lastId) {
        addCommandRange(QarvoCallback(receiver, fn), firstId, lastId);
    }
    template <class T>
    void removeCommandHandler(T* receiver, int (T::*fn)(QarvoEvent&), int id) {
        removeCommandRange(QarvoCallback(receiver, fn), id, id);
    }
    template <class T>
    void removeCommandHandler(T* receiver, int (T::*fn)(QarvoEvent&), int firstId, int lastId) {
        removeCommandRange(QarvoCallback(receiver, fn), firstId, lastId);
    }
    // Notifications {control window (null: any), control id, notification code}.
    template <class T>
    void addNotifyHandler(T* receiver, int (T::*fn)(QarvoEvent&), HWND control, int id, int code) {
        addNotify(QarvoCallback(receiver, fn), control, id, code);
    }
    template <class T>
    void removeNotifyHandler(T* receiver, int (T::*fn)(QarvoEvent&), HWND control, int id,
                             int code) {
        removeNotify(QarvoCallback(receiver, fn), control, id, code);
    }
    template <class T>
    bool hasNotifyHandler(HWND control, int id, int code, T* receiver,
                          int (T::*fn)(QarvoEvent&)) const {
        return findNotify(control, id, code, QarvoCallback(receiver, fn));
    }
    // The window-destroyed notification: fn runs once when the system window is destroyed or the
    // object is deleted, whichever comes first (the record names the window's handle, message
    // destroyedMessage()). An object holding a pointer to this window forgets it there.
    template <class T>
    void addDestroyHandler(T* receiver, int (T::*fn)(QarvoEvent&)) {
        addRegistration(QarvoEventHandler::message, QarvoCallback(receiver, fn),
                        destroyedMessage());
    }
    template <class T>
    void removeDestroyHandler(T* receiver, int (T::*fn)(QarvoEvent&)) {
        removeRegistration(QarvoEventHandler::message, QarvoCallback(receiver, fn),
                           destroyedMessage());
    }
    static UINT destroyedMessage();
    // Removes every registration of the receiver (or filter) on this window.
    void removeHandlersOf(const void* receiver);
    // The handler list, or null before the first registration.
    QarvoHandlerList* handlers() const { return handlers_; }

    // ---- dispatch, for both window procedures (the framework's and the control pack's) ----
    // The window's message handlers, hooks and filters for the message (and the menu bar's
    // menu messages); nonzero: handled.
    static LRESULT dispatchDefault(QarvoEvent& event, QarvoWindow* window);
    // WM_COMMAND: the window's command and notify handlers, then the menu bar's command
    // handlers; all matching ones run; nonzero: handled, so onCommand is not called.
    static LRESULT dispatchCommand(QarvoEvent& event, QarvoWindow* window);
    // WM_CTLCOLOR*: the brush of the child control named by lParam when it has a background
    // colour (setting the DC's background colour), otherwise 0.
    static LRESULT ctlColor(QarvoWindow* window, QarvoEvent& event);
    // Applies a WM_HSCROLL/WM_VSCROLL to the bar it concerns. Answers false when lParam is a
    // scroll-bar control that has no framework object (the scroll is then not for us).
    static bool updateScrollBar(QarvoWindow* window, QarvoEvent& event);

    // The framework window procedure: the window-map lookup and route(qarvoFrameworkRouting).
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // One message for this window by the routing table above, with the given differences.
    LRESULT route(QarvoEvent& event, const QarvoRouting& rules);
    // For WM_NCDESTROY in any window procedure: the object leaves the window map, is marked
    // destroyed, stops being the main window (which quits the application), and is deleted when
    // its auto-delete flag is set and it is not being deleted already. Touch it no more after.
    void systemWindowDestroyed();
    // The message the framework posts to have a window laid out again after construction.
    static UINT relayoutMessage();
    // Runs WM_SIZE again with the current client size (the posted re-layout does this).
    void relayout();

protected:
    // The framework class name a kind of window reports.
    void setFrameworkClassName(const char* name) { frameworkClassName_ = name; }
    // The window-class name windowClass() reports.
    void setClassName(const char* name) { className_ = name; }
    // For a subclassed system window: the procedure handleMessage calls.
    void setPreviousProcedure(WNDPROC procedure) { previousProc_ = procedure; }
    WNDPROC previousProcedure() const { return previousProc_; }
    // createWindow with the class record given, the parent window handle and the menu-or-id.
    int createSystemWindow(const QarvoWindowClass& record, HWND parentHwnd, HMENU menuOrId,
                           LPVOID createParams);
    // Maps a system window made elsewhere (a dialog item taken over) to this object.
    void attachHandle(HWND hwnd);
    // Lets go of the system window without destroying it (another object takes it over).
    void detachHandle();
    // Registers the window class of the record once; answers false when it fails.
    static bool registerClass(const QarvoWindowClass& record);

private:
    friend class QarvoWindowCreation;
    friend class QarvoControl;
    // Runs the destroy handlers once.
    void notifyDestroyed();
    void addRegistration(QarvoEventHandler::Kind kind, const QarvoCallback& fn, UINT msg);
    void removeRegistration(QarvoEventHandler::Kind kind, const QarvoCallback& fn, UINT msg);
    void addCommandRange(const QarvoCallback& fn, int firstId, int lastId);
    void removeCommandRange(const QarvoCallback& fn, int firstId, int lastId);
    void addNotify(const QarvoCallback& fn, HWND control, int id, int code);
    void removeNotify(const QarvoCallback& fn, HWND control, int id, int code);
    bool findNotify(HWND control, int id, int code, const QarvoCallback& fn) const;
    void addHandler(const QarvoEventHandler& handler);
    void removeHandler(const QarvoEventHandler& handler);
    QarvoHandlerList& handlerList();
    void addChild(QarvoWindow* child);
    void removeChild(QarvoWindow* child);

    HWND hwnd_ = nullptr;
    QarvoWindow* parent_;
    std::vector<QarvoWindow*> children_;
    int id_;
    DWORD style_;
    DWORD exStyle_ = 0;
    QarvoString caption_;
    QarvoSizer* sizer_ = nullptr;
    QarvoDisplay* display_ = nullptr;
    QarvoMenu* menu_ = nullptr;
    QarvoCursor* cursor_ = nullptr;
    QarvoScrollBar* vertBar_ = nullptr;
    QarvoScrollBar* horzBar_ = nullptr;
    QarvoHandlerList* handlers_ = nullptr;
    QarvoColour backColour_;
    HBRUSH backBrush_ = nullptr;
    WNDPROC previousProc_ = nullptr;
    QarvoWindowClass classRecord_;
    const char* className_ = "QarvoWindow";
    const char* frameworkClassName_ = "QarvoWindow";
    unsigned short eventMask_ = 0;
    unsigned flags_ = 0;
    unsigned state_ = 0;
    unsigned options_ = 0;
    bool destroyNotified_ = false;
};
