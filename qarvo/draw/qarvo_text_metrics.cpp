/*
 * Fills itself with the metrics of the display's font while holding a lock on it.
 */
#include "qarvo/draw/qarvo_text_metrics.h"

#include "qarvo/draw/qarvo_display.h"

QarvoTextMetrics::QarvoTextMetrics(QarvoDisplay* display) : TEXTMETRICA() {
    if (!display)
        return;
    display->lock();
    if (display->dc())
        GetTextMetricsA(display->dc(), this);
    display->unlock();
}
