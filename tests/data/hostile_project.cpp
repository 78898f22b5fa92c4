/*
 * Builds an application project full of awkward names, texts and responses, and writes the picture
 * and window files that it refers to. The project is a tree of objects, put together by small
 * helpers that create a child, set its properties and hand it back for further use. Windows,
 * dialogs and the popup menu come first, because controls and menu items store links to them. The
 * two public functions meet only in file names: some names in the project match files that are
 * written, while missing.wnd, nothing.bmp and nothing.gif are deliberately left without one.
 */
#include "tests/data/hostile_project.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/yxstring.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"

namespace {

// The index selects one of a property's values. The text is passed as a C string, so a value would
// end at its first zero byte.
void set(ObjectInstance* object, const char* name, const std::string& value, unsigned index = 0) {
    object->setProperty(name, YxCString(value.c_str()), index);
}

// Stores each measure twice: value 0 as given and value 1 halved with integer division. The main
// window's 10, 10, 640, 480 thus gets 5, 5, 320, 240 as its second set.
void setBounds(ObjectInstance* object, int x, int y, int w, int h) {
    const char* names[4] = {"X", "Y", "W", "H"};
    const int pixels[4] = {x, y, w, h};
    for (int i = 0; i < 4; ++i) {
        object->setIntProperty(names[i], pixels[i], 0);
        object->setIntProperty(names[i], pixels[i] / 2, 1);
    }
}

// The new object goes into the parent's container, and the pointer returned is only for setting it
// up further; the callers here do not delete it. The name is set before the object enters the
// container.
ObjectInstance* add(ObjectInstance* parent, const char* container, const char* type,
                    const std::string& name) {
    ObjectInstance* object = new ObjectInstance(type);
    set(object, "Name", name);
    parent->container(container)->add(object);
    return object;
}

// The values fill the event's slots in order, the response first and its arguments after it.
// {"Window", link} puts "Window" in value 0 and the link in value 1.
void respond(ObjectInstance* object, const char* event, const std::vector<std::string>& values) {
    for (unsigned i = 0; i < values.size(); ++i) {
        set(object, event, values[i], i);
    }
}

// The target's path is taken at the time of the call, so the target has to be in its place in the
// project before it is linked.
std::string link(ObjectInstance* project, ObjectInstance* target) {
    return std::string(project->addLink(target->path().data()).data());
}

// A 24-bit bottom-up BMP of one colour.
void writeBmp(const std::string& path, int width, int height, uint8_t red) {
    // BMP rows are padded to a multiple of four bytes. A width of 5 needs 15 bytes and gets 16; a
    // width of 16 needs 48 and gets no padding.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    // For the 48 x 15 strip this is 54 + 144 * 15 = 2214 bytes. The vector starts as zeros, so the
    // padding and the header fields not set below stay 0, which also means no compression.
    const uint32_t size = 54 + rowBytes * height;
    std::vector<uint8_t> bytes(size, 0);
    // Writes the low byte first, as BMP requires, whatever the byte order of the machine: 2214 is
    // 0x8A6 and becomes A6 08 00 00.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = uint8_t(v >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    // A positive height marks the rows as stored from the bottom up.
    put32(22, uint32_t(height));
    // The plane count and the bits a pixel are 16-bit fields. Their high bytes are already 0, so
    // setting the low byte is enough.
    bytes[26] = 1;
    bytes[28] = 24;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = &bytes[54 + y * rowBytes + x * 3];
            // Pixels are stored as blue, green, red. Blue rises by 8 a column and wraps to 0 at
            // column 32, since 32 * 8 = 256 does not fit in a byte; only red tells one picture
            // from another.
            pixel[0] = uint8_t(x * 8);
            pixel[1] = 40;
            pixel[2] = red;
        }
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read straight afterwards. Binary mode keeps bytes equal to a newline unchanged.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A 1 x 1 GIF.
void writeGif(const std::string& path) {
    static const uint8_t gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                  0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04,
                                  0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01,
                                  0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(gif), sizeof gif);
}

