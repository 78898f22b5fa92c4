#include "qarvo/windows/qarvo_control_class.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<QarvoControlClass*>& registrations() {
    static std::vector<QarvoControlClass*> list;
    return list;
}

}  // namespace

QarvoControlClass::QarvoControlClass(const char* className, Creator creator)
    : className_(className), creator_(creator) {
    registrations().push_back(this);
}

QarvoControlClass::~QarvoControlClass() {
    auto& list = registrations();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

QarvoWindow* QarvoControlClass::create(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                                       const char* caption, int id) const {
    return creator_ ? creator_(parent, sizer, style, caption, id) : nullptr;
}

const QarvoControlClass* QarvoControlClass::find(const char* className) {
    if (!className)
        return nullptr;
    for (QarvoControlClass* r : registrations()) {
        if (r->className_ && lstrcmpiA(r->className_, className) == 0)
            return r;
    }
    return nullptr;
}
