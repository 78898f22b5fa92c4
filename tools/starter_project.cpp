/*
 * Builds two object trees in memory, from the application object at the root down to menu items
 * and status panes. Each maker creates the root, adds a window under it and fills that window
 * through small helpers that add a child and set its properties as text. Objects refer to each
 * other by name or by link, so a name used in a property must match the one given to addObject.
 * The dialog has to exist before anything can link to it, because the link is made from the
 * dialog's path.
 */
#include "tools/starter_project.h"

#include <cstdio>
#include <string>

#include "foundation/yxstring.h"
#include "objects/object_instance.h"

namespace {

// A row's position in the table is also its control's position in the window's "Controls"
// container, and addControls relies on that.
struct StarterControl {
    const char* type;
    const char* name;
    const char* text;
};

// One control of each kind 0 to 18, in the order of the kind codes.
const StarterControl kControls[kStarterControlCount] = {
    {"Edit", "NameField", "Your name"},
    {"Static", "NameLabel", "&Name:"},
    {"Button", "HelloButton", "&Hello"},
    {"RadioButton", "SmallChoice", "&Small"},
    {"CheckBox", "BoldOption", "&Bold"},
    {"ListBox", "ColourList", ""},
    {"ComboBox", "SizeChoice", ""},
    {"GroupBox", "OptionsGroup", "Options"},
    {"VScrollBar", "VerticalBar", ""},
    {"HScrollBar", "HorizontalBar", ""},
    {"StaticFrame", "OutlineFrame", ""},
    {"StaticRect", "GreyBlock", ""},
    {"StaticIcon", "AppIcon", ""},
    {"qCheckBox3d", "ShadowOption", "Shadow"},
    {"qRadioButton3d", "LargeChoice", "Large"},
    {"qGroupBox3d", "StyleGroup", "Style"},
    {"qPanel3d", "RaisedPanel", ""},
    {"qStaticText3d", "Caption3d", "3-D text"},
    {"qBitmapButton", "PictureButton", "Picture"},
};

// A property holds a list of values; index picks the one to write, and most callers want the
// first.
void set(ObjectInstance* object, const char* name, const char* value, unsigned index = 0) {
    object->setProperty(name, YxCString(value), index);
}

// Bounds in dialog units (value 1) and in pixels (value 0, two pixels per unit).
void setBounds(ObjectInstance* object, int x, int y, int w, int h) {
    // Each name pairs with the number at the same place in units, so an x of 20 is stored as 40 in
    // value 0 and as 20 in value 1.
    const char* names[4] = {"X", "Y", "W", "H"};
    const int units[4] = {x, y, w, h};
    for (int i = 0; i < 4; ++i) {
        object->setIntProperty(names[i], units[i] * 2, 0);
        object->setIntProperty(names[i], units[i], 1);
    }
}

// The new object is already in the parent's container when it is returned; callers use the pointer
// only to fill in its properties.
ObjectInstance* addObject(ObjectInstance* parent, const char* container, const char* type,
                          const char* name) {
    return parent->container(container)->addNew(type, name);
}

// The response goes into value 0 and what it acts on into value 1. Without a target value 1 is
// left alone, and for "UserCode" the callers write the code text there themselves.
void setEvent(ObjectInstance* object, const char* event, const char* response,
              const char* target = nullptr) {
    set(object, event, response, 0);
    if (target) {
        set(object, event, target, 1);
    }
}

// All the controls are added first, then a few are fetched again by position for their extra
// properties. The positions count from the first control added, so the window must have no
// controls on entry.
void addControls(ObjectInstance* window) {
    for (unsigned i = 0; i < kStarterControlCount; ++i) {
        const StarterControl& spec = kControls[i];
        ObjectInstance* control = addObject(window, "Controls", spec.type, spec.name);
        set(control, "Text", spec.text);
        // Four controls to a row: number 6 lands in column 2 of row 1, at x 148 and y 32. The
        // last, number 18, is in row 4 and ends at y 118, inside the 200 units of the starter
        // window.
        const int column = static_cast<int>(i % 4);
        const int row = static_cast<int>(i / 4);
        setBounds(control, 8 + column * 70, 8 + row * 24, 60, 14);
    }
    // Position 5 is ColourList, whose entries are successive values of one property. Moving rows
    // in kControls means changing the positions here and below.
    ObjectInstance* list = window->findContainer("Controls", kExistingContainer)->at(5);
    const char* colours[3] = {"Red", "Green", "Blue"};
    for (unsigned i = 0; i < 3; ++i) {
        set(list, "InitialData", colours[i], i);
    }
    // Position 6 is SizeChoice, filled in the same way.
    ObjectInstance* combo = window->findContainer("Controls", kExistingContainer)->at(6);
    const char* sizes[2] = {"10", "12"};
    for (unsigned i = 0; i < 2; ++i) {
        set(combo, "InitialData", sizes[i], i);
    }
    // Position 2 is HelloButton. Its code text names NameField, the first row of the table, so
    // renaming that control means editing the text as well.
    ObjectInstance* hello = window->findContainer("Controls", kExistingContainer)->at(2);
    setEvent(hello, "clicked", "UserCode");
    set(hello, "clicked", "statusText.setText(\"Hello, \" + NameField.getText());", 1);
    set(window->findContainer("Controls", kExistingContainer)->at(3), "IsSelected", "Y");
}

// A null text leaves "Text" unset, as the separator and the entries that end a popup need.
ObjectInstance* addMenuItem(ObjectInstance* menu, const char* type, const char* name,
                            const char* text) {
    ObjectInstance* item = addObject(menu, "MenuItems", type, name);
    if (text) {
        set(item, "Text", text);
    }
    return item;
}

// The menu is one flat list in which a popup's items stand between its PopupMenuItem and its
// EndPopupMenuItem, so the order of the calls is the structure of the menu. The about link is
// passed in ready made, since it depends on the dialog.
void addMenu(ObjectInstance* project, ObjectInstance* window, const std::string& aboutLink) {
    ObjectInstance* menu = addObject(window, "Menus", "Menu", "MainMenu");
    set(window, "MenuName", "MainMenu");
    addMenuItem(menu, "PopupMenuItem", "FileMenu", "&File");
    ObjectInstance* open = addMenuItem(menu, "StringMenuItem", "FileOpen", "&Open...");
    set(open, "AccelKey", "O");
    set(open, "AccelType", "Control");
    set(open, "AccelText", "Ctrl+O");
    set(open, "StatusLine", "Opens a file");
    setEvent(open, "selection", "OpenFileDlg");
    ObjectInstance* save = addMenuItem(menu, "StringMenuItem", "FileSave", "&Save As...");
    setEvent(save, "selection", "SaveFileDlg");
    addMenuItem(menu, "SeparatorMenuItem", "FileSeparator", nullptr);
    ObjectInstance* exit = addMenuItem(menu, "StringMenuItem", "FileExit", "E&xit");
    setEvent(exit, "selection", "AppExit");
    // Closes the File popup, so that Help starts beside it and not within it.
    addMenuItem(menu, "EndPopupMenuItem", "FileEnd", nullptr);
    addMenuItem(menu, "PopupMenuItem", "HelpMenu", "&Help");
    ObjectInstance* about = addMenuItem(menu, "StringMenuItem", "HelpAbout", "&About...");
    setEvent(about, "selection", "Dialog", aboutLink.c_str());
    addMenuItem(menu, "EndPopupMenuItem", "HelpEnd", nullptr);
    (void)project;
}

// Runs after addMenu in makeStarterProject; the bar and its tools name the menu and the menu items
// created there.
void addBars(ObjectInstance* window) {
    ObjectInstance* bar = addObject(window, "ToolBars", "Toolbar", "MainTools");
    set(window, "ToolBarName", "MainTools");
    set(bar, "MenuName", "MainMenu");
    set(bar, "BitmapFile", kStarterToolStrip);
    // Each pair is the tool's own name and the name of the menu item it stands for; the second
    // must match a name in addMenu.
    const char* tools[2][2] = {{"OpenTool", "FileOpen"}, {"AboutTool", "HelpAbout"}};
    for (int i = 0; i < 2; ++i) {
        ObjectInstance* tool = addObject(bar, "ToolItems", "ToolItem", tools[i][0]);
        set(tool, "MenuItem", tools[i][1]);
        // The tools stand 60 apart, at X 4 and 64, and ItemIndex numbers them 0 and 1.
        tool->setIntProperty("X", 4 + i * 60, 0);
        tool->setIntProperty("Y", 2, 0);
        tool->setIntProperty("ItemIndex", i, 0);
    }
    ObjectInstance* status = addObject(window, "StatusLines", "StatusLine", "MainStatus");
    set(window, "StatusLineName", "MainStatus");
    ObjectInstance* item = addObject(status, "StatusItems", "StatusItem", "ModePane");
    set(item, "Text", "Ready");
}

// Both makers use this dialog. It is returned so that the caller can turn its path into a link.
ObjectInstance* addAboutDialog(ObjectInstance* project) {
    ObjectInstance* dialog = addObject(project, "Dialogs", "Dialog", "AboutDlg");
    set(dialog, "Caption", "About Starter");
    setBounds(dialog, 40, 40, 160, 80);
    ObjectInstance* text = addObject(dialog, "Controls", "Static", "AboutText");
    set(text, "Text", "Made with Velsant");
    setBounds(text, 10, 10, 140, 12);
    ObjectInstance* ok = addObject(dialog, "Controls", "Button", "OkButton");
    set(ok, "Text", "OK");
    set(ok, "Id", "IDOK");
    // Centred: 55 units on either side of a button 50 wide fill the dialog's 160.
    setBounds(ok, 55, 50, 50, 14);
    return dialog;
}

}  // namespace

