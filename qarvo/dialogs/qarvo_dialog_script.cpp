/*
 * Keeps the chain of active scripts and each script's queue of prepared answers. The constructor
 * puts the new script in front of the current one and the destructor takes it off again. The
 * helper methods fill in an answer and queue it, and take() serves them first in, first out while
 * logging each request.
 */
#include "qarvo/dialogs/qarvo_dialog_script.h"

namespace {

QarvoDialogScript* current = nullptr;

}  // namespace

QarvoDialogScript::QarvoDialogScript() : outer_(current) {
    current = this;
}

QarvoDialogScript::~QarvoDialogScript() {
    // Scripts must end in reverse order of creation: outer_ is a plain pointer that is not updated
    // when an older script goes first.
    if (current == this)
        current = outer_;
}

QarvoDialogScript* QarvoDialogScript::active() {
    return current;
}

void QarvoDialogScript::pressButton(int button) {
    QarvoDialogAnswer a;
    a.ok = true;
    a.button = button;
    add(a);
}

void QarvoDialogScript::chooseFile(const char* path) {
    QarvoDialogAnswer a;
    a.ok = true;
    a.text = path;
    add(a);
}

void QarvoDialogScript::chooseFont(const char* face, int tenthsOfPoint, int weight,
                                   QarvoColour colour) {
    QarvoDialogAnswer a;
    a.ok = true;
    a.text = face;
    a.pointSize = tenthsOfPoint;
    a.weight = weight;
    a.colour = colour;
    add(a);
}

void QarvoDialogScript::chooseColour(QarvoColour colour) {
    QarvoDialogAnswer a;
    a.ok = true;
    a.colour = colour;
    add(a);
}

void QarvoDialogScript::choosePrint() {
    QarvoDialogAnswer a;
    a.ok = true;
    a.button = IDOK;
    add(a);
}

void QarvoDialogScript::cancel() {
    // The default answer has ok false and button IDCANCEL, so it cancels a common dialog and a
    // message box alike.
    add(QarvoDialogAnswer());
}

void QarvoDialogScript::dismiss() {
    QarvoDialogAnswer a;
    a.dismiss = true;
    add(a);
}

// The request is logged before the queue is looked at, so shown() also holds dialogs that found no
// answer. The kind of the answer is not compared with the kind of the dialog.
QarvoDialogAnswer QarvoDialogScript::take(const QarvoShownDialog& shown) {
    shown_.push_back(shown);
    if (!answers_.empty()) {
        QarvoDialogAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    QarvoDialogAnswer none;
    // The mask drops the icon and default-button bits: MB_OK | MB_ICONERROR still counts as MB_OK
    // and gives IDOK, while MB_YESNO gives IDCANCEL.
    if (shown.kind == QarvoDialogKind::messageBox)
        none.button = (shown.style & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
    return none;
}

void QarvoDialogScript::clear() {
    answers_.clear();
    shown_.clear();
}
