/*
 * Tests the logic behind the generation options dialog without opening a window. A stored options
 * string chooses the mode, the application's objects yield the module entries, and applying the
 * mode decides which modules and files are proposed. Incremental mode compares object time stamps
 * with those of header files, which FakeFiles supplies from a map. Storing turns the state back
 * into strings, the first holding a mode digit and six Y/N flags.
 */
#include "generator/windows/generation_options_model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/yxconvert.h"
#include "generator/language/name_compare.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"

namespace {

// Header files by name with their time stamps; a file not named does not exist.
class FakeFiles : public ModuleFileProbe {
public:
    std::map<std::string, long> stamps;
    // The lookup is exact, including case, so the tests also fix how the model spells the file
    // names it asks for.
    bool exists(const std::string& path) override { return stamps.count(path) != 0; }
    long modificationTime(const std::string& path) override {
        auto it = stamps.find(path);
        return it == stamps.end() ? 0 : it->second;
    }
};

// An application as a generation run sees it: names compared ignoring case.
class GenerationOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The compare mode is shared beyond this fixture, so the old value is kept and put back in
        // TearDown.
        previousMode_ = setNameCompareMode(0);
        app_.setProperty("Name", YxCString("MyApplication"));
    }
    void TearDown() override { setNameCompareMode(previousMode_); }

    // Adds an object to the named container and returns it for later checks. An empty module name
    // puts it in the default module, and the default stamp of 0 is never newer than a header in
    // these tests.
    ObjectInstance& add(const char* container, const char* module, long stamp = 0,
                        const char* previous = "") {
        auto* object = new ObjectInstance;
        object->setProperty("ModuleName", YxCString(module));
        object->setProperty("PrevModule", YxCString(previous));
        object->setLongProperty("TimeStamp", stamp);
        app_.container(container)->add(object);
        return *object;
    }
    // Repeats the steps of opening the dialog. The entries must be built before the mode is
    // applied, because the selection holds one flag per entry in the same order.
    GenerationOptionsState opened(const std::vector<std::string>& options) {
        GenerationOptionsState state;
        state.mode = initialGenerationMode(options);
        entries_ = generationModuleEntries(app_);
        applyGenerationMode(state, app_, entries_, files_);
        return state;
    }
    std::string fileFlags(const GenerationOptionsState& state) {
        // Drops the leading mode digit and leaves the six file flags.
        return generationOptionsString(state).substr(1);
    }

    ObjectInstance app_;
    FakeFiles files_;
    std::vector<std::string> entries_;
    int previousMode_ = 1;
};

TEST_F(GenerationOptionsTest, OnlyAFullOptionsStringChoosesTheMode) {
    // A full string has seven characters, the digit and six flags. "9YYYYYY" is long enough but
    // names no mode, so it falls back to complete like the short ones. Further strings, such as
    // the "x", do not matter here.
    const struct {
        std::vector<std::string> options;
        int mode;
    } cases[] = {
        {{}, kCompleteMode},
        {{"0YYYYYY"}, kCompleteMode},
        {{"1NNNNNN", "x"}, kIncrementalMode},
        {{"2YYYYYY"}, kNoneMode},
        {{"2YYYYY"}, kCompleteMode},  // one character short
        {{"1"}, kCompleteMode},
        {{"9YYYYYY"}, kCompleteMode},
    };
    for (const auto& c : cases)
        EXPECT_EQ(initialGenerationMode(c.options), c.mode)
            << (c.options.empty() ? "(empty)" : c.options[0]);
}

TEST_F(GenerationOptionsTest, ModulesAreTheDefaultThenEachFurtherNameOnce) {
    add("Windows", "Tools");
    add("Dialogs", "reports");
    add("Dialogs", "");
    add("Dialogs", "Default");
    add("Windows", "MYAPPLIC");  // the default module under the application's name
    add("Windows", "REPORTS");
    add("Windows", "tools");
    // "MyApplication" is cut to eight characters and lowered to "myapplic", which is why
    // "MYAPPLIC" is the default module, as are "" and "Default". Other names are lowered and
    // merged regardless of case, and "reports" comes before "tools" although "Tools" was added
    // first.
    EXPECT_EQ(generationModuleEntries(app_),
              (std::vector<std::string>{"myapplic (default)", "reports", "tools"}));
    EXPECT_EQ(moduleOfEntry("myapplic (default)"), "myapplic");
    EXPECT_EQ(moduleOfEntry("tools"), "tools");
}

