/*
 * Supplies the help styles with fonts and the layout with text sizes on Windows. Font metrics come
 * from the screen's device context, while text is measured on the display handed to the measurer,
 * with the font last selected there.
 */
#include "help/viewer/display_fonts.h"

#include <windows.h>

#include "qarvo/draw/qarvo_display.h"

QarvoHelpFont::QarvoHelpFont(const std::string& face, int32_t points, int32_t weight, bool italic,
                             bool underline)
    : font_(face.c_str(), points * 10, weight, italic, underline) {}

// The cast is unchecked, so the font must come from the display font maker. Null gives null.
QarvoFont* qarvoFontOf(const HelpFont* font) {
    return font ? const_cast<QarvoHelpFont*>(static_cast<const QarvoHelpFont*>(font))->font()
                : nullptr;
}

std::unique_ptr<HelpFont> DisplayFontMaker::makeFont(const std::string& face, int32_t points,
                                                     int32_t weight, bool italic, bool underline) {
    return std::make_unique<QarvoHelpFont>(face, points, weight, italic, underline);
}

HelpTextMetrics DisplayFontMaker::metricsOf(const HelpFont& font) {
    HelpTextMetrics m;
    HDC screen = GetDC(nullptr);
    if (!screen)
        return m;
    HGDIOBJ old = SelectObject(screen, qarvoFontOf(&font)->handle());
    TEXTMETRICA tm;
    if (GetTextMetricsA(screen, &tm)) {
        m.height = tm.tmHeight;
        m.ascent = tm.tmAscent;
        m.descent = tm.tmDescent;
        m.internalLeading = tm.tmInternalLeading;
        m.externalLeading = tm.tmExternalLeading;
        m.averageCharWidth = tm.tmAveCharWidth;
        m.maxCharWidth = tm.tmMaxCharWidth;
        m.weight = tm.tmWeight;
    }
    // The old font goes back before the context is released, so the measured font is not left
    // selected in it.
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return m;
}

void installDisplayFontMaker() {
    // Static because the style tables keep just a pointer to it.
    static DisplayFontMaker maker;
    setHelpFontMaker(&maker);
}

void DisplayMeasurer::selectFont(const HelpFont* font, int32_t) {
    // A null font leaves the display's current font in place.
    QarvoFont* wanted = qarvoFontOf(font);
    // The font replaced is the table's (or the view's first, which the view frees itself).
    if (wanted && display_.font() != wanted)
        display_.setFont(wanted);
}

HelpExtent DisplayMeasurer::textExtent(const char* text, int32_t length) {
    QarvoSize size = display_.textExtent(text, length);
    return {size.cx, size.cy};
}