// Every control type, with a hostile name and text, and a response on each clickable one.
struct HostileControl {
    const char* type;
    const char* name;
    const char* text;
};
// The names include reserved words (class, default), a leading digit, a space, and the pair
// "new-bar" and "new bar", which differ only in a character that no identifier can hold. In the
// texts, \\\" stores a backslash and a quote, and bytes such as \xe9 are single bytes and not
// UTF-8. The literal "\xfc" "ber" is split because b and e would otherwise be read as part of the
// hex number. addControls finds rows by name, so a renamed row has to be changed there too.
const HostileControl kControls[] = {
    {"Edit", "class", "caf\xe9 \\\"quoted\\\" C:\\\\dir"},
    {"Static", "client", "&Name && \x80 sign"},
    {"Button", "e", "&Press \\\\ me"},
    {"RadioButton", "source", "&&Small"},
    {"CheckBox", "my field", ""},
    {"ListBox", "List", ""},
    {"ComboBox", "statusText", ""},
    {"GroupBox", "toolBar", "Group \\t tab"},
    {"VScrollBar", "default", ""},
    {"HScrollBar", "new-bar", ""},
    {"StaticFrame", "Open", "frame"},
    {"StaticRect", "9lives", ""},
    {"StaticIcon", "velsantIcon", ""},
    {"qCheckBox3d", "menus", "3-D &check"},
    {"qRadioButton3d", "Button", "3-D radio"},
    {"qGroupBox3d", "Label", "3-D group"},
    {"qPanel3d", "Hostile", ""},
    {"qStaticText3d", "main",
     "\xfc"
     "ber"},
    {"qBitmapButton", "picture", "Picture"},
    {"UserControl", "user", "user's"},
    {"Button", "new bar", "Same letters"},
};

void addControls(ObjectInstance* project, ObjectInstance* window, ObjectInstance* dialog,
                 ObjectInstance* child, ObjectInstance* popupMenu) {
    int i = 0;
    for (const HostileControl& spec : kControls) {
        ObjectInstance* control = add(window, "Controls", spec.type, spec.name);
        set(control, "Text", spec.text);
        // Four controls to a row, 110 apart across and 34 apart down. Index 5 lands at 118, 42,
        // and the last control, index 20, at 8, 178.
        setBounds(control, 8 + (i % 4) * 110, 8 + (i / 4) * 34, 100, 26);
        ++i;
    }
    ObjectContainer* controls = window->findContainer("Controls", 0);
    // Changes the text given in the table: the new one holds a backslash followed by n, two
    // characters and not a line break.
    ObjectInstance* edit = controls->findByName("class");
    set(edit, "MultiLine", "Y");
    set(edit, "FormatType", "qEditBox");
    set(edit, "Text", "two\\nlines caf\xe9");
    ObjectInstance* list = controls->findByName("List");
    set(list, "Style", "WS_CHILD|WS_VISIBLE|LBS_SORT");
    // The entries are out of alphabetical order, which matters for the list with its LBS_SORT
    // style, and the last one contains quotes. The combo box gets the same three.
    const char* entries[] = {"pear", "Apple", "\"quoted\""};
    for (unsigned n = 0; n < 3; ++n)
        set(list, "InitialData", entries[n], n);
    ObjectInstance* combo = controls->findByName("statusText");
    for (unsigned n = 0; n < 3; ++n)
        set(combo, "InitialData", entries[n], n);
    set(controls->findByName("picture"), "BitmapFile", "single.bmp");

    // The stored code reads statusText.setText("pressed \"e\""); and its inner quotes stay
    // escaped. statusText is also the name of the ComboBox in the table above.
    respond(controls->findByName("e"), "clicked",
            {"UserCode", std::string("statusText.setText(\"") + "pressed \\\"e\\\"" + "\");"});
    respond(controls->findByName("source"), "clicked", {"Window", link(project, child)});
    respond(controls->findByName("my field"), "clicked", {"Dialog", link(project, dialog)});
    respond(controls->findByName("menus"), "clicked", {"InternalObject", link(project, dialog)});
    // "Button" is a control's name here and not a type: the lookup finds the qRadioButton3d.
    respond(controls->findByName("Button"), "clicked", {"PopupMenu", link(project, popupMenu)});
    // An external object takes three values: the response, the object's name in quotes and its
    // file. tools.wnd is written by writeHostileFiles, while the missing.wnd of the next response
    // is not.
    respond(controls->findByName("picture"), "clicked",
            {"ExternalObject", "\"ToolsWin\"", "tools.wnd"});
    respond(controls->findByName("class"), "clicked",
            {"ExternalObject", "\"Gone\"", "missing.wnd"});
    respond(controls->findByName("List"), "clicked", {"SourceCode"});
    respond(controls->findByName("statusText"), "clicked", {"ChooseFontDlg"});
}

