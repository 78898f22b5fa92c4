#include "qarvo/windows/qarvo_control_class.h"

#include <algorithm>
#include <new>
#include <vector>

#include "qarvo/core/qarvo_app.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_window.h"

namespace {

std::vector<QarvoControlClass*>& registrations() {
    static std::vector<QarvoControlClass*> list;
    return list;
}

// The template item whose creator runs now.
HWND pendingItem = nullptr;

}  // namespace

QarvoControlClass::QarvoControlClass(const char* className, Creator creator)
    : className_(className), creator_(creator) {
    registrations().push_back(this);
    if (!className)
        return;
    WNDCLASSA wc = {};
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (GetClassInfoA(instance, className, &wc)) {
        registered_ = true;
        return;
    }
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = &QarvoControlClass::itemProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = className;
    registered_ = RegisterClassA(&wc) != 0;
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

HWND QarvoControlClass::claimPendingItem() {
    HWND item = pendingItem;
    pendingItem = nullptr;
    return item;
}

// The procedure of an item window until its object takes it over: at WM_NCCREATE it has the
// registration's creator make the object, which replaces this procedure with its own.
LRESULT CALLBACK QarvoControlClass::itemProc(HWND hwnd, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message != WM_NCCREATE || !qarvoApp || QarvoWindow::fromHandle(hwnd))
        return DefWindowProcA(hwnd, message, wParam, lParam);
    char className[64] = {};
    GetClassNameA(hwnd, className, sizeof className);
    const QarvoControlClass* entry = find(className);
    if (!entry)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
    QarvoWindow* parent = QarvoWindow::fromHandle(cs->hwndParent);
    // A caption given by resource ordinal has no text.
    const char* caption =
        (cs->lpszName && HIWORD(reinterpret_cast<ULONG_PTR>(cs->lpszName))) ? cs->lpszName : "";
    int id = static_cast<int>(reinterpret_cast<INT_PTR>(cs->hMenu));
    auto* sizer = new (std::nothrow) QarvoSizer(cs->x, cs->y, cs->cx, cs->cy);
    if (!sizer)
        return FALSE;
    HWND outer = pendingItem;
    pendingItem = hwnd;
    QarvoWindow* made = entry->create(parent, sizer, static_cast<DWORD>(cs->style), caption, id);
    pendingItem = outer;
    if (!made) {
        delete sizer;  // the object that would have owned it was never made
        return FALSE;
    }
    // The dialog destroys the item; the object goes with its window.
    made->setAutoDelete(true);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
