#include <string>
#include <vector>

#include "foundation/yxconvert.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"
#include "shell/core/change_stamps.h"
#include "shell_test_support.h"

namespace {

// An application "Demo" with dialogs and windows of every module kind, a control on the main
// window and a menu item two levels below a window without a module of its own.
class ChangeStampTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        app.setProperty("isA", "Application");
        app.setProperty("Name", "Demo");
        dialog = add("Dialogs", "Dialog", "About", "Other");
        mainWin = add("Windows", "Window", "MainWin", "");
        defaultWin = add("Windows", "Window", "DefWin", "Default");
        sameWin = add("Windows", "Window", "SameWin", "demo");
        ownWin = add("Windows", "Window", "OwnWin", "Tools");
        control = mainWin->container("Controls")->addNew("Button", "Ok");
        ObjectInstance* menu = app.container("Menus")->addNew("Menu", "Bar");
        item = menu->container("MenuItems")->addNew("StringMenuItem", "Open");
    }
    ObjectInstance* add(const char* container, const char* type, const char* name,
                        const char* module) {
        ObjectInstance* o = app.container(container)->addNew(type, name);
        o->setProperty("isA", type);
        o->setProperty("ModuleName", module);
        return o;
    }
    std::string stamp(ObjectInstance* o) { return toStdString(o->getProperty("TimeStamp")); }
    std::vector<std::string> stamps() {
        return {stamp(dialog), stamp(mainWin), stamp(defaultWin), stamp(sameWin), stamp(ownWin),
                stamp(&app), stamp(control), stamp(item)};
    }

    ObjectInstance app;
    ObjectInstance *dialog, *mainWin, *defaultWin, *sameWin, *ownWin, *control, *item;
};

TEST_F(ChangeStampTest, AChangeStampsTheModuleThatHoldsTheObject) {
    using S = std::vector<std::string>;
    struct Case {
        const char* what;
        ObjectInstance* changed;
        S expected;  // dialog, main, default, same, own, app, control, item
    } cases[] = {
        // The application: every dialog, and the windows of the application's own module.
        {"application", &app, {"99", "99", "99", "99", "", "", "", ""}},
        {"control", control, {"", "99", "", "", "", "", "", ""}},
        {"window of its own module", ownWin, {"", "", "", "", "99", "", "", ""}},
        // No owner up to the application has a ModuleName: nothing is stamped.
        {"menu item", item, {"", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        for (ObjectInstance* o : {dialog, mainWin, defaultWin, sameWin, ownWin, control, item})
            o->setProperty("TimeStamp", "");
        app.setProperty("TimeStamp", "");
        stampChangedModule(c.changed, 99);
        EXPECT_EQ(stamps(), c.expected) << c.what;
    }
    stampChangedModule(nullptr, 99);  // nothing to stamp, no crash
}

}  // namespace
