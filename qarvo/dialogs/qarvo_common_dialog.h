// The common dialogs: open and save a file, choose a font, choose a colour, and the print
// dialog. Each answers whether the user chose (false: cancelled, or the dialog failed).
// The file dialogs may change the current directory; callers that depend on it put their
// working directory back. Filters are pairs of texts (description, pattern) ending with a null
// or empty description. Under a QarvoDialogScript each one takes the script's next answer.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_colour.h"

class QarvoWindow;
class QarvoFont;

struct QarvoFontChoice {
    bool ok = false;
    QarvoFont* font = nullptr;  // the caller deletes it
    QarvoColour colour;
};

struct QarvoColourChoice {
    bool ok = false;
    QarvoColour colour;
};

class QARVO_API QarvoCommonDialog {
public:
    // The size of the name buffers the file dialogs fill.
    enum { nameSize = 260 };

    // nameBuf (nameSize bytes) receives the full path of the chosen file.
    static bool openFile(QarvoWindow* owner, const char* title, const char* initialName,
                         const char* const* filters, char* nameBuf);
    static bool saveFile(QarvoWindow* owner, const char* title, const char* initialName,
                         const char* const* filters, char* nameBuf);
    // Starts from `initial` (or the system font) and the colour; the answer's font carries the
    // face name, the size in tenths of a point and the weight.
    static QarvoFontChoice chooseFont(QarvoWindow* owner, QarvoColour colour,
                                      const QarvoFont* initial);
    static QarvoColourChoice chooseColour(QarvoWindow* owner, QarvoColour initial);
};

// The print dialog, made without owner. notReady() answers true when no printer can be used
// (as under Wine without printers): then the caller just deletes it.
class QARVO_API QarvoPrintDialog {
public:
    QarvoPrintDialog();
    ~QarvoPrintDialog();
    QarvoPrintDialog(const QarvoPrintDialog&) = delete;
    QarvoPrintDialog& operator=(const QarvoPrintDialog&) = delete;

    bool notReady() const { return notReady_; }
    // Shows the dialog; answers true when the user chose to print.
    bool run(QarvoWindow* owner = nullptr);

private:
    HGLOBAL devMode_ = nullptr;
    HGLOBAL devNames_ = nullptr;
    bool notReady_ = true;
};
