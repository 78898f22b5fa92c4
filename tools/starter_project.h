// The starter projects: an application whose main window holds one control of every kind, a
// menu bar, a tool bar, a status line and a dialog opened from a menu item; and an applet. They
// are built from the object definitions in force (objdefs.obd must have been read), the way the
// designer makes objects, and serve the tests and the README.
#pragma once

class ObjectInstance;

// The control kinds of the main window, in container order (kinds 0 to 18).
constexpr unsigned kStarterControlCount = 19;
const char* starterControlType(unsigned index);
const char* starterControlName(unsigned index);

// The picture strip of the starter's tool bar, a file beside the project (the build writes it
// into the samples folder from data/images).
constexpr const char* kStarterToolStrip = "startertools.bmp";

// A new application object named Starter; the caller owns it.
ObjectInstance* makeStarterProject();
// A new applet project named StarterApplet with one window of a few controls.
ObjectInstance* makeStarterApplet();
