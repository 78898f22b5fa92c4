// The 3-D static text: one caption line in a 3-D shading, aligned left, centred or right by the
// static alignment bits (SS_CENTER 1, SS_RIGHT 2), grayed when disabled.
#pragma once

#include "controlpack/controls/control3d.h"

class StaticTextItem3d : public TextItem3d {
public:
    using TextItem3d::TextItem3d;
    void draw(const QarvoRect* rect) override;
};

class qStaticText3d : public Control3d {
public:
    qStaticText3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id);
    qStaticText3d(QarvoDialog* dialog, int id);

private:
    void buildTree(DWORD style, const char* caption);
};
