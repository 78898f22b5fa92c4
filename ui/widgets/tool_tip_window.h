// The small yellow popup that shows a tool tip's text, owned by the application's main window.
#pragma once

#include "qarvo/core/qarvo_string.h"
#include "qarvo/windows/qarvo_pane.h"

class ToolTipManager;

class ToolTipWindow : public QarvoPane {
public:
    ToolTipWindow(ToolTipManager* manager, QarvoWindow* owner);
    // Tells the manager, which may outlive the window when its owner goes first.
    ~ToolTipWindow() override;

    int onPaint(QarvoEvent& event) override;
    void setTipText(const char* text);
    const QarvoString& tipText() const { return text_; }
    // Sized to the text and placed at (x, y), opening to the left near the screen's right edge.
    void placeAt(int x, int y);

private:
    QarvoString text_;
    ToolTipManager* manager_;
};
