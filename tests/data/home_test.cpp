// The home directory that the build makes, read back through the programs' own loaders: the
// object definitions, the style definitions and the driver library; and the starter projects
// written from those definitions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/yxstring.h"
#include "foundation/file_io.h"
#include "foundation/file_write_seam.h"
#include "foundation/yxcompare.h"
#include "generator/library/driver_library.h"
#include "help/archive/help_archive.h"
#include "objects/object_definition.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "objects/style_table.h"
#include "tests/objects/objects_test_support.h"
#include "tools/objdefs_source.h"
#include "tools/objdefs_writer.h"
#include "tools/starter_project.h"
#include "tests/tools/image_file_probe.h"

namespace {

// An unset variable gives an empty string, because building a std::string from the null pointer
// that getenv returns is undefined. HomeTest::SetUp turns the empty result into a failure that
// names the variable.
std::string homeDirectory() {
    const char* home = std::getenv("VELSANT_TEST_HOME");
    return home ? home : "";
}

// The object model's set-up, with the home directory's object definitions loaded.
class HomeTest : public ObjectsTest {
protected:
    // The two assertions are fatal, and googletest skips a test's body after a fatal failure in
    // SetUp. The bodies below can therefore take for granted that the home directory is known and
    // its definitions are loaded.
    void SetUp() override {
        ObjectsTest::SetUp();
        ASSERT_FALSE(homeDirectory().empty()) << "VELSANT_TEST_HOME is not set";
        ASSERT_EQ(1, loadObjectDefinitions((homeDirectory() + "/objdefs.obd").c_str()));
    }
};

// Returns a reference so that callers can chain calls without a null check. A missing type is
// recorded as a failure, and the shared empty definition is handed back, so the caller's later
// comparisons run on an empty record and not on a null pointer. ASSERT_NE is no option here, since
// it needs a function that returns void.
const ObjectDefinition& definition(const char* type) {
    const ObjectDefinition* found = findObjectDefinition(type);
    EXPECT_NE(nullptr, found) << type;
    static const ObjectDefinition empty;
    return found ? *found : empty;
}

// Unlike definition(), this records no failure. Null means either that the type is unknown or that
// the type lacks the property, so a caller has to check the result before using it.
const PropertyDefinition* property(const char* type, const char* name) {
    const ObjectDefinition* found = findObjectDefinition(type);
    return found ? found->findPropertyDefinition(name) : nullptr;
}

// The control kinds 0 to 18 with their style actions.
const char* const kControlKinds[] = {"Edit",       "Static",        "Button",         "RadioButton",
                                     "CheckBox",   "ListBox",       "ComboBox",       "GroupBox",
                                     "VScrollBar", "HScrollBar",    "StaticFrame",    "StaticRect",
                                     "StaticIcon", "qCheckBox3d",   "qRadioButton3d", "qGroupBox3d",
                                     "qPanel3d",   "qStaticText3d", "qBitmapButton"};

// Each field of the description lands in its slot of the record.
TEST_F(HomeTest, DescriptionFieldsReachTheirRecordSlots) {
    std::vector<TypeSpec> types;
    std::string problem;
    // The strings differ from one another, so two swapped slots show up as a wrong value and not
    // as an accidental match. The type's one container holds the type itself, which keeps the
    // description complete without a second type.
    ASSERT_TRUE(
        parseObjectTypes("type T\n"
                         "  desc d\n  ext e\n  actions a b c\n  custom s6\n  note s7\n"
                         "  flags 9\n  driver x.sdv\n"
                         "  container Parts hidden T\n"
                         "  property P kind=6 show=0 rebuild=1 editor=3 text=t default=v"
                         " choice=c\n"
                         "end\n",
                         types, problem))
        << problem;
    // The parsed description is encoded and then read by the program's own reader, so the checks
    // below look at what a program would see, not at the parser's result.
    ASSERT_EQ(1, readObjectDefinitions(encodeObjectTypes(types)));
    const ObjectDefinition& type = definition("T");
    // The position in this array is the slot number: name 0, description 1, extension 2, the three
    // actions 3 to 5, then custom 6 and note 7. Later tests rely on the same numbers when they
    // read string(3), string(4) and string(5) as the design, style and test actions.
    const char* const strings[8] = {"T", "d", "e", "a", "b", "c", "s6", "s7"};
    for (unsigned i = 0; i < 8; ++i) {
        EXPECT_EQ(strings[i], text(type.string(i))) << i;
    }
    EXPECT_EQ(9, type.flags());
    ASSERT_EQ(1u, type.containerDefinitions().size());
    // The container line gives no number, so int1 has to read back as 0, while the word "hidden"
    // has to read back as 1.
    EXPECT_EQ(0, type.containerDefinitions()[0]->int1());
    EXPECT_EQ(1, type.containerDefinitions()[0]->hidden());
    const PropertyDefinition* p = type.findPropertyDefinition("P");
    ASSERT_NE(nullptr, p);
    EXPECT_EQ("t", text(p->text()));
    // The description and the record use different words here: show is read through listed(), and
    // rebuild through recreate(). Their values 0 and 1 differ, so exchanging the two would fail.
    EXPECT_EQ(0, p->listed());
    EXPECT_EQ(1, p->recreate());
    EXPECT_EQ(3, p->editor());
    EXPECT_EQ(6, p->kind());
    ASSERT_EQ(1u, p->defaultValues().size());
    EXPECT_EQ("v", text(p->defaultValues()[0]));
    ASSERT_EQ(1u, p->choices().size());
    EXPECT_EQ("c", text(p->choices()[0]));
}

// The written file is what the encoding gives; a write refused at any point keeps the file
// that was there before.
TEST_F(HomeTest, ObjdefsFileIsWrittenWholeOrNotAtAll) {
    std::vector<TypeSpec> types;
    std::string problem;
    // The 5000-character description gives the encoding some bulk. The loop below needs a file
    // that takes more than one write, so that a refusal can also come after part of the data has
    // gone out.
    ASSERT_TRUE(
        parseObjectTypes("type T\n  container Parts T\n  property P kind=6\nend\n"
                         "type U\n  desc \"" +
                             std::string(5000, 'u') + "\"\nend\n",
                         types, problem))
        << problem;
    const std::string path = ::testing::TempDir() + "velsant_objdefs_written.obd";
    ASSERT_TRUE(writeObjectDefinitionsFile(types, path, problem)) << problem;
    std::string bytes;
    ASSERT_EQ(FileRead::Read, readWholeFile(path, bytes));
    EXPECT_EQ(encodeObjectTypes(types), bytes);

    const std::string previous = "previous";
    // An empty plan refuses nothing but starts the count afresh, so the successful write that
    // follows measures how many writes one complete file takes.
    setWriteFailurePlan({});
    ASSERT_TRUE(writeObjectDefinitionsFile(types, path, problem));
    const uint32_t writes = writesSinceFailurePlan();
    ASSERT_GT(writes, 1u);
    // Each round refuses a different write. If the complete file took 3 writes, the rounds would
    // refuse the first, the second and the third in turn, which covers a failure at the start, in
    // the middle and at the end.
    for (uint32_t n = 1; n <= writes; ++n) {
        // The old contents are put back before the plan is set, so that the refusal falls on the
        // write under test and not on this preparation.
        ASSERT_TRUE(writeFileSafely(path, previous));
        setWriteFailurePlan({n, false, false});
        EXPECT_FALSE(writeObjectDefinitionsFile(types, path, problem)) << n;
        EXPECT_EQ("cannot write " + path, problem);
        // The plan has to be cleared before the next round, whose first step is a write that must
        // succeed.
        clearWriteFailurePlan();
        ASSERT_EQ(FileRead::Read, readWholeFile(path, bytes));
        EXPECT_EQ(previous, bytes) << n;
    }
    std::remove(path.c_str());
}

TEST_F(HomeTest, EveryTypeOfTheDesignerKindTableIsDefined) {
    const char* const others[] = {
        "Bitmap",           "Pane",        "Table",          "ToolItem",      "StatusItem",
        "Toolbar",          "StatusLine",  "Menu",           "UserControl",   "Window",
        "Dialog",           "Application", "StringMenuItem", "PopupMenuItem", "SeparatorMenuItem",
        "EndPopupMenuItem", "ImageLoop",   "System",         "LibEntry"};
    for (const char* type : kControlKinds) {
        const ObjectDefinition& control = definition(type);
        // The style action's name is built from the type's name: Edit gives _EditStyle and
        // qPanel3d gives _qPanel3dStyle. A new control kind has to follow the same pattern to
        // pass.
        EXPECT_EQ("_" + std::string(type) + "Style", text(control.string(4))) << type;
        for (const char* name :
             {"isA", "Name", "X", "Y", "W", "H", "Text", "Style", "Id", "Visible", "Class"}) {
            EXPECT_NE(nullptr, property(type, name)) << type << "." << name;
        }
        const PropertyDefinition* style = property(type, "Style");
        ASSERT_NE(nullptr, style);
        EXPECT_EQ(13, style->kind()) << type;
        // The Style property's only choice has to repeat the type's style action from slot 4.
        // Changing the action in one of the two places alone fails here.
        ASSERT_EQ(1u, style->choices().size()) << type;
        EXPECT_EQ(text(control.string(4)), text(style->choices()[0])) << type;
    }
    // No check is needed in the loop, since definition() records a failure itself when a type is
    // missing.
    for (const char* type : others) {
        definition(type);
    }
    // The test-run program finds the type of every object by exactly these spellings.
    EXPECT_EQ("Toolbar", text(definition("toolbar").typeName()));
}

TEST_F(HomeTest, ActionsExtensionsAndDrivers) {
    struct Expected {
        const char* type;
        const char* extension;
        const char* design;
        const char* style;
        const char* test;
    };
    // An empty string is an expectation too: the slot has to be empty. Application, for instance,
    // has a test action but neither a design nor a style action.
    const Expected cases[] = {
        {"Application", "apd", "", "", "_ApplicationTest"},
        {"Window", "wnd", "_WindowDesign", "_WindowStyle", "_WindowTest"},
        {"Dialog", "dld", "_DialogDesign", "_DialogStyle", "_DialogTest"},
        {"Menu", "mnd", "_MenuSetup", "_MenuSetup", ""},
        {"StringMenuItem", "", "", "_MenuItemSetup", ""},
        {"Table", "", "", "_TableStyle", ""},
        {"Pane", "", "", "_PaneStyle", ""},
        {"StatusLine", "", "", "_StatusLineStyle", ""},
    };
    for (const Expected& each : cases) {
        const ObjectDefinition& type = definition(each.type);
        EXPECT_EQ(each.extension, text(type.fileExtension())) << each.type;
        EXPECT_EQ(each.design, text(type.string(3))) << each.type;
        EXPECT_EQ(each.style, text(type.string(4))) << each.type;
        EXPECT_EQ(each.test, text(type.string(5))) << each.type;
    }
    // The size is asserted before the first name is read, because indexing an empty list would be
    // undefined.
    ASSERT_EQ(1u, definition("Application").driverNames().size());
    EXPECT_EQ("javaapp.sdv", text(definition("Application").driverNames()[0]));
    EXPECT_TRUE(definition("Window").driverNames().empty());
}

TEST_F(HomeTest, ContainersNameDefinedTypes) {
    // This walks whatever definitions are loaded rather than a fixed list, so a type added to the
    // home directory is covered without a change here. A container fails if it lists no types, or
    // if it lists one that has no definition.
    for (const ObjectDefinition* type : objectDefinitions()) {
        for (const ContainerDefinition* container : type->containerDefinitions()) {
            EXPECT_FALSE(container->objectTypes().empty()) << text(type->typeName());
            for (const YxCString& held : container->objectTypes()) {
                EXPECT_NE(nullptr, findObjectDefinition(held.data()))
                    << text(type->typeName()) << "." << text(container->name());
            }
        }
    }
    // From here on an object is made from the definition, which shows that containers and default
    // values carry over to a new instance. Its default style, qSTDFRAME, is one of the names
    // resolved in the style test below.
    std::unique_ptr<ObjectInstance> window(new ObjectInstance("Window"));
    for (const char* name : {"Controls", "Menus", "ToolBars", "StatusLines", "Panes"}) {
        EXPECT_NE(nullptr, window->findContainer(name, 0)) << name;
    }
    EXPECT_EQ("Window", text(window->getProperty("isA")));
    EXPECT_EQ("qSTDFRAME", text(window->getProperty("Style")));
}

// Events carry the expression that names their handler; their choices are response entries.
TEST_F(HomeTest, EventsNameTheirHandlers) {
    struct Event {
        const char* type;
        const char* name;
        const char* handler;
    };
    // The handler text is compared unevaluated, with its inner quotes. For a button named OK the
    // first expression spells OK_clicked.
    const Event events[] = {
        {"Button", "clicked", "this.Name+\"_clicked\""},
        {"qBitmapButton", "clicked", "this.Name+\"_clicked\""},
        {"Window", "Constructor", "this.Name+\"_Constructor\""},
        {"Dialog", "Constructor", "this.Name+\"_Constructor\""},
        {"StringMenuItem", "selection", "this.Name+\"_selection\""},
    };
    for (const Event& each : events) {
        const PropertyDefinition* event = property(each.type, each.name);
        ASSERT_NE(nullptr, event) << each.type << "." << each.name;
        EXPECT_EQ(100, event->kind());
        ASSERT_FALSE(event->defaultValues().empty());
        EXPECT_EQ(each.handler, text(event->defaultValues()[0]));
        std::set<std::string> keywords;
        for (const YxCString& choice : event->choices()) {
            const std::string entry = text(choice);
            // The keyword is the part of a choice before the first " - ", so an entry such as
            // "Window - text" yields "Window". An entry without that separator stops the test,
            // because substr would otherwise take the whole entry as the keyword.
            const size_t dash = entry.find(" - ");
            ASSERT_NE(std::string::npos, dash) << entry;
            keywords.insert(entry.substr(0, dash));
        }
        // These keywords have to be present, but further ones may be too. The set merges
        // duplicates, so a repeated entry also passes.
        for (const char* keyword :
             {"Window", "Dialog", "InternalObject", "ExternalObject", "OpenFileDlg", "SaveFileDlg",
              "PrintFileDlg", "ChooseColorDlg", "ChooseFontDlg", "UserCode", "SourceCode"}) {
            EXPECT_EQ(1u, keywords.count(keyword)) << keyword;
        }
    }
    // A new object's event starts without values, whatever its defaults.
    std::unique_ptr<ObjectInstance> button(new ObjectInstance("Button"));
    // The property's existence is checked first, so that the empty text on the next line can only
    // mean an empty value and not an absent property.
    ASSERT_NE(nullptr, button->findProperty("clicked"));
    EXPECT_EQ("", text(button->getProperty("clicked")));
}

TEST_F(HomeTest, EditFormatTypesInTheOrderOfTheEditStyleDialog) {
    const PropertyDefinition* format = property("Edit", "FormatType");
    ASSERT_NE(nullptr, format);
    // The count covers all the choices, while only the first three are compared by name.
    // Reordering the later six would go unnoticed here.
    ASSERT_EQ(9u, format->choices().size());
    EXPECT_EQ("qEditLine", text(format->choices()[0]));
    EXPECT_EQ("qEditBox", text(format->choices()[1]));
    EXPECT_EQ("qStringEdit", text(format->choices()[2]));
    EXPECT_EQ(3, property("Edit", "FormatType")->kind()) << "stored as text, not as an index";
}

// The type lists of the style dialogs come from these definitions: their choices in order, and
// the kind a new object starts with, which must agree with its default style.
TEST_F(HomeTest, KindListsOfTheStyleDialogsOfferTheirKinds) {
    // Each row ties three things together: the choices, the value a new object starts with, and a
    // style name that its default Style has to contain. A Button starting as qPushButton must
    // therefore also carry BS_PUSHBUTTON.
    const struct {
        const char* type;
        const char* property;
        std::vector<std::string> choices;
        const char* initial;
        const char* styleName;  // named by the default Style
    } cases[] = {
        {"Button", "Type", {"qPushButton", "qDefPushButton"}, "qPushButton", "BS_PUSHBUTTON"},
        {"ListBox", "Type", {"qListBox", "qListBoxUnsorted"}, "qListBox", "LBS_NOTIFY"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.type) + "." + each.property);
        const PropertyDefinition* kind = property(each.type, each.property);
        ASSERT_NE(nullptr, kind);
        EXPECT_EQ(3, kind->kind()) << "stored as text, not as an index";
        std::vector<std::string> choices;
        for (const YxCString& choice : kind->choices()) {
            choices.push_back(text(choice));
        }
        // Comparing whole vectors checks the order and the number of choices at once.
        EXPECT_EQ(each.choices, choices);
        std::unique_ptr<ObjectInstance> object(new ObjectInstance(each.type));
        EXPECT_EQ(each.initial, text(object->getProperty(each.property)));
        // This is a substring search, since a style may join several names with "|". It still
        // tells the push button kinds apart, because BS_DEFPUSHBUTTON does not contain the text
        // BS_PUSHBUTTON.
        EXPECT_NE(std::string::npos, text(object->getProperty("Style")).find(each.styleName));
    }
}

