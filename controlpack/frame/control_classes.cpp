#include "controlpack/frame/control_classes.h"

#include <new>

#include "controlpack/controls/bitmap_button.h"
#include "controlpack/controls/check_radio.h"
#include "controlpack/controls/group_panel.h"
#include "controlpack/controls/static_text3d.h"
#include "controlpack/frame/control_window_proc.h"
#include "qarvo/core/qarvo_app.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_control_class.h"

QarvoWindow* makeCheckBox3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id) {
    return new (std::nothrow) qCheckBox3d(parent, sizer, style, caption, id);
}

QarvoWindow* makeRadioButton3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                               int id) {
    return new (std::nothrow) qRadioButton3d(parent, sizer, style, caption, id);
}

QarvoWindow* makeStaticText3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                              int id) {
    return new (std::nothrow) qStaticText3d(parent, sizer, style, caption, id);
}

QarvoWindow* makeGroupBox3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id) {
    return new (std::nothrow) qGroupBox3d(parent, sizer, style, caption, id);
}

QarvoWindow* makeBitmapButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                              int id) {
    return new (std::nothrow) qBitmapButton(parent, sizer, style, caption, id, nullptr);
}

QarvoWindow* makePanel3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id) {
    return new (std::nothrow) qPanel3d(parent, sizer, style, caption, id, 999, 999);
}

namespace {

struct ClassEntry {
    const char* name;
    QarvoControlClass::Creator creator;
};

const ClassEntry classTable[] = {
    {"qCheckBox3dClass", makeCheckBox3d}, {"qRadioBtn3dClass", makeRadioButton3d},
    {"qStatTxt3dClass", makeStaticText3d}, {"qGroupBox3dClass", makeGroupBox3d},
    {"qBmpBtnClass", makeBitmapButton},    {"qPanel3dClass", makePanel3d},
};

// Temporary, until the framework builds dialog items of a registered class itself: a Windows
// class of each registered name whose procedure, when a dialog makes an item of it, calls the
// creator and lets the new object take over the item's window.
LRESULT CALLBACK dialogItemProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_NCCREATE || !qarvoApp || qarvoApp->windowMap().find(hwnd))
        return DefWindowProcA(hwnd, message, wParam, lParam);
    char className[64] = {};
    GetClassNameA(hwnd, className, sizeof className);
    const QarvoControlClass* entry = QarvoControlClass::find(className);
    if (!entry)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
    HWND parentHwnd = cs->hwndParent;
    QarvoWindow* parent = parentHwnd ? QarvoWindow::fromHandle(parentHwnd) : nullptr;
    const char* caption = (cs->lpszName && HIWORD(reinterpret_cast<ULONG_PTR>(cs->lpszName))) ? cs->lpszName : "";
    int id = static_cast<int>(reinterpret_cast<INT_PTR>(cs->hMenu));
    auto* sizer = new QarvoSizer(cs->x, cs->y, cs->cx, cs->cy);
    VisualCtrl::setPendingAdoption(hwnd);
    QarvoWindow* made = entry->create(parent, sizer, static_cast<DWORD>(cs->style), caption, id);
    VisualCtrl::setPendingAdoption(nullptr);
    if (!made) {
        delete sizer;  // the object that would have owned it was never made
        return FALSE;
    }
    // The dialog destroys the item; the object goes with its window.
    made->setAutoDelete(true);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void registerDialogItemClass(const char* name) {
    WNDCLASSA wc = {};
    if (GetClassInfoA(GetModuleHandleA(nullptr), name, &wc))
        return;
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = dialogItemProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}

}  // namespace

void registerControlClasses() {
    for (const ClassEntry& c : classTable) {
        // The framework keeps the registration for the life of the process.
        auto* registration = new (std::nothrow) QarvoControlClass(c.name, c.creator);
        if (!registration)
            continue;
        registerDialogItemClass(c.name);
    }
}