TEST_F(GenerationOptionsTest, CompleteAndNoneOpenWithTheListDisabled) {
    add("Windows", "tools");
    const GenerationOptionsState complete = opened({});
    EXPECT_EQ(complete.mode, kCompleteMode);
    EXPECT_FALSE(complete.moduleListEnabled);
    EXPECT_EQ(complete.selected, (std::vector<bool>{false, false}));
    EXPECT_EQ(generationOptionsString(complete), "0YYYYYY");

    const GenerationOptionsState none = opened({"2YYYYYY"});
    EXPECT_EQ(none.mode, kNoneMode);
    EXPECT_FALSE(none.moduleListEnabled);
    // The flags of the stored string are not taken over: "2YYYYYY" opens with all six turned off.
    EXPECT_EQ(generationOptionsString(none), "2NNNNNN");  // no box checked
}

TEST_F(GenerationOptionsTest, IncrementalProposesModulesWithoutHeadersOrWithNewerObjects) {
    add("Windows", "tools", 500);
    add("Dialogs", "", 150);                 // default module, changed after its header
    add("Dialogs", "reports", 90, "tools");  // counts for tools too, but older
    add("Windows", "reports", 50);
    files_.stamps = {{"myapplic.hpp", 100}, {"tools.hpp", 1000}, {"reports.hpp", 100}};
    GenerationOptionsState state = opened({"1YYYYYY"});
    EXPECT_TRUE(state.moduleListEnabled);
    ASSERT_EQ(entries_, (std::vector<std::string>{"myapplic (default)", "reports", "tools"}));
    // Only the default module has an object newer than its header, 150 against 100. The newest
    // stamp for reports is 90 against 100, and for tools 500 against 1000.
    EXPECT_EQ(state.selected, (std::vector<bool>{true, false, false}));
    // The first flag is on because a module is selected. The makefile and linker definition flags
    // stay off since no header is missing, even though there is no definition file yet.
    EXPECT_EQ(fileFlags(state), "YNNYYY");

    // Every header present and nothing newer: no module, only the resource files.
    files_.stamps = {{"myapplic.hpp", 2000}, {"tools.hpp", 2000}, {"reports.hpp", 2000}};
    // The same state is used again, so applying the mode has to replace the earlier selection and
    // flags, not add to them.
    applyGenerationMode(state, app_, entries_, files_);
    EXPECT_EQ(state.selected, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(fileFlags(state), "NNNYYY");

    // A missing header selects its module and asks for the header, the makefile and, without
    // a linker definition, that too.
    files_.stamps.erase("tools.hpp");
    applyGenerationMode(state, app_, entries_, files_);
    EXPECT_EQ(state.selected, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(fileFlags(state), "YYYYYY");
    // Only existence counts for the definition file, so a stamp of 1 is enough. Its name keeps the
    // application's capitals, unlike the header names.
    files_.stamps["MyApplic.def"] = 1;
    applyGenerationMode(state, app_, entries_, files_);
    EXPECT_EQ(fileFlags(state), "YYNYYY");
}

TEST_F(GenerationOptionsTest, IncrementalCountsThePreviousModuleToo) {
    // The object has moved from tools to reports. Its stamp of 500 is older than the header of
    // reports (1000) but newer than that of tools (100), so the module it left must be generated
    // again; the object still in tools, at 10, would not cause that.
    add("Windows", "reports", 500, "tools");
    files_.stamps = {{"myapplic.hpp", 1000}, {"tools.hpp", 100}, {"reports.hpp", 1000}};
    add("Windows", "tools", 10);
    const GenerationOptionsState state = opened({"1YYYYYY"});
    ASSERT_EQ(entries_, (std::vector<std::string>{"myapplic (default)", "reports", "tools"}));
    EXPECT_EQ(state.selected, (std::vector<bool>{false, false, true}));
}

TEST_F(GenerationOptionsTest, OkStoresTheOptionsAndTheSelectedModulesAndEmptiesPrevModule) {
    ObjectInstance& window = add("Windows", "tools", 0, "old");
    ObjectInstance& dialog = add("Dialogs", "", 0, "older");
    GenerationOptionsState state = opened({});
    std::vector<std::string> options{"stale", "entries"};
    // Storing replaces the old strings entirely. Complete mode adds no module names, and
    // PrevModule is emptied in both containers, so a past move is not counted again next time.
    storeGenerationOptions(state, app_, entries_, options);
    EXPECT_EQ(options, (std::vector<std::string>{"0YYYYYY"}));
    EXPECT_EQ(toStdString(window.getProperty("PrevModule")), "");
    EXPECT_EQ(toStdString(dialog.getProperty("PrevModule")), "");

    state.mode = kIncrementalMode;
    state.selected = {true, true};
    state.files[kMakefileFile] = false;
    storeGenerationOptions(state, app_, entries_, options);
    // The makefile is the second flag, hence "YNYYYY" after the digit 1. Selected modules follow
    // by their bare names, so "myapplic (default)" is stored as "myapplic".
    EXPECT_EQ(options, (std::vector<std::string>{"1YNYYYY", "myapplic", "tools"}));
}

}  // namespace
