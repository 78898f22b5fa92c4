// A message box, shown by the constructor; answer() is the button pressed (IDOK 1, IDCANCEL 2,
// IDYES 6, IDNO 7). With no owner the application's main window owns it. Under a
// QarvoDialogScript the script answers and records it instead.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_api.h"

class QarvoWindow;

class QARVO_API QarvoMessageBox {
public:
    QarvoMessageBox(QarvoWindow* owner, const char* text, const char* caption, UINT style);
    int answer() const { return answer_; }

private:
    int answer_ = 0;
};
