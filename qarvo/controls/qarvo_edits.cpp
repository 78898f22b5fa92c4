/*
 * Edit controls whose text travels between the window and a bound QarvoString: loadData shows the
 * string and storeData takes the text back. The field edits add a format, which validate() checks
 * the text against, and offer navigation keys to onChar before the edit control sees them. Bound
 * strings and formats are plain pointers that must outlive their use here.
 */
#include "qarvo/controls/qarvo_edits.h"

#include "qarvo/controls/qarvo_text_format.h"

namespace {

// ES_WANTRETURN makes Enter start a new line in a dialog instead of pressing the default button.
const DWORD multiLine = ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;

}  // namespace

QarvoEdit::QarvoEdit(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id)
    : QarvoControl(parent, sizer, style, text, id, "EDIT") {
    createWindow();
}

QarvoEdit::QarvoEdit(QarvoDialog* dialog, int id, QarvoString* bound)
    : QarvoControl(dialog, id), bound_(bound) {}

void QarvoEdit::setTextLimit(int characters) {
    if (hwnd())
        SendMessageA(hwnd(), EM_LIMITTEXT, static_cast<WPARAM>(characters), 0);
}

// Windows reads 0 and -1 as the whole text, and a first value of -1 as no selection.
void QarvoEdit::setSelection(int first, int last) {
    if (hwnd())
        SendMessageA(hwnd(), EM_SETSEL, static_cast<WPARAM>(first), static_cast<LPARAM>(last));
}

int QarvoEdit::mainNotification() const {
    return EN_CHANGE;
}

int QarvoEdit::storeData() {
    if (bound_)
        *bound_ = text();
    return 1;
}

int QarvoEdit::loadData() {
    if (bound_)
        setText(*bound_);
    return 1;
}

qEditLine::qEditLine(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id)
    : QarvoEdit(parent, sizer, style, text, id) {}

qEditLine::qEditLine(QarvoDialog* dialog, int id, QarvoString* bound, unsigned)
    : QarvoEdit(dialog, id, bound) {}

qEditBox::qEditBox(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id)
    : QarvoEdit(parent, sizer, style | multiLine, text, id) {}

// The multi-line bits are not added here: an attached item keeps the style it was made with.
qEditBox::qEditBox(QarvoDialog* dialog, int id, QarvoString* bound, unsigned)
    : QarvoEdit(dialog, id, bound) {}

QarvoFieldEdit::QarvoFieldEdit(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                               const char* text, int id, QarvoTextFormat* format, unsigned flags)
    : QarvoEdit(parent, sizer, style, text, id), format_(format), flags_(flags) {}

QarvoFieldEdit::QarvoFieldEdit(QarvoDialog* dialog, int id, QarvoString* bound,
                               QarvoTextFormat* format)
    : QarvoEdit(dialog, id, bound), format_(format) {}

// The extended bit tells the separate navigation keys from the numeric keypad, which sends the
// same key codes with Num Lock off.
bool QarvoFieldEdit::isNavigationKey(const QarvoEvent& e) {
    if (e.message != WM_KEYDOWN || !(HIWORD(e.lParam) & KF_EXTENDED))
        return false;
    switch (e.wParam) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
        return true;
    default:
        return false;
    }
}

// onChar may destroy this object, so the watch is asked before anything else of it is used. A
// taken key ends here with 0 and the edit control does not move its caret.
LRESULT QarvoFieldEdit::handleMessage(QarvoEvent& e) {
    if (isNavigationKey(e)) {
        Watch watch(this);
        if (onChar(e) || watch.gone())
            return 0;
    }
    return QarvoEdit::handleMessage(e);
}

int QarvoFieldEdit::validate() {
    if (!format_)
        return 1;
    return format_->fits(text().c_str()) ? 1 : 0;
}

QarvoFormattedEdit::QarvoFormattedEdit(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, int id,
                                       QarvoString* textBuffer, QarvoTextFormat* format,
                                       unsigned flags)
    : QarvoFieldEdit(parent, sizer, style, nullptr, id, format, flags) {
    // The binding must come first, since loadData reads it; a null buffer leaves the field empty.
    bind(textBuffer);
    loadData();
}

// Only loading is overridden, so storeData still writes the window's text back without passing it
// through the format.
int QarvoFormattedEdit::loadData() {
    if (bound())
        setText(format() ? format()->format(bound()->c_str()) : *bound());
    return 1;
}