void addMenus(ObjectInstance* project, ObjectInstance* window, ObjectInstance* dialog,
              ObjectInstance* child, ObjectInstance* second) {
    // The window picks this menu through MenuName. Its position would not do, since the context
    // menu has already been added to the same container.
    ObjectInstance* menu = add(window, "Menus", "Menu", "MainMenu");
    set(window, "MenuName", "MainMenu");
    set(add(menu, "MenuItems", "PopupMenuItem", "FileMenu"), "Text", "&File \"x\"");
    ObjectInstance* open = add(menu, "MenuItems", "StringMenuItem", "Open");
    set(open, "Text", "&Open child\\\\1");
    set(open, "AccelKey", "O");
    set(open, "AccelType", "Control");
    set(open, "StatusLine", "Opens a child");
    respond(open, "selection", {"Window", link(project, child)});
    ObjectInstance* klass = add(menu, "MenuItems", "StringMenuItem", kHostileDialogItem);
    set(klass, "Text", "&Dialog && more");
    set(klass, "AccelKey", "F5");
    set(klass, "AccelType", "Control");
    respond(klass, "selection", {"Dialog", link(project, dialog)});
    ObjectInstance* fresh = add(menu, "MenuItems", "StringMenuItem", kHostileSecondChildItem);
    set(fresh, "Text", "Second \xe9");
    set(fresh, "AccelKey", "N");
    set(fresh, "AccelType", "Shift");
    respond(fresh, "selection", {"InternalObject", link(project, second)});
    add(menu, "MenuItems", "SeparatorMenuItem", "FileSeparator");
    // These responses need no target, so each has a single value. The item's name serves as its
    // text too.
    const struct {
        const char* name;
        const char* response;
    } simple[] = {{"OpenFile", "OpenFileDlg"}, {"SaveFile", "SaveFileDlg"},
                  {"Print", "PrintFileDlg"},   {"Colour", "ChooseColorDlg"},
                  {"Font", "ChooseFontDlg"},   {"Exit", "AppExit"}};
    for (const auto& each : simple) {
        ObjectInstance* item = add(menu, "MenuItems", "StringMenuItem", each.name);
        set(item, "Text", each.name);
        respond(item, "selection", {each.response});
    }
    // Checked and grayed at once, without a response, and named like the RadioButton among the
    // controls.
    ObjectInstance* check = add(menu, "MenuItems", "StringMenuItem", "source");
    set(check, "Text", "Checked");
    set(check, "Checkbox", "Y");
    set(check, "IsChecked", "Y");
    set(check, "IsGrayed", "Y");
    // The menu is a flat list in which a PopupMenuItem opens a submenu and an EndPopupMenuItem
    // closes it. The order of the add calls is therefore the menu's structure, and each popup
    // needs its end.
    add(menu, "MenuItems", "EndPopupMenuItem", "FileEnd");
    set(add(menu, "MenuItems", "PopupMenuItem", "HelpMenu"), "Text", "&Help");
    set(add(menu, "MenuItems", "StringMenuItem", "About"), "Text", "");
    add(menu, "MenuItems", "EndPopupMenuItem", "HelpEnd");
}

