// The status line and the tool bar hand their commands and menu notifications (those of their
// buttons' clicks and hover help) on to the frame that owns them.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_event.h"

class QarvoWindow;

// The parent, or the parent's parent for the nested form; null when that window is missing.
QarvoWindow* barOwner(const QarvoWindow* bar, int nested);

// WM_COMMAND goes to a live owner window, WM_MENUSELECT to the owner always. Answers true, with
// SendMessageA's answer in `result`, when the message went on; false leaves it to the bar.
bool forwardToOwner(QarvoWindow* owner, const QarvoEvent& event, LRESULT& result);
