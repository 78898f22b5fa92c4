// The six dialog-item window classes of the control pack and their creator functions.
// registerControlClasses() is called once by each program at start-up; from then on a dialog
// template that names one of the classes builds the pack's object for that item.
#pragma once

#include <windows.h>

class QarvoWindow;
class QarvoSizer;

void registerControlClasses();

QarvoWindow* makeCheckBox3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                            const char* caption, int id);
QarvoWindow* makeRadioButton3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                               const char* caption, int id);
QarvoWindow* makeStaticText3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                              const char* caption, int id);
QarvoWindow* makeGroupBox3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                            const char* caption, int id);
QarvoWindow* makeBitmapButton(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                              const char* caption, int id);
QarvoWindow* makePanel3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                         int id);