// Returns the menu so that addControls can link a button to it. Its item names "e" and "Open"
// repeat names used for a control and in the main menu.
ObjectInstance* addPopupMenu(ObjectInstance* window) {
    ObjectInstance* menu = add(window, "Menus", "Menu", "Context Menu");
    ObjectInstance* copy = add(menu, "MenuItems", "StringMenuItem", "e");
    set(copy, "Text", "&Copy \"it\"");
    respond(copy, "selection", {"UserCode", "statusText.setText(\"copied\");"});
    set(add(menu, "MenuItems", "StringMenuItem", "Open"), "Text", "Open here");
    return menu;
}

void addBars(ObjectInstance* window) {
    ObjectInstance* bar = add(window, "ToolBars", "Toolbar", "Tools");
    set(window, "ToolBarName", "Tools");
    set(bar, "MenuName", "MainMenu");
    set(bar, "BitmapFile", "strip.bmp");
    set(bar, "Use3dBorder", "Y");
    // Three sources for a tool's picture: a part of the bar's own strip, a separate file that
    // exists, and a separate file that does not. The item column names the menu item that the tool
    // belongs to, so it has to follow the names given in addMenus.
    const struct {
        const char* name;
        const char* item;
        const char* bitmapType;
        const char* file;
    } tools[] = {{kHostileChildTool, "Open", "0", ""},
                 {"tool-2", kHostileDialogItem, "1", "single.gif"},
                 {"missing", "new", "1", "nothing.bmp"}};
    int i = 0;
    for (const auto& each : tools) {
        ObjectInstance* tool = add(bar, "ToolItems", "ToolItem", each.name);
        set(tool, "MenuItem", each.item);
        set(tool, "BitmapType", each.bitmapType);
        set(tool, "BitmapFile", each.file);
        set(tool, "ItemIndex", std::to_string(i));
        set(tool, "Type", i == 1 ? "CheckBox" : "PushButton");
        // The tools stand 30 apart at X 4, 34 and 64, which leaves the fields from 100 on clear of
        // their starting points.
        tool->setIntProperty("X", 4 + i * 30, 0);
        tool->setIntProperty("Y", 2, 0);
        ++i;
    }
    ObjectInstance* field = add(bar, "Controls", "Edit", "e");
    set(field, "Text", "in the bar");
    setBounds(field, 100, 2, 60, 22);
    ObjectInstance* label = add(bar, "Controls", "Static", "barLabel");
    set(label, "Text", "&Find:");
    setBounds(label, 170, 2, 40, 22);
    // The status line takes effect by name as well, so StatusLineName has to repeat the name given
    // here.
    ObjectInstance* status = add(window, "StatusLines", "StatusLine", "Status");
    set(window, "StatusLineName", "Status");
    set(status, "HasCapsLock", "Y");
    set(status, "HasNumLock", "Y");
    set(status, "HasClock", "Y");
    ObjectInstance* pane = add(status, "StatusItems", "StatusItem", "statusBar");
    set(pane, "Text", "Ready \\\"now\\\"");
    pane->setIntProperty("W", 90, 0);
}

void addPanes(ObjectInstance* window) {
    // The client pane gets no bounds and is set to size with its parent instead. The other panes
    // lie side by side from Y 180 down.
    ObjectInstance* client = add(window, "Panes", "Pane", "Client");
    set(client, "SizeWithParent", "Y");
    set(client, "Color", "RGB(240,240,200)");
    ObjectInstance* framed = add(window, "Panes", "Pane", "Framed pane");
    set(framed, "Border", "Y");
    set(framed, "Color", "WHITE");
    setBounds(framed, 8, 180, 60, 40);
    ObjectInstance* picture = add(window, "Panes", "Bitmap", "Picture");
    set(picture, "BitmapFile", "single.bmp");
    set(picture, "StretchToFit", "Y");
    setBounds(picture, 80, 180, 40, 40);
    ObjectInstance* gone = add(window, "Panes", "Bitmap", "Missing picture");
    set(gone, "BitmapFile", "nothing.gif");
    setBounds(gone, 130, 180, 40, 40);
    ObjectInstance* table = add(window, "Panes", "Table", "Table");
    set(table, "Rows", "5");
    set(table, "Cols", "3");
    // One label for each of the three columns. The hex escape in the second ends by itself, since
    // o is no hex digit.
    const char* labels[] = {"One", "T\xe9o", "\"Three\""};
    for (unsigned n = 0; n < 3; ++n)
        set(table, "ColLabels", labels[n], n);
    setBounds(table, 180, 180, 200, 100);
    // Starts at frame1.bmp with three images, which matches the frame1 to frame3 files of
    // writeHostileFiles; the two have to change together.
    ObjectInstance* loop = add(window, "Panes", "ImageLoop", "Loop");
    set(loop, "InitialImage", "frame1.bmp");
    set(loop, "NumImages", "3");
    set(loop, "FPS", "10");
    setBounds(loop, 390, 180, 40, 40);
}

