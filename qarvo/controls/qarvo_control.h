// The framework control: a standard Windows control (or a dialog item) subclassed with the
// framework procedure, so that its messages reach the object's operations and fall back to the
// control's own procedure (handleMessage calls the saved one).
//
// Two ways to come about: created (kind 8) by createWindow with the system class the concrete
// class names, or attached (kind 9) to an existing item of a dialog. Either way the control is a
// child of its parent's object, kept in creation order, and takes part in the dialog's data
// transfer: loadData, validate and storeData (the defaults answer 1 and move nothing).
//
// The control's main notification (a button's click, an edit's change, a list's selection) goes
// to the handler given with setNotifyHandler, registered on the parent window.
#pragma once

#include "qarvo/windows/qarvo_window.h"

class QarvoDialog;

enum : int { qarvoCreatedControl = 8, qarvoAttachedControl = 9 };

class QARVO_API QarvoControl : public QarvoWindow {
public:
    // Creating: the system window is made by createWindow() (the concrete constructors call it).
    QarvoControl(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id,
                 const char* systemClass);
    // Attaching: takes over the dialog's item window `id` (made by the dialog's template).
    QarvoControl(QarvoDialog* dialog, int id);
    // Attaching in two steps: the object is set up for the item (style, id, kind 9), and takes
    // the window over later with adopt().
    enum AttachLater { attachLater };
    QarvoControl(QarvoDialog* dialog, int id, AttachLater);
    ~QarvoControl() override;

    int createWindow() override;
    void setBackColour(QarvoColour colour) override;

    int creationKind() const { return creationKind_; }
    const char* systemClass() const { return systemClass_; }

    void enable();
    void disable();
    bool isEnabled() const;

    // The notification code of the control's main event (BN_CLICKED unless a class says else).
    virtual int mainNotification() const;
    // The main notification of this control goes to receiver's fn (through the parent window).
    template <class T>
    void setNotifyHandler(T* receiver, int (T::*fn)(QarvoEvent&)) {
        setNotify(QarvoCallback(receiver, fn), mainNotification());
    }
    template <class T>
    void setNotifyHandler(T* receiver, int (T::*fn)(QarvoEvent&), int code) {
        setNotify(QarvoCallback(receiver, fn), code);
    }

    // Takes over the item window of a temporary control object (made for the dialog item `id`):
    // this object subclasses and maps it, and the temporary lets go of it.
    void adopt(QarvoControl* temporary, QarvoDialog* dialog, int id);

protected:
    // Subclasses a system window that this object has just been bound to.
    void subclass();
    // Forgets the window's own procedure: unhandled messages go to the default procedure.
    void releaseSubclass() { setPreviousProcedure(nullptr); }
    void setNotify(const QarvoCallback& fn, int code);

    int creationKind_ = qarvoCreatedControl;

private:
    const char* systemClass_;
};
