// The one table of control kinds: names and codes both ways, under either case mode.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/yxstring.h"
#include "objects/control_kinds.h"

// Checks the table of control kinds in both directions: a code gives a name, and that name gives
// the code back. The first test walks the whole table under a chosen string compare mode, the
// second ties selected names to the codes expected for them.
TEST(ControlKinds, EveryKindsNameGivesItsCodeAndBack) {
    // The compare mode is shared by the process, so the old value is kept and put back at the end.
    const int saved = setStringCompareMode(1);
    std::set<std::string> names;
    for (int kind = 0; kind < kControlKindCount; ++kind) {
        EXPECT_EQ(controlKindNames[kind].kind, kind);
        const char* name = controlKindName(kind);
        ASSERT_NE(name, nullptr) << kind;
        EXPECT_EQ(controlKindOf(name), kind) << name;
        EXPECT_EQ(controlKindOf(std::string(name)), kind) << name;
        names.insert(name);
    }
    // Two kinds with the same name would make the set smaller than the table.
    EXPECT_EQ(names.size(), size_t(kControlKindCount));
    for (int outside : {-1, kControlKindCount, 1000}) {
        EXPECT_EQ(controlKindName(outside), nullptr) << outside;
    }
    setStringCompareMode(saved);
}

TEST(ControlKinds, TheCodesOfTheProgramsOwnChecks) {
    const struct {
        const char* name;
        int kind;
    } cases[] = {
        {"Edit", kindEdit},           {"ComboBox", kindComboBox},
        {"GroupBox", kindGroupBox},   {"StaticIcon", kindStaticIcon},
        {"qBitmapButton", kindBitmapButton},
        {"Bitmap", kindBitmap},       {"Table", 21},
        {"UserControl", kindUserControl},
        {"Window", kindWindow},       {"Dialog", kindDialog},
        {"ImageLoop", kindImageLoop}, {"SeparatorMenuItem", 33},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(controlKindOf(c.name), c.kind) << c.name;
    }
    // The cast picks the pointer overload; a null pointer and an empty view both answer -1.
    EXPECT_EQ(controlKindOf(static_cast<const char*>(nullptr)), -1);
    EXPECT_EQ(controlKindOf(std::string_view()), -1);
}
