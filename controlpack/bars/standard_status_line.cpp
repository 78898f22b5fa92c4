/*
 * Adds the panes that the line's flags ask for and completes the layout at the first show. Both
 * constructors go through addStandardPanes(), which gives the main pane id 0 and the others -1;
 * show() finds the main pane again by that id.
 */
#include "controlpack/bars/standard_status_line.h"

#include "controlpack/bars/standard_panes.h"
#include "qarvo/layout/qarvo_sizer.h"

StandardStatusLine::StandardStatusLine(QarvoWindow* parent, QarvoSizer* sizer, DWORD lineFlags,
                                       DWORD style, QarvoFont* font)
    : StatusLine(parent, sizer, lineFlags, style, font) {
    addStandardPanes(lineFlags);
}

StandardStatusLine::StandardStatusLine(NestedForm nested, QarvoWindow* parent, QarvoSizer* sizer,
                                       DWORD lineFlags, DWORD style, QarvoFont* font)
    : StatusLine(nested, parent, sizer, lineFlags, style, font) {
    addStandardPanes(lineFlags);
}

StandardStatusLine::~StandardStatusLine() = default;

void StandardStatusLine::addStandardPanes(DWORD flags) {
    if (flags & statusClock)
        new TimePane(this, qarvoPlaceRight, -1);
    if (flags & statusNumLock)
        new NumLockPane(this, qarvoPlaceRight, -1, nullptr, nullptr);
    if (flags & statusCapsLock)
        new CapsLockPane(this, qarvoPlaceRight, -1, nullptr, nullptr);
    if (flags & statusMainPane)
        new TextPane(this, nullptr, 0, paneClipped | 0x1);
    // Line help wins when both kinds are asked for. Pane help needs all the bits of its mask.
    if (flags & statusLineHelp)
        useLineHelp();
    else if ((flags & statusPaneHelp) == statusPaneHelp)
        usePaneHelp(0);
}

int StandardStatusLine::show(int showCode) {
    if (state() & qarvoStateShownOnce)
        return QarvoWindow::show(showCode);
    if (lineFlags() & statusMainPane) {
        // Panes added between construction and the first show are already there when the main pane
        // gets its fill sizer.
        if (TextPane* main = paneById(0)) {
            // Nothing may use the main pane's sizer between the delete and the setSizer() call.
            delete main->sizer();
            main->setSizer(new QarvoRelativeSizer(qarvoPlaceFill, 0, sizer()));
            sizer()->rearrange();
        }
    }
    return ItemPane::show(showCode);
}