// An index past the table, such as 19, gives an empty text, never null.
const char* starterControlType(unsigned index) {
    return index < kStarterControlCount ? kControls[index].type : "";
}

const char* starterControlName(unsigned index) {
    return index < kStarterControlCount ? kControls[index].name : "";
}

ObjectInstance* makeStarterProject() {
    ObjectInstance* project = new ObjectInstance("Application");
    set(project, "Name", "Starter");
    set(project, "Desc", "One control of every kind, a menu bar, a tool bar and a status line");
    set(project, "Type", "SDI");
    ObjectInstance* window = addObject(project, "Windows", "Window", "MainWin");
    set(window, "Caption", "Velsant Starter");
    setBounds(window, 20, 20, 300, 200);
    set(project, "MainWindow", "Windows[\"MainWin\"]");
    addControls(window);
    ObjectInstance* about = addAboutDialog(project);
    // The link text is copied into a string of its own, because what addLink returns may end with
    // this statement while addMenu needs the text later.
    const std::string aboutLink = std::string(project->addLink(about->path().data()).data());
    addMenu(project, window, aboutLink);
    addBars(window);
    setEvent(window, "Constructor", "UserCode");
    set(window, "Constructor", "statusText.setText(\"Welcome\");", 1);
    return project;
}

// The applet gets no menu or bars, so its dialog is opened from a button instead.
ObjectInstance* makeStarterApplet() {
    ObjectInstance* project = new ObjectInstance("Application");
    set(project, "Name", "StarterApplet");
    set(project, "Type", "Applet");
    ObjectInstance* window = addObject(project, "Windows", "Window", "AppletWin");
    setBounds(window, 0, 0, 150, 100);
    set(project, "MainWindow", "Windows[\"AppletWin\"]");
    ObjectInstance* label = addObject(window, "Controls", "Static", "Greeting");
    set(label, "Text", "Hello from an applet");
    setBounds(label, 10, 10, 120, 12);
    ObjectInstance* button = addObject(window, "Controls", "Button", "AboutButton");
    set(button, "Text", "&About");
    setBounds(button, 10, 40, 60, 14);
    ObjectInstance* about = addAboutDialog(project);
    // The link can be used without a copy here: a temporary lasts until the whole call to setEvent
    // has finished.
    setEvent(button, "clicked", "Dialog", project->addLink(about->path().data()).data());
    return project;
}
