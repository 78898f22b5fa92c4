// Registration of a window class whose objects a creator function makes: {class name, creator}.
// A registration lives until the process ends (its maker never frees it); find() answers the
// registration of a class name (compared without case).
//
// Each registration is also a Windows class of that name (global to the process). When a
// dialog template makes an item of the class, the framework calls the creator with the item's
// parent object, a sizer of the item's rectangle, its style, caption and id; the object the
// creator makes takes the item's window over in its createWindow (instead of making one), and
// deletes itself with that window.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_api.h"

class QarvoWindow;
class QarvoSizer;

class QARVO_API QarvoControlClass {
public:
    // Makes the object for (parent, sizer, style, caption, id), or answers null.
    using Creator = QarvoWindow* (*)(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                                     const char* caption, int id);

    QarvoControlClass(const char* className, Creator creator);
    ~QarvoControlClass();
    QarvoControlClass(const QarvoControlClass&) = delete;
    QarvoControlClass& operator=(const QarvoControlClass&) = delete;

    const char* className() const { return className_; }
    Creator creator() const { return creator_; }
    QarvoWindow* create(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                        int id) const;
    // Whether the Windows class of the registration exists.
    bool isRegistered() const { return registered_; }

    static const QarvoControlClass* find(const char* className);
    // For createWindow: the item window a creator's object is to take over (once), or null.
    static HWND claimPendingItem();

private:
    static LRESULT CALLBACK itemProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    const char* className_;
    Creator creator_;
    bool registered_ = false;
};