TEST_F(HomeTest, StyleDefinitionsGiveTheWindowsValues) {
    StyleTable table;
    std::ifstream file(homeDirectory() + "/windows.sty", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    std::stringstream bytes;
    bytes << file.rdbuf();
    readStyleDefinitions(bytes.str(), table);
    // The count pins the table's size, so a name added to or dropped from windows.sty shows up
    // even when no case below uses it.
    EXPECT_EQ(149u, table.count());
    struct Case {
        const char* text;
        uint32_t bits;
    };
    // The expected bits are the names' values combined. WS_CHILD 0x40000000 and WS_VISIBLE
    // 0x10000000 give 0x50000000. WS_POPUPWINDOW stands for WS_POPUP 0x80000000, WS_BORDER
    // 0x800000 and WS_SYSMENU 0x80000, together 0x80880000. WS_MINIMIZEBOX and WS_GROUP share
    // 0x20000, so two names may have the same value. The last row needs all three of its names to
    // be 0.
    const Case cases[] = {
        {"WS_CHILD|WS_VISIBLE", 0x50000000u},
        {"qSTDFRAME", 0xCF0000u},
        {"WS_OVERLAPPEDWINDOW", 0xCF0000u},
        {"WS_POPUP", 0x80000000u},
        {"WS_MINIMIZEBOX", 0x20000u},
        {"WS_GROUP", 0x20000u},
        {"WS_EX_DLGMODALFRAME", 0x1u},
        {"WS_POPUPWINDOW", 0x80880000u},
        {"LBS_STANDARD", 0xA00003u},
        {"ES_READONLY|ES_WANTRETURN", 0x1800u},
        {"CBS_DROPDOWNLIST", 0x3u},
        {"BS_OWNERDRAW", 0xBu},
        {"SS_LEFTNOWORDWRAP", 0xCu},
        {"DS_MODALFRAME", 0x80u},
        {"QTXT3D_RAISEDHEAVY|QTXT3D_RIGHT", 0x1940u},
        {"QPNL3D_INRAISED|QBB_TEXTFOCUSRECTAUTO", 0xC000u},
        {"QBB_BOTTOM|QBB_OFFON", 0xC30u},
        {"BS_PUSHBUTTON|SS_LEFT|QBB_RIGHT", 0u},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.bits, styleBitsFromText(each.text, table)) << each.text;
    }
}

