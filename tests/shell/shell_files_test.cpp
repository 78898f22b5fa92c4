/*
 * Exercises the shell's options file, project saving and file filters against real files in a
 * directory made for each test. The options tests build defaults, save them and load them back,
 * then damage the bytes to see which result and message ids come out. The project tests save a
 * file, hand the report to the function that updates the changed flag and the recent files, and
 * compare bytes and the number of directory entries. Write failures come from a plan set before
 * the save, which stays in force until the test or the fixture's tear-down clears it.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/file_io.h"
#include "foundation/yxconvert.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "shell/core/object_file_filters.h"
#include "shell/core/options_defaults.h"
#include "shell/core/project_save.h"
#include "shell/core/recent_files.h"
#include "shell/core/system_options_file.h"
#include "shell_test_support.h"

namespace {

using Strings = std::vector<std::string>;

std::string text(const YxCString& value) {
    return toStdString(value);
}

// The whole list is compared, so a default that changes place fails here just as one with another
// value does.
TEST_F(ShellTest, DefaultOptionsInTheirOrder) {
    const OptionDefaults expected = {
        {"isA", "System"},
        {"Name", "SystemOptions"},
        {"QarvoDir", "c:\\qarvo"},
        {"DriverDir", "d:\\v\\drivers"},
        {"BackupDir", "d:\\v\\backups"},
        {"CommonDir", "d:\\v\\objlib"},
        {"Compiler", "Microsoft Visual C++"},
        {"Target", "1"},
        {"UseCtl3d", "N"},
        {"UseLumo", "Y"},
        {"UseDebug", "Y"},
        {"GenMakefile", "Y"},
        {"Backups", "Y"},
        {"DriverExtension", "*.sdv"},
        {"SourceExtension", ".java"},
        {"RunAppletCmd", "appletviewer %s.html"},
        {"RunAppCmd", "javaw %s"},
        {"MakeCmd", "\"d:\\v\\build.bat\" %s"},
    };
    // A null second argument leaves QarvoDir at its built-in value; the next check passes a
    // directory and finds it at index 2, which holds only while the order above does.
    EXPECT_EQ(systemOptionDefaults("d:\\v", nullptr), expected);
    EXPECT_EQ(systemOptionDefaults("d:\\v", "e:\\fw")[2].second, "e:\\fw");

    std::unique_ptr<ObjectInstance> options(makeDefaultSystemOptions("d:\\v", nullptr));
    // The count catches properties beyond the expected ones, which the loop by itself would not
    // notice.
    EXPECT_EQ(options->properties().count(), expected.size());
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(text(options->getProperty(key.c_str())), value) << key;
    }
    // The object library's entries, the last default, are a container.
    ASSERT_EQ(options->containerCount(), 1u);
    EXPECT_NE(options->findContainer("LibEntries", kExistingContainer), nullptr);
}

// One saved file serves the whole test: it is loaded intact first, then its bytes are the source
// of the damaged copies.
TEST_F(ShellTest, OptionsFileRoundTripsAndADamagedOneIsRefusedAndKept) {
    std::unique_ptr<ObjectInstance> defaults(makeDefaultSystemOptions("h", nullptr));
    RecentFiles recent;
    for (const char* file : {"a", "b", "c", "d", "e"}) {
        recent.add(file);
    }
    // Five files were added but four are stored, so the oldest, "a", is absent when the values are
    // read back below.
    storeRecentFiles(*defaults, recent);
    setOptionValues(*defaults, "Tools", {"Notepad - notepad.exe", "Grep - grep %s"});
    const std::string file = path("velsant.syd");
    ASSERT_TRUE(saveSystemOptionsFile(file, *defaults));

    ObjectInstance* loaded = nullptr;
    ASSERT_EQ(loadSystemOptionsFile(file, loaded), OptionsLoad::Loaded);
    // The loaded object belongs to the caller. The assertion before this line leaves the test
    // early on failure, so the pointer is only taken over, and later dereferenced, after a
    // successful load.
    std::unique_ptr<ObjectInstance> owned(loaded);
    EXPECT_EQ(optionValues(*loaded, "MRUFiles"), (Strings{"b", "c", "d", "e"}));
    EXPECT_EQ(optionValues(*loaded, "Tools"), (Strings{"Notepad - notepad.exe", "Grep - grep %s"}));
    // Flags are stored as text: "Y" reads as true, as for Backups, and "N" as false, as for
    // UseCtl3d. A name that was not stored gives an empty list.
    EXPECT_TRUE(optionFlag(*loaded, "Backups"));
    EXPECT_FALSE(optionFlag(*loaded, "UseCtl3d"));
    EXPECT_TRUE(optionValues(*loaded, "Absent").empty());
    EXPECT_TRUE(messages.ids().empty());

    // A missing file has a result of its own and shows no message, unlike a damaged one.
    ObjectInstance* none = nullptr;
    EXPECT_EQ(loadSystemOptionsFile(path("missing.syd"), none), OptionsLoad::Missing);
    EXPECT_TRUE(messages.ids().empty());

    const std::string whole = contents(file);
    // Each case spoils the valid bytes in one way: cut to half the length, the first four bytes
    // replaced, or the first eight replaced. The ids are compared in order, so a damaged header
    // must report its own message, 114 or 115, before the general 102.
    struct Case {
        std::string bytes;
        std::vector<unsigned> ids;
    } cases[] = {
        {whole.substr(0, whole.size() / 2), {102}},
        {"QOBX" + whole.substr(4), {114, 102}},
        {"QOBJ2.1P" + whole.substr(8), {115, 102}},
    };
    for (const Case& c : cases) {
        // The recorder keeps ids from one case to the next, so it is emptied before each load.
        messages.clear();
        put(file, c.bytes);
        ObjectInstance* refused = nullptr;
        EXPECT_EQ(loadSystemOptionsFile(file, refused), OptionsLoad::Refused);
        EXPECT_EQ(refused, nullptr);
        EXPECT_EQ(messages.ids(), c.ids);
        // Refusing a file must not rewrite or delete it: the damaged bytes are still there
        // afterwards.
        EXPECT_EQ(contents(file), c.bytes);
    }
    // A file that cannot be read counts as refused too (a directory in its place).
    messages.clear();
    ObjectInstance* unreadable = nullptr;
    // Joining an empty name to the fixture's directory gives the directory itself.
    EXPECT_EQ(loadSystemOptionsFile(path(""), unreadable), OptionsLoad::Refused);
    EXPECT_EQ(messages.ids(), (std::vector<unsigned>{102}));
}

// Only the close is refused, so the new bytes may have been written without error. The old
// contents must survive even then, which means the target may be replaced only after a successful
// close.
TEST_F(ShellTest, AFailedOptionsWriteKeepsThePreviousFile) {
    std::unique_ptr<ObjectInstance> options(makeDefaultSystemOptions("h", nullptr));
    const std::string file = path("velsant.syd");
    put(file, "previous");
    WriteFailurePlan plan;
    plan.failClose = true;
    setWriteFailurePlan(plan);
    EXPECT_FALSE(saveSystemOptionsFile(file, *options));
    EXPECT_EQ(contents(file), "previous");
}

// Only the last extension is replaced: "demo.x.apd" gives "demo.x.bak". A dot in a directory name
// does not count, for either kind of slash, so "c:\\my.dir\\demo" gets ".bak" appended.
TEST_F(ShellTest, BackupPaths) {
    struct Case {
        const char* path;
        const char* backup;
    } cases[] = {
        {"c:\\p\\demo.apd", "c:\\p\\demo.bak"}, {"c:\\my.dir\\demo", "c:\\my.dir\\demo.bak"},
        {"demo.x.apd", "demo.x.bak"},           {"d/x.rc/demo", "d/x.rc/demo.bak"},
        {"c:demo.apd", "c:demo.bak"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backupPathFor(c.path), c.backup) << c.path;
    }
}

TEST_F(ShellTest, TwoSavesLeaveOneBackupHoldingTheFirst) {
    const std::string file = path("demo.apd");
    RecentFiles recent;
    int modified = 1;
    ProjectSaveReport first = saveProjectFile(file, "first", true);
    EXPECT_TRUE(first.saved && !first.backupFailed);
    // The result tells whether the recent files changed: true for a new entry here, false below
    // where the file is already the newest.
    EXPECT_TRUE(recordProjectSave(first, file, modified, recent));
    EXPECT_EQ(fileCount(), 1u);  // nothing to back up yet

    // Set again so that the 0 checked below can only come from the second save, which clears the
    // flag although the recent files do not change.
    modified = 1;
    ProjectSaveReport second = saveProjectFile(file, "second", true);
    EXPECT_TRUE(second.saved && !second.backupFailed);
    EXPECT_FALSE(recordProjectSave(second, file, modified, recent));  // already newest
    EXPECT_EQ(modified, 0);
    EXPECT_EQ(contents(file), "second");
    EXPECT_EQ(contents(path("demo.bak")), "first");
    // The project and its backup are the only entries, so no temporary file was left behind.
    EXPECT_EQ(fileCount(), 2u);
    EXPECT_EQ(recent.entries(), (Strings{file}));

    // A further save overwrites the one backup: it moves from "first" to "second" and the number
    // of files stays at two.
    EXPECT_TRUE(saveProjectFile(file, "third", true).saved);
    EXPECT_EQ(contents(path("demo.bak")), "second");
    EXPECT_EQ(fileCount(), 2u);

    // Without backups the old backup is left alone.
    EXPECT_TRUE(saveProjectFile(file, "fourth", false).saved);
    EXPECT_EQ(contents(path("demo.bak")), "second");
}

// A project streams its object file into the new file: the file holds the bytes of the tree and
// the backup the previous contents; contents that could not all be written replace nothing.
TEST_F(ShellTest, AProjectStreamsIntoItsFileBesideItsBackup) {
    const std::string file = path("demo.apd");
    put(file, "saved");
    ObjectInstance project;
    project.setProperty("isA", YxCString("Application"), 0, 0);
    ObjectContainer* windows = project.container("Windows");
    for (int i = 0; i < 300; ++i)
        windows->addNew("Window", ("Window" + std::to_string(i)).c_str());
    // The callback fills the writer, and its result decides whether the save goes through. It
    // holds the project by reference, so the project must outlive the save.
    const auto streamed = [&project](SafeFileWriter& writer) {
        return writeObjectFileTo(writer, project);
    };
    EXPECT_TRUE(saveProjectFile(file, streamed, true).saved);
    EXPECT_EQ(contents(file), objectFileBytes(project));
    EXPECT_EQ(contents(path("demo.bak")), "saved");

    // The write takes place and the callback still reports failure, which leaves a partly filled
    // new file. The checks below require the old contents and no extra directory entry.
    const auto refused = [](SafeFileWriter& writer) { return writer.write("part") && false; };
    EXPECT_FALSE(saveProjectFile(file, refused, true).saved);
    EXPECT_EQ(contents(file), objectFileBytes(project));
    EXPECT_EQ(fileCount(), 2u);
}

// Both files exist beforehand, so every case can show that neither changed and that nothing was
// added beside them.
TEST_F(ShellTest, AFailingSaveKeepsTheFileTheBackupAndTheChangedFlag) {
    const std::string file = path("demo.apd");
    put(file, "saved");
    put(path("demo.bak"), "older");
    struct Case {
        const char* name;
        WriteFailurePlan plan;
        const char* backupAfter;
    } cases[] = {
        {"first write", {1, true, false}, "older"},
        // A refused close also refuses the backup's own close: the backup stays too.
        {"close", {0, false, true}, "older"},
    };
    for (const Case& c : cases) {
        setWriteFailurePlan(c.plan);
        const ProjectSaveReport report = saveProjectFile(file, "new contents", true);
        // Cleared before the checks so that the save after the loop can fail only because of its
        // path.
        clearWriteFailurePlan();
        EXPECT_FALSE(report.saved) << c.name;
        int modified = 1;
        RecentFiles recent;
        // A failed save must leave the changed flag at 1 and the recent files empty; otherwise
        // unsaved work would look saved.
        EXPECT_FALSE(recordProjectSave(report, file, modified, recent));
        EXPECT_EQ(modified, 1) << c.name;
        EXPECT_TRUE(recent.entries().empty());
        EXPECT_EQ(contents(file), "saved") << c.name;
        EXPECT_EQ(contents(path("demo.bak")), c.backupAfter) << c.name;
        EXPECT_EQ(fileCount(), 2u) << c.name;
    }
    // A project file that cannot be created at all.
    EXPECT_FALSE(saveProjectFile(path("no/such/dir.apd"), "x", true).saved);
}

// Without an allowed list, every type that has an extension appears in the order of the types.
// With one, its order decides: Table comes before Dialog. Names match ignoring case but show the
// type's spelling, so "dialog" gives "Dialog". Menu has no extension and Unknown is no type, so
// both drop out. The script filter directly follows Dialog and is absent without it, as the last
// case shows.
TEST_F(ShellTest, ObjectFileFilters) {
    const std::vector<ObjectFileType> types = {
        {"Application", "apd"}, {"Window", "wnd"}, {"Menu", ""},
        {"Dialog", "dld"},      {"Table", "tbd"},
    };
    const Strings allowed = {"Table", "Menu", "dialog", "Unknown"};
    const Strings unstreamable = {"Menu", "Unknown"};
    using Filters = std::vector<FileFilter>;
    struct Case {
        const Strings* allowed;
        bool scripts;
        Filters expected;
    } cases[] = {
        {nullptr,
         false,
         {{"Application", "*.apd"}, {"Window", "*.wnd"}, {"Dialog", "*.dld"}, {"Table", "*.tbd"}}},
        {nullptr,
         true,
         {{"Application", "*.apd"},
          {"Window", "*.wnd"},
          {"Dialog", "*.dld"},
          {"Dialog Script", "*.dlg;*.rc"},
          {"Table", "*.tbd"}}},
        {&allowed,
         true,
         {{"Table", "*.tbd"}, {"Dialog", "*.dld"}, {"Dialog Script", "*.dlg;*.rc"}}},
        {&allowed, false, {{"Table", "*.tbd"}, {"Dialog", "*.dld"}}},
        {&unstreamable, true, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(objectFileFilters(types, c.allowed, c.scripts), c.expected);
    }
}

// Only the end of the last path component counts, ignoring case, and it must match whole:
// "demo.rcx" is no script, and neither is "rc", which has no dot.
TEST_F(ShellTest, DialogScriptsAreKnownByTheirExtension) {
    struct Case {
        const char* path;
        bool script;
    } cases[] = {
        {"c:\\src\\about.dlg", true},
        {"c:\\src\\APP.RC", true},
        {"x.Rc", true},
        {"c:\\x.rc\\demo.apd", false},
        {"c:\\my.dlg.files\\a", false},
        {"about.dlg.bak", false},
        {"demo.rcx", false},
        {"rc", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isDialogScriptPath(c.path), c.script) << c.path;
    }
}

}  // namespace
