/*
 * Shows the progress of a generation run as two lines of text and passes Cancel on to the active
 * run. Cancel is only a request: nothing here closes the window, which stays until it is
 * destroyed. The spinner line uses a font of its own, which this class creates and must delete.
 */
#include "generator/windows/generation_progress_window.h"

#include "generator/run/run_context.h"
#include "generator/run/generation_progress.h"
#include "generator/windows/generator_window_ids.h"
#include "generator/windows/window_placement.h"
#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/core/qarvo_event.h"

namespace {

constexpr int kSpinnerPoints = 10;

HFONT makeSpinnerFont() {
    HDC screen = GetDC(nullptr);
    // Turns points into pixels: 10 points at 96 dots per inch give 13. The minus sign asks for
    // that character height, not the cell height.
    const int height = -MulDiv(kSpinnerPoints, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    return CreateFontA(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       FIXED_PITCH | FF_MODERN, "Courier");
}

}  // namespace

GenerationProgressWindow::GenerationProgressWindow(QarvoWindow* owner)
    : QarvoModelessDialog(owner, IDD_GENERATE_SOURCE), spinnerFont_(makeSpinnerFont()) {
    spinnerLine_ = new QarvoStatic(this, IDC_GENERATE_SPINNER);
    // If the font could not be made, the line keeps the one it has.
    if (spinnerFont_)
        SendMessageA(spinnerLine_->hwnd(), WM_SETFONT, WPARAM(spinnerFont_), FALSE);
    fileLine_ = new QarvoStatic(this, IDC_GENERATE_FILE);
    centreOnScreen(hwnd());
    show(SW_SHOW);
}

GenerationProgressWindow::~GenerationProgressWindow() {
    // The window goes with the framework dialog; the font only after it stopped using it.
    if (hwnd() && IsWindow(hwnd()))
        SendMessageA(spinnerLine_->hwnd(), WM_SETFONT, 0, FALSE);
    // Runs even when the window is already gone, since the font belongs to this object.
    if (spinnerFont_)
        DeleteObject(spinnerFont_);
}

void GenerationProgressWindow::showFileLine(const std::string& text) {
    fileLine_->setText(text.c_str());
}

void GenerationProgressWindow::showSpinnerStep(const std::string& step) {
    spinnerLine_->setText(step.c_str());
}

int GenerationProgressWindow::onCommand(QarvoEvent& event) {
    if (LOWORD(event.wParam) == IDCANCEL) {
        // Without an active run, Cancel has no effect.
        if (RunContext* run = activeRun())
            run->cancel();
    }
    return 1;
}

int GenerationProgressWindow::onClose(QarvoEvent&) {
    return 1;
}