// The names of the test-run program's built-in list are all defined, so that a style that runs
// in the test run means the same bits in the designer.
TEST_F(HomeTest, StyleDefinitionsHoldTheTestRunNames) {
    StyleTable table;
    std::ifstream file(homeDirectory() + "/windows.sty", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    readStyleDefinitions(bytes.str(), table);
    // The literals join into one string, so each line but the last has to end in a space. Without
    // it the last name of one line and the first of the next would fuse into a name that is not in
    // the table, and the count would drop to 144.
    const char* const names =
        "WS_OVERLAPPED WS_POPUP WS_CHILD WS_MINIMIZE WS_VISIBLE WS_DISABLED WS_CLIPSIBLINGS "
        "WS_CLIPCHILDREN WS_MAXIMIZE WS_CAPTION WS_BORDER WS_DLGFRAME WS_VSCROLL WS_HSCROLL "
        "WS_SYSMENU WS_THICKFRAME WS_GROUP WS_TABSTOP WS_MINIMIZEBOX WS_MAXIMIZEBOX WS_TILED "
        "WS_ICONIC WS_SIZEBOX WS_OVERLAPPEDWINDOW WS_TILEDWINDOW WS_EX_DLGMODALFRAME "
        "WS_POPUPWINDOW WS_CHILDWINDOW ES_LEFT ES_CENTER ES_RIGHT ES_MULTILINE ES_UPPERCASE "
        "ES_LOWERCASE ES_PASSWORD ES_AUTOVSCROLL ES_AUTOHSCROLL ES_NOHIDESEL ES_OEMCONVERT "
        "LBS_NOTIFY LBS_SORT LBS_NOREDRAW LBS_MULTIPLESEL LBS_OWNERDRAWFIXED "
        "LBS_OWNERDRAWVARIABLE LBS_HASSTRINGS LBS_USETABSTOPS LBS_NOINTEGRALHEIGHT "
        "LBS_MULTICOLUMN LBS_WANTKEYBOARDINPUT LBS_EXTENDEDSEL LBS_STANDARD CBS_SIMPLE "
        "CBS_DROPDOWN CBS_DROPDOWNLIST CBS_OWNERDRAWFIXED CBS_OWNERDRAWVARIABLE CBS_AUTOHSCROLL "
        "CBS_OEMCONVERT CBS_SORT CBS_HASSTRINGS CBS_NOINTEGRALHEIGHT SBS_HORZ SBS_VERT "
        "SBS_TOPALIGN SBS_LEFTALIGN SBS_BOTTOMALIGN SBS_RIGHTALIGN SBS_SIZEBOXTOPLEFTALIGN "
        "SBS_SIZEBOXBOTTOMRIGHTALIGN SBS_SIZEBOX BS_PUSHBUTTON BS_DEFPUSHBUTTON BS_CHECKBOX "
        "BS_AUTOCHECKBOX BS_RADIOBUTTON BS_3STATE BS_AUTO3STATE BS_GROUPBOX BS_USERBUTTON "
        "BS_AUTORADIOBUTTON BS_OWNERDRAW BS_LEFTTEXT SS_LEFT SS_CENTER SS_RIGHT SS_ICON "
        "SS_BLACKRECT SS_GRAYRECT SS_WHITERECT SS_BLACKFRAME SS_GRAYFRAME SS_WHITEFRAME SS_SIMPLE "
        "SS_LEFTNOWORDWRAP SS_NOPREFIX DS_ABSALIGN DS_SYSMODAL DS_LOCALEDIT DS_SETFONT "
        "DS_MODALFRAME DS_NOIDLEMSG qSTDFRAME QTXT3D_DEFFONT QTXT3D_NOSHADING QTXT3D_INSET "
        "QTXT3D_INSETHEAVY QTXT3D_RAISED QTXT3D_RAISEDHEAVY QTXT3D_LEFT QTXT3D_CENTER "
        "QTXT3D_RIGHT QCHK3D_INSET QCHK3D_RAISED QCHK3D_CROSS QCHK3D_CHECK QRDO3D_INSET "
        "QRDO3D_RAISED QGRP3D_INSET QGRP3D_RAISED QGRP3D_BLACK QGRP3D_GRAY QBB_ONESTATE "
        "QBB_TWOSTATE QBB_TOP QBB_LEFT QBB_RIGHT QBB_BOTTOM QBB_FOCUSRECTOFF QBB_BORDERAUTO "
        "QBB_BORDEROFF QBB_PARTIAL QBB_FULL QBB_OFFONLY QBB_OFFDEP QBB_OFFDEPON QBB_OFFON "
        "QBB_TEXTFOCUSRECTAUTO QBB_TEXTFOCUSRECTOFF QPNL3D_OUTINSET QPNL3D_OUTRAISED QPNL3D_GRAY "
        "QPNL3D_BLACK QPNL3D_ININSET QPNL3D_INRAISED";
    std::istringstream list(names);
    std::string name;
    unsigned count = 0;
    while (list >> name) {
        ++count;
        // The name itself is looked up because the bits alone could not show that it is defined:
        // WS_OVERLAPPED is a valid name whose value is 0.
        EXPECT_NE(nullptr, table.find(name.c_str())) << name;
    }
    // This guards the list above and not the table: a name lost while editing the literals fails
    // here, although each remaining name is still found.
    EXPECT_EQ(145u, count);
}

TEST_F(HomeTest, DriverLibraryHoldsEveryDriver) {
    DriverLibrary library;
    library.open(homeDirectory() + "/velsant.dlb");
    ASSERT_TRUE(library.isOpen());
    const char* const drivers[] = {
        "javaapp.sdv",  "javaforms.sdv",   "javaform.sdv",  "javakind.sdv", "javactl.sdv",
        "javaresp.sdv", "javaext.sdv",     "javamod.sdv",   "javasupp.sdv", "javastr.sdv",
        "javaname.sdv", "javaentries.sdv", "javamenus.sdv", "javabars.sdv", "javapanes.sdv"};
    // Together with the loop below, the equal size means that the library holds these fifteen
    // drivers and no others. A new driver has to be added to the array as well.
    EXPECT_EQ(sizeof drivers / sizeof drivers[0], library.index().size());
    for (const char* name : drivers) {
        EXPECT_NE(0u, library.seekToMember(name)) << name;
    }
    EXPECT_TRUE(messages.ids().empty());
    // A member reads back as the driver's own first line.
    ASSERT_NE(0u, library.seekToMember("javaapp.sdv"));
    // The seek just before is needed because the loop left the library at its last driver, and
    // readLine continues from the member that was sought last.
    std::string line;
    ASSERT_TRUE(library.readLine(line));
    // Position 0 means that the line starts with this text; more may follow it.
    EXPECT_EQ(0u, line.find("$$ javaapp.sdv"));
}

TEST_F(HomeTest, StarterProjectSurvivesItsObjectFile) {
    std::unique_ptr<ObjectInstance> made(makeStarterProject());
    // Writing, loading and writing again has to give the same bytes. This compares all that the
    // file format stores without naming single properties, so the checks that follow need only
    // look at the meaning of a few of them.
    const std::string bytes = objectFileBytes(*made);
    std::unique_ptr<ObjectInstance> read(loadObjectFileBytes(bytes, 1));
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(bytes, objectFileBytes(*read));
    // MainWindow holds a path and not a pointer, so it has to be resolved again in the project
    // that was read.
    ObjectInstance* window = read->findByPath(text(read->getProperty("MainWindow")).c_str(), 0);
    ASSERT_NE(nullptr, window);
    ObjectContainer* controls = window->findContainer("Controls", 0);
    ASSERT_NE(nullptr, controls);
    // The count is fatal because the loop indexes both the container and kControlKinds by it. The
    // kinds array has 19 entries, so kStarterControlCount must not exceed that.
    ASSERT_EQ(kStarterControlCount, controls->count());
    for (unsigned i = 0; i < kStarterControlCount; ++i) {
        EXPECT_EQ(kControlKinds[i], text(controls->at(i)->getProperty("isA")));
        EXPECT_EQ(starterControlName(i), text(controls->at(i)->getProperty("Name")));
    }
    // The About menu item opens the dialog through a link of the project.
    ObjectInstance* menu = window->findContainer("Menus", 0)->at(0);
    ObjectInstance* about = menu->findContainer("MenuItems", 0)->findByName("HelpAbout");
    ASSERT_NE(nullptr, about);
    // An event's value 0 is the response and value 1 its target. Here value 1 is the link "1",
    // which findByPath on the project turns into the dialog named AboutDlg.
    EXPECT_EQ("Dialog", text(about->getProperty("selection")));
    ObjectInstance* dialog = read->findByPath(text(about->getProperty("selection", 1)).c_str(), 0);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("AboutDlg", text(dialog->getProperty("Name")));
    // A new project's link table starts at 1.
    EXPECT_EQ("1", text(about->getProperty("selection", 1)));
    EXPECT_TRUE(messages.ids().empty());
}

// The starter's tool buttons show their parts of a strip that lies beside the project: every
// button's face, ItemIndex times the bar's ItemWidth, is inside the strip and has a picture.
TEST_F(HomeTest, TheStarterToolBarsStripLiesBesideItWithAPictureForEveryButton) {
    std::unique_ptr<ObjectInstance> project(makeStarterProject());
    ObjectInstance* window =
        project->findByPath(text(project->getProperty("MainWindow")).c_str(), 0);
    ASSERT_NE(nullptr, window);
    // The window names its bar through ToolBarName, so the bar is found by that name and not by
    // its position in the container.
    ObjectInstance* bar = window->findContainer("ToolBars", 0)
                              ->findByName(text(window->getProperty("ToolBarName")).c_str());
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(kStarterToolStrip, text(bar->getProperty("BitmapFile")));
    std::string file;
    ASSERT_EQ(FileRead::Read, readWholeFile(std::string(VELSANT_SAMPLES_DIR) + "/" +
                                                text(bar->getProperty("BitmapFile")),
                                            file));
    const imagekit::Bytes bytes(file.begin(), file.end());
    // 54 bytes are the BMP file header of 14 and the info header of 40. The size has to be checked
    // before fields at fixed offsets are read.
    ASSERT_GT(bytes.size(), 54u);
    ASSERT_EQ("BM", file.substr(0, 2));
    const probe::InfoHeader header = probe::infoHeader(bytes, 14);
    // Four bits a pixel is what probe::nibble below relies on: it reads half a byte for each
    // pixel.
    ASSERT_EQ(4u, header.bits);
    // The pixel data's offset is read from the file, because a palette lies between the headers
    // and the pixels. A full palette of 16 four-byte entries, for example, would put the pixels at
    // 54 + 64 = 118.
    const size_t bits = probe::u32(bytes, 10);
    const int itemWidth = bar->getIntProperty("ItemWidth");
    const int itemHeight = bar->getIntProperty("ItemHeight");
    ASSERT_LE(itemHeight, header.height);
    ObjectContainer* tools = bar->findContainer("ToolItems", 0);
    ASSERT_EQ(2u, tools->count());
    for (unsigned i = 0; i < tools->count(); ++i) {
        ObjectInstance* tool = tools->at(i);
        SCOPED_TRACE(text(tool->getProperty("Name")));
        EXPECT_EQ(0, tool->getIntProperty("BitmapType"));
        // With an item width of 16, ItemIndex 1 covers the columns 16 to 31, so the strip has to
        // be at least 32 wide. The assertion after this keeps the pixel reads inside a row.
        const int left = tool->getIntProperty("ItemIndex") * itemWidth;
        ASSERT_LE(left + itemWidth, header.width);
        // Collects the distinct pixel values of one face. A blank face gives 1 and a flat shape on
        // a background gives 2, so the limit of 3 asks for a real picture.
        std::set<unsigned> colours;
        for (int y = 0; y < itemHeight; ++y) {
            for (int x = left; x < left + itemWidth; ++x)
                colours.insert(probe::nibble(bytes, bits, header.width, header.height, x, y));
        }
        EXPECT_GE(colours.size(), 3u) << "a face of a background and at most one colour";
    }
}

}  // namespace

// A plain TEST without the fixture, since the help archive is read without any object definitions.
TEST(HomeHelpArchive, TheBuiltArchiveOpensAtItsContentsAndFindsEveryContext) {
    HelpArchive archive(homeDirectory() + "/velsant.qvh");
    ASSERT_TRUE(archive.isOpen()) << archive.error();
    // The page has to be fetched before currentTitle() is checked, because the title belongs to
    // the page that was opened last.
    auto contents = archive.pageById(kHelpContentsPage);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(archive.currentTitle(), "Velsant Help");
    EXPECT_EQ(archive.pageCount(), 4u);
    for (uint32_t context : {1001u, 1002u, 1003u}) {
        // Page 0 stands for a context without a page. A context passes only if it has a page id
        // and that page can be opened too.
        uint32_t page = archive.pageIdForContext(context);
        EXPECT_NE(page, 0u) << context;
        EXPECT_NE(archive.pageById(page), nullptr) << context;
    }
}