// The dialog bears the same name as its type. It is returned because controls and menu items link
// to it.
ObjectInstance* addDialog(ObjectInstance* project) {
    ObjectInstance* dialog = add(project, "Dialogs", "Dialog", "Dialog");
    set(dialog, "Caption", "A \\\"Dialog\\\"");
    set(dialog, "IsModal", "N");
    setBounds(dialog, 30, 20, 200, 120);
    ObjectInstance* ok = add(dialog, "Controls", "Button", "OK");
    set(ok, "Text", "OK");
    set(ok, "Id", "IDOK");
    setBounds(ok, 60, 60, 60, 24);
    respond(ok, "clicked", {"SourceCode"});
    return dialog;
}

}  // namespace

// The directory has to exist already, since opening a file for writing does not create it, and it
// is given without a trailing slash.
void writeHostileFiles(const std::string& directory) {
    writeBmp(directory + "/strip.bmp", 48, 15, 200);
    writeBmp(directory + "/single.bmp", 16, 15, 50);
    writeGif(directory + "/single.gif");
    for (int frame = 1; frame <= 3; ++frame) {
        // The frames differ in their red value: 60, 120 and 180.
        writeBmp(directory + "/frame" + std::to_string(frame) + ".bmp", 8, 8, uint8_t(frame * 60));
    }
    // This window belongs to no project. It is saved on its own under the file and object name
    // that the "picture" button's response asks for, and is freed when the function returns.
    std::unique_ptr<ObjectInstance> tools(new ObjectInstance("Window"));
    set(tools.get(), "Name", "ToolsWin");
    set(tools.get(), "Caption", "Tools \xe9");
    ObjectInstance* close = add(tools.get(), "Controls", "Button", "close");
    set(close, "Text", "Close");
    saveObjectFile((directory + "/tools.wnd").c_str(), *tools);
}

// The caller owns the returned project and has to delete it, for instance by holding it in a
// unique_ptr.
ObjectInstance* makeHostileProject() {
    ObjectInstance* project = new ObjectInstance("Application");
    set(project, "Name", "Hostile");
    set(project, "Type", "MDI");
    ObjectInstance* window = add(project, "Windows", "Window", "MainWin");
    set(window, "Caption", "Hostile \\\"main\\\" caf\xe9 \\\\ \\n");
    setBounds(window, 10, 10, 640, 480);
    set(project, "MainWindow", "Windows[\"MainWin\"]");
    ObjectInstance* child = add(project, "Windows", "Window", "Child1");
    set(child, "Caption", "First child");
    setBounds(child, 0, 0, 200, 150);
    // Bears the project's own name, which a panel among the controls has as well. In the same way
    // a window and a dialog are both called Child1, in separate containers.
    ObjectInstance* second = add(project, "Windows", "Window", "Hostile");
    set(second, "Caption", "Second child");
    set(second, "Resizable", "N");
    setBounds(second, 0, 0, 200, 150);
    ObjectInstance* dialog = addDialog(project);
    set(add(project, "Dialogs", "Dialog", "Child1"), "Caption", "A dialog named like a window");
    // Has to come before addControls, which links a control to this menu.
    ObjectInstance* popupMenu = addPopupMenu(window);
    addControls(project, window, dialog, child, popupMenu);
    addMenus(project, window, dialog, child, second);
    addBars(window);
    addPanes(window);
    respond(window, "Constructor", {"UserCode", "statusText.setText(\"Welcome \\u00e9\");"});
    return project;
}
