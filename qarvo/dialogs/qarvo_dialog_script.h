// The test hook of message boxes and common dialogs. While a script exists, QarvoMessageBox and
// QarvoCommonDialog show nothing on their own: each one takes the next queued answer and records
// what it would have shown. Scripts nest: the newest one answers, and its destruction puts the
// one before it back.
//
// An answer either stands in for the user (a button, a file name, a font, a colour) or, with
// `dismiss`, lets the real dialog open and cancels it as soon as it has been built. With no
// answer left, a message box answers IDOK when it has only an OK button and IDCANCEL otherwise,
// and a common dialog is cancelled, so a test never waits on a click.
#pragma once

#include <windows.h>

#include <deque>
#include <vector>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_colour.h"
#include "qarvo/core/qarvo_string.h"

enum class QarvoDialogKind { messageBox, openFile, saveFile, font, colour, print };

// What one message box or common dialog showed.
struct QarvoShownDialog {
    QarvoDialogKind kind = QarvoDialogKind::messageBox;
    QarvoString text;     // message box: the text; file dialogs: the initial name
    QarvoString caption;  // message box: the caption; file dialogs: the title
    UINT style = 0;       // message box: the MB_ style
    HWND owner = nullptr;
    bool realDialog = false;  // the real dialog was opened (and dismissed)
};

struct QarvoDialogAnswer {
    bool ok = false;         // common dialogs: chosen (true) or cancelled
    int button = IDCANCEL;   // message boxes: the button pressed
    bool dismiss = false;    // open the real dialog and cancel it
    QarvoString text;        // file dialogs: the full path chosen; font dialog: the face name
    int pointSize = 0;       // font dialog: tenths of a point
    int weight = FW_NORMAL;  // font dialog
    QarvoColour colour;      // font and colour dialogs
};

class QARVO_API QarvoDialogScript {
public:
    QarvoDialogScript();
    ~QarvoDialogScript();
    QarvoDialogScript(const QarvoDialogScript&) = delete;
    QarvoDialogScript& operator=(const QarvoDialogScript&) = delete;

    // The script that answers now, or null (the dialogs are shown to the user).
    static QarvoDialogScript* active();

    // Queue one answer each.
    void pressButton(int button);
    void chooseFile(const char* path);
    void chooseFont(const char* face, int tenthsOfPoint, int weight, QarvoColour colour);
    void chooseColour(QarvoColour colour);
    void choosePrint();
    void cancel();
    void dismiss();
    void add(const QarvoDialogAnswer& answer) { answers_.push_back(answer); }

    // For the dialogs: records what was shown and hands out the next answer.
    QarvoDialogAnswer take(const QarvoShownDialog& shown);

    // The last dialog taken was opened for real (a dismissed one).
    void markLastReal() {
        if (!shown_.empty())
            shown_.back().realDialog = true;
    }
    const std::vector<QarvoShownDialog>& shown() const { return shown_; }
    int pending() const { return static_cast<int>(answers_.size()); }
    void clear();

private:
    std::deque<QarvoDialogAnswer> answers_;
    std::vector<QarvoShownDialog> shown_;
    QarvoDialogScript* outer_;
};
