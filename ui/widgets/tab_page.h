// One tab of a tab strip: its label, its id, the place and size of its tab (written by the
// strip) and the marks the strip uses for selection and repainting. A page draws its own tab on
// the strip's display. TabPage is the classic tab (a box with cut top corners standing on the
// page area); ShapedTabPage the sheet tab (a trapezoid hanging below it).
#pragma once

#include <memory>

#include "qarvo/core/qarvo_string.h"
#include "ui/widgets/tab_row.h"

class TabStrip;

class TabPage {
public:
    // The label may be null; the page measures itself with the classic rule (also when it is
    // being made as a ShapedTabPage).
    TabPage(TabStrip* strip, short id, const char* label);
    TabPage(const TabPage&) = delete;
    TabPage& operator=(const TabPage&) = delete;
    virtual ~TabPage();

    virtual void drawTab();
    virtual void drawLabel();
    // Width and height of the tab from the label (or "Empty") in the strip's font.
    virtual void measure();

    // Replaces the label and measures again; no repaint.
    void setLabel(const char* text);
    // Draws the tab and its label and clears the repaint mark.
    void draw();

    short id() const { return id_; }
    const QarvoString* label() const { return label_.get(); }
    TabStrip* strip() const { return strip_; }

    TabGeometry tab;
    int selected = 0;
    int repaint = 0;

protected:
    // The label's extent in the strip's font.
    QarvoSize labelExtent() const;

private:
    TabStrip* strip_;
    std::unique_ptr<QarvoString> label_;
    short id_;
};

class ShapedTabPage : public TabPage {
public:
    ShapedTabPage(TabStrip* strip, short id, const char* label) : TabPage(strip, id, label) {}
    void drawTab() override;
    void drawLabel() override;
    void measure() override;
};
