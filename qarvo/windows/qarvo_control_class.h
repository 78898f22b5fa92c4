// Registration of a window class whose objects a creator function makes: {class name, creator}.
// A registration lives until the process ends (its maker never frees it); find() answers the
// registration of a class name (compared without case), for building windows of that class.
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

    static const QarvoControlClass* find(const char* className);

private:
    const char* className_;
    Creator creator_;
};
