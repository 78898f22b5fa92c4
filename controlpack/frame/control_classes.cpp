/*
 * Connects window class names to functions that build the pack's controls. registerControlClasses
 * walks classTable and gives each name and creator to a new QarvoControlClass; a creator then only
 * has to construct its control from the five values it receives. The creators share one signature,
 * which the table's function pointer type requires.
 */
#include "controlpack/frame/control_classes.h"

#include <new>

#include "controlpack/controls/bitmap_button.h"
#include "controlpack/controls/check_radio.h"
#include "controlpack/controls/group_panel.h"
#include "controlpack/controls/static_text3d.h"
#include "qarvo/windows/qarvo_control_class.h"

QarvoWindow* makeCheckBox3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                            const char* caption, int id) {
    // A failed allocation gives a null return here, but an exception thrown inside the constructor
    // still passes through. The same holds for the other creators.
    return new (std::nothrow) qCheckBox3d(parent, sizer, style, caption, id);
}

QarvoWindow* makeRadioButton3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                               const char* caption, int id) {
    return new (std::nothrow) qRadioButton3d(parent, sizer, style, caption, id);
}

QarvoWindow* makeStaticText3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                              const char* caption, int id) {
    return new (std::nothrow) qStaticText3d(parent, sizer, style, caption, id);
}

QarvoWindow* makeGroupBox3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                            const char* caption, int id) {
    return new (std::nothrow) qGroupBox3d(parent, sizer, style, caption, id);
}

QarvoWindow* makeBitmapButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                              const char* caption, int id) {
    // The constructor's sixth argument has no counterpart in the creator signature, so it is fixed
    // at null.
    return new (std::nothrow) qBitmapButton(parent, sizer, style, caption, id, nullptr);
}

QarvoWindow* makePanel3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                         int id) {
    return new (std::nothrow) qPanel3d(parent, sizer, style, caption, id, 999, 999);
}

namespace {

struct ClassEntry {
    const char* name;
    QarvoControlClass::Creator creator;
};

// A further class needs a creator above and a row here; the registration loop follows the table's
// length by itself.
const ClassEntry classTable[] = {
    {"qCheckBox3dClass", makeCheckBox3d},  {"qRadioBtn3dClass", makeRadioButton3d},
    {"qStatTxt3dClass", makeStaticText3d}, {"qGroupBox3dClass", makeGroupBox3d},
    {"qBmpBtnClass", makeBitmapButton},    {"qPanel3dClass", makePanel3d},
};

}  // namespace

void registerControlClasses() {
    for (const ClassEntry& c : classTable) {
        // The framework keeps the registration, and its window class, for the life of the
        // process; one that cannot be allocated is skipped.
        (void)new (std::nothrow) QarvoControlClass(c.name, c.creator);
    }
}
