// The Project Manager under Wine on the starter project: the tree's entries and their lazy
// filling, the current entry reaching the Object Manager and the Edit commands through a
// recording host, opening an entry (double press, Enter) running its type's design action,
// relabelling after a rename, a new project replacing the tree, and the stored placement.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "foundation/yxconvert.h"
#include "foundation/yxstring.h"
#include "objects/object_container.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "qarvo/core/qarvo_app.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_window.h"
#include "shell/project_manager/entry_popup_menu.h"
#include "shell/project_manager/project_manager_entry.h"
#include "shell/project_manager/project_manager_window.h"
#include "shell/project_manager/project_tree_view.h"
#include "shell/state/program_state.h"
#include "tests/support/message_pump.h"
#include "tools/starter_project.h"
#include "ui/common/screen_metrics.h"
#include "ui/messages/message_box_recorder.h"

namespace {

// Stands in for the rest of the shell: the callbacks note their arguments instead of acting on
// them. Page, source and help requests share one list of strings so that a test can check their
// relative order; the others have containers of their own, which tests clear and compare
// separately.
class RecordingHost : public ProjectManagerHost {
public:
    HWND mainWindow() override { return main; }
    void showObjectInManager(ObjectInstance* object) override { shown.push_back(object); }
    void runMainCommand(int commandId) override { mainCommands.push_back(commandId); }
    void closeDesignersOf(ObjectInstance* object) override { closed.push_back(object); }
    void showManagerPage(int page) override { calls.push_back("page " + std::to_string(page)); }
    // The name is read during the call and stored as text, so the record stays readable even if
    // the object is later renamed or deleted.
    void editSource(ObjectInstance* object) override {
        calls.push_back("source " + toStdString(object->getProperty("Name")));
    }
    void showHelp(int contextId) override { calls.push_back("help " + std::to_string(contextId)); }
    // The map keeps the last state given for a command. Comparing the whole map therefore also
    // shows that no command outside the expected set was touched.
    void enableCommand(int commandId, bool enabled) override { commands[commandId] = enabled; }
    HWND main = nullptr;
    // A nullptr is recorded like any other value: it means the Object Manager was told to show
    // nothing.
    std::vector<ObjectInstance*> shown;
    std::map<int, bool> commands;
    std::vector<int> mainCommands;
    // Tests compare these by address and do not dereference them, because an object listed here
    // may have been deleted since.
    std::vector<ObjectInstance*> closed;
    std::vector<std::string> calls;
};

struct DesignCall {
    void* owner;
    ObjectInstance* object;
};
// A global, because recordDesign is a plain function in an action table and has no way to reach
// the fixture. SetUp empties it for each test.
std::vector<DesignCall> designCalls;
// The third argument is ignored. Both design actions lead here, so tests tell the calls apart by
// object and not by action name.
int recordDesign(void* owner, ObjectInstance* object, int) {
    designCalls.push_back({owner, object});
    return 1;
}
// SetUp passes the number of rows as a literal 2, so a row added here needs that count raised too.
const ObjectActionEntry kRecordingActions[] = {
    {"_WindowDesign", recordDesign},
    {"_DialogDesign", recordDesign},
};

// The buffer starts as an empty string, so a window without a caption gives "". Text beyond 255
// characters would be cut off.
std::string caption(HWND hwnd) {
    char buffer[256] = "";
    GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

// An entry that was not filled yet (null children) and one filled with nothing both give an empty
// list. A test that must tell them apart looks at children() itself.
std::vector<std::string> childTexts(const OutlineNode* node) {
    std::vector<std::string> texts;
    if (node->children() != nullptr) {
        for (const OutlineNode* child : *node->children())
            texts.push_back(child->text());
    }
    return texts;
}

}  // namespace

// One application, main window and Project Manager for the process (a top-level window costs
// Wine seconds); each test gives it a fresh starter project.
class ProjectManagerTest : public ::testing::Test, public MessagePump {
protected:
    // The order matters: the definitions are loaded before the starter project is made, because
    // objects take their properties and containers from them, and the host is installed before the
    // window opens, because opening already reports the current entry to it.
    void SetUp() override {
        // Made by the first test that runs and kept in static members, so later tests skip this
        // block and reuse the same main window.
        if (app_ == nullptr) {
            static char empty[] = "";
            app_ = new QarvoApp(GetModuleHandleA(nullptr), nullptr, empty, SW_SHOWNORMAL);
            qarvoApp = app_;
            main_ = new QarvoWindow(nullptr, new QarvoSizer(0, 0, 200, 100), WS_OVERLAPPEDWINDOW,
                                    "main", 0);
            main_->createWindow();
        }
        // The comparison mode is global to the process; the old value is kept so that TearDown can
        // put it back.
        previousMode_ = setStringCompareMode(0);
        const char* home = std::getenv("VELSANT_TEST_HOME");
        // A failed ASSERT here leaves SetUp and the test body is skipped, but TearDown still runs.
        // By then project_ is still null, which delete accepts.
        ASSERT_NE(home, nullptr) << "VELSANT_TEST_HOME is not set";
        ASSERT_EQ(1, loadObjectDefinitions((std::string(home) + "/objdefs.obd").c_str()));
        bindObjectActions(kRecordingActions, 2);
        host.main = main_->hwnd();
        setProjectManagerHost(&host);
        project_ = makeStarterProject();
        currentProject = project_;
        openProjectManager(project_);
        window_ = projectManagerWindow();
        ASSERT_NE(window_, nullptr);
        // Messages posted while opening are handled first, and the recorders are emptied after
        // that. The other way round, reports caused by opening could land in the test's own
        // records.
        drain();
        host.shown.clear();
        host.commands.clear();
        designCalls.clear();
    }
    // Things are let go in reverse: the tree drops the project before it is deleted, and the
    // definitions go after the objects that were built from them. The host is a member of this
    // test's fixture while the window lives on, so the window must not keep a pointer to it.
    void TearDown() override {
        setProjectClipboard(nullptr);
        projectManagerSetProject(nullptr);
        setProjectManagerHost(nullptr);
        currentProject = nullptr;
        delete project_;
        // A test may have pointed this global at a local object, which no longer exists when
        // TearDown runs.
        systemOptions = nullptr;
        clearObjectDefinitions();
        setStringCompareMode(previousMode_);
        // Leftover messages are handled here so that they don't arrive in the middle of the next
        // test.
        drain();
    }

    ProjectTreeView& tree() { return window_->tree(); }
    ProjectNode* rootNode() { return static_cast<ProjectNode*>(tree().nodeAtRow(0)); }
    // Searches direct children by their label and does not fill anything, so an object entry has
    // to be expanded before its containers can be found. A null parent is accepted, which lets
    // calls be nested. A miss is a non-fatal failure plus nullptr, so callers that go on to use
    // the node assert on it first.
    ProjectNode* child(OutlineNode* parent, const std::string& text) {
        if (parent != nullptr && parent->children() != nullptr) {
            for (OutlineNode* node : *parent->children()) {
                if (node->text() == text)
                    return static_cast<ProjectNode*>(node);
            }
        }
        ADD_FAILURE() << "no entry " << text;
        return nullptr;
    }
    // The container must exist and hold at least one object; the lookup result is used without a
    // check.
    ObjectInstance* firstOf(const char* container) {
        return project_->findContainer(container, kExistingContainer)->at(0);
    }
    // A press on the entry's text, as the mouse gives it.
    void pressRow(ProjectNode* node) {
        RECT client{};
        GetClientRect(tree().hwnd(), &client);
        // Aims at the middle of the row: with rows 16 pixels high, row 2 gives 2 * 16 + 8 = 40.
        const int y = tree().rowOf(node) * tree().rowHeight() + tree().rowHeight() / 2;
        // The x position is 4 pixels inside the right edge whatever the entry's depth, so one
        // formula serves every row.
        SendMessageA(tree().hwnd(), WM_LBUTTONDOWN, MK_LBUTTON,
                     MAKELPARAM(client.right - 4, y));
        SendMessageA(tree().hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(client.right - 4, y));
    }
    // Sends two plain presses and no WM_LBUTTONDBLCLK, so recognising the pair as a double press
    // is left to the tree. The drain lets posted work finish before the caller checks results.
    void doublePress(ProjectNode* node) {
        pressRow(node);
        pressRow(node);
        drain();
    }

    // Reads the project's own container and not the tree, so a test can compare the two and see
    // whether they agree.
    std::vector<std::string> namesIn(const char* container) {
        std::vector<std::string> names;
        for (ObjectInstance* object : *project_->findContainer(container, kExistingContainer))
            names.push_back(toStdString(object->getProperty("Name")));
        return names;
    }

    // One per test, unlike the window it serves, which is shared by the whole process.
    RecordingHost host;
    MessageBoxRecorder messages;
    ObjectInstance* project_ = nullptr;
    ProjectManagerWindow* window_ = nullptr;
    int previousMode_ = 1;
    static inline QarvoApp* app_ = nullptr;
    static inline QarvoWindow* main_ = nullptr;
};

TEST_F(ProjectManagerTest, TheTreeShowsTheProjectWithItsContainersOpenAndObjectsClosed) {
    EXPECT_EQ(caption(window_->hwnd()), "Project Manager");
    EXPECT_EQ(GetWindow(window_->hwnd(), GW_OWNER), main_->hwnd());
    ProjectNode* root = rootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(), "Starter");
    EXPECT_EQ(root->kind(), kEntryRoot);
    EXPECT_EQ(tree().currentNode(), root) << "building the tree makes the root current";
    EXPECT_EQ(childTexts(root), (std::vector<std::string>{"Windows", "Dialogs"}));

    ProjectNode* windows = child(root, "Windows");
    ProjectNode* dialogs = child(root, "Dialogs");
    ASSERT_TRUE(windows && dialogs);
    EXPECT_TRUE(windows->isExpanded() && dialogs->isExpanded());
    EXPECT_EQ(childTexts(windows), (std::vector<std::string>{"MainWin"}));
    EXPECT_EQ(childTexts(dialogs), (std::vector<std::string>{"AboutDlg"}));
    // The literal numbers pin the picture indexes: 0 and 1 for a container closed and open, and
    // below, 2 for a window and 3 for a dialog.
    EXPECT_EQ(windows->image(), 0);
    EXPECT_EQ(windows->secondImage(), 1);

    ProjectNode* mainWin = child(windows, "MainWin");
    ASSERT_NE(mainWin, nullptr);
    EXPECT_EQ(mainWin->object(), firstOf("Windows"));
    EXPECT_EQ(mainWin->image(), 2);
    EXPECT_EQ(child(dialogs, "AboutDlg")->image(), 3);
    EXPECT_FALSE(mainWin->isExpanded());
    // The pointer itself is tested, because childTexts would return the same empty list for an
    // entry filled with nothing.
    EXPECT_EQ(mainWin->children(), nullptr) << "an object's children wait for its opening";
    EXPECT_EQ(tree().tree().hasChildren(mainWin), 1) << "but it is drawn as openable";

    // Opening is what fills the entry. Its containers appear closed, unlike those directly below
    // the root, so Controls needs an expansion of its own further down.
    tree().expandNode(mainWin);
    EXPECT_EQ(childTexts(mainWin), (std::vector<std::string>{"Controls", "Menus", "ToolBars",
                                                             "StatusLines", "Panes"}))
        << "the hidden Bars stay out below the root";
    ProjectNode* controls = child(mainWin, "Controls");
    ASSERT_NE(controls, nullptr);
    EXPECT_FALSE(controls->isExpanded());
    tree().expandNode(controls);
    EXPECT_EQ(childTexts(controls).size(), kStarterControlCount);
    EXPECT_EQ(childTexts(controls)[0], starterControlName(0));
    // Closing and opening again must reuse the children: a second fill would append the five
    // containers once more and give ten labels.
    tree().collapseNode(mainWin);
    tree().expandNode(mainWin);
    EXPECT_EQ(childTexts(mainWin).size(), 5u) << "a filled entry is not filled twice";
}

TEST_F(ProjectManagerTest, TheCurrentEntryReachesTheObjectManagerAndTheEditCommands) {
    ProjectNode* root = rootNode();
    ProjectNode* windows = child(root, "Windows");
    ProjectNode* mainWin = child(windows, "MainWin");
    ASSERT_TRUE(mainWin != nullptr);

    // The arrow keys walk the rows: root, Windows, MainWin.
    SetFocus(tree().hwnd());
    // From the root, the first key reaches Windows and the second MainWin. Each step makes one
    // report, so shown must hold nullptr and then the window object.
    SendMessageA(tree().hwnd(), WM_KEYDOWN, VK_DOWN, 0);
    SendMessageA(tree().hwnd(), WM_KEYDOWN, VK_DOWN, 0);
    drain();
    EXPECT_EQ(tree().currentNode(), mainWin);
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[0], nullptr) << "a container entry shows no object";
    EXPECT_EQ(host.shown[1], firstOf("Windows"));

    // The command numbers run Undo 617, Cut 595, Copy 596, Delete 598 and Paste 597. Paste is
    // false even for the container, because the clipboard is empty at this point. The root can be
    // copied but neither cut nor deleted.
    const struct {
        const char* what;
        ProjectNode* node;
        ObjectInstance* shown;
        std::map<int, bool> commands;
    } cases[] = {
        {"root", root, project_, {{617, false}, {595, false}, {596, true}, {598, false},
                                  {597, false}}},
        {"container", windows, nullptr, {{617, false}, {595, false}, {596, false},
                                         {598, false}, {597, false}}},
        {"window", mainWin, firstOf("Windows"), {{617, false}, {595, true}, {596, true},
                                                 {598, true}, {597, false}}},
    };
    // MainWin is current when the loop starts and each case picks a different entry from the one
    // before, so every press is a real change and must produce exactly one report.
    for (const auto& c : cases) {
        host.shown.clear();
        host.commands.clear();
        pressRow(c.node);
        drain();
        EXPECT_EQ(tree().currentNode(), c.node) << c.what;
        ASSERT_EQ(host.shown.size(), 1u) << c.what;
        EXPECT_EQ(host.shown[0], c.shown) << c.what;
        EXPECT_EQ(host.commands, c.commands) << c.what;
    }
}

TEST_F(ProjectManagerTest, OpeningAnEntryRunsItsDesignActionAndNothingElseDoes) {
    ProjectNode* root = rootNode();
    ProjectNode* dialogs = child(root, "Dialogs");
    ProjectNode* about = child(dialogs, "AboutDlg");
    ASSERT_TRUE(about != nullptr);

    doublePress(about);
    ASSERT_EQ(designCalls.size(), 1u);
    EXPECT_EQ(designCalls[0].object, firstOf("Dialogs"));
    EXPECT_EQ(designCalls[0].owner, window_->hwnd()) << "the Project Manager owns what opens";

    // Enter: the form's OK command and a key that reaches the tree itself.
    designCalls.clear();
    // Two separate routes are tried in one go: the command goes to the window, the key goes to the
    // tree. Each must open the current entry once, hence two calls in total.
    SendMessageA(window_->hwnd(), WM_COMMAND, IDOK, 0);
    SendMessageA(tree().hwnd(), WM_KEYDOWN, VK_RETURN, 0);
    drain();
    ASSERT_EQ(designCalls.size(), 2u);
    EXPECT_EQ(designCalls[1].object, firstOf("Dialogs"));

    // A container neither designs nor closes on a double press; the root has no design.
    designCalls.clear();
    // Two presses must not toggle the container shut; it was open from the start and has to remain
    // so.
    doublePress(dialogs);
    EXPECT_TRUE(dialogs->isExpanded());
    doublePress(root);
    EXPECT_TRUE(designCalls.empty());
}

TEST_F(ProjectManagerTest, ARenamedObjectIsRelabelledOnRefreshAndOnActivation) {
    ProjectNode* windows = child(rootNode(), "Windows");
    ProjectNode* mainWin = child(windows, "MainWin");
    ASSERT_TRUE(mainWin != nullptr);
    tree().expandNode(mainWin);
    // Changing the property does not go through the tree, so the label is expected to follow after
    // the explicit refresh on the next line.
    firstOf("Windows")->setProperty("Name", "Renamed");
    projectManagerRefreshObject(firstOf("Windows"));
    // The node survives the refresh, so the pointer taken before the rename is still usable. Its
    // child nodes are replaced, so pointers to those must not be kept across a refresh.
    EXPECT_EQ(mainWin->text(), "Renamed");
    EXPECT_EQ(childTexts(mainWin).size(), 5u) << "its children are made anew";
    EXPECT_TRUE(mainWin->isExpanded());

    // The entry is looked up before the rename, since child() finds entries by the label they
    // show.
    ProjectNode* about = child(child(rootNode(), "Dialogs"), "AboutDlg");
    firstOf("Dialogs")->setProperty("Name", "Info");
    // The message is sent directly, so the activation handler runs before the call returns and no
    // drain is needed, whichever window really is active.
    SendMessageA(window_->hwnd(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(about->text(), "Info") << "names changed elsewhere show on activation";
}

TEST_F(ProjectManagerTest, ANewProjectReplacesTheTree) {
    ObjectInstance* other = makeStarterApplet();
    // The test owns this second project and deletes it below, while the fixture's project_ stays
    // alive for TearDown.
    currentProject = other;
    host.shown.clear();
    openProjectManager(other);
    EXPECT_EQ(projectManagerWindow(), window_) << "one window, given the new project";
    // 1 root + 2 containers + 2 objects = 5. The containers inside the applet's window are not
    // counted, because that entry has not been opened and so has no nodes below it.
    EXPECT_EQ(tree().nodeCount(), 5) << "root, two containers, the applet's window and dialog";
    EXPECT_EQ(rootNode()->text(), "StarterApplet");
    EXPECT_EQ(childTexts(child(rootNode(), "Windows")), (std::vector<std::string>{"AppletWin"}));
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back(), other);

    // Before a project is deleted the tree lets go of it.
    projectManagerSetProject(nullptr);
    EXPECT_EQ(tree().nodeCount(), 0);
    EXPECT_EQ(host.shown.back(), nullptr);
    delete other;
    // Until this line currentProject still holds the address of the deleted project.
    currentProject = project_;
}

TEST_F(ProjectManagerTest, TheWindowGoesWhereTheOptionsSay) {
    ObjectInstance options;
    // The global now points at a local variable, so it is reset before the test returns.
    systemOptions = &options;
    // Layout 3 is the top right corner. It plays no part in place(false), which follows the stored
    // position, and decides the result of place(true).
    options.setProperty("WinLayout", "3");
    // Left, top, width and height, in that order.
    options.setProperty("ProjMgrPos", "30 40 220 260");
    window_->place(false);
    RECT rect{};
    GetWindowRect(window_->hwnd(), &rect);
    EXPECT_EQ(rect.left, 30);
    EXPECT_EQ(rect.top, 40);
    EXPECT_EQ(rect.right - rect.left, 220);
    EXPECT_EQ(rect.bottom - rect.top, 260);

    window_->place(true);
    GetWindowRect(window_->hwnd(), &rect);
    const ScreenMetrics& screen = screenMetrics();
    // Written as width minus a quarter because integer division rounds: a 1366 pixel screen has a
    // quarter of 341 and a left edge of 1025, whereas three quarters computed directly would give
    // 1024.
    EXPECT_EQ(rect.left, screen.screenWidth - screen.screenWidth / 4);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right - rect.left, screen.screenWidth / 4);
    systemOptions = nullptr;
}

TEST_F(ProjectManagerTest, CutCopyPasteAndDeleteMoveObjectsBetweenTheTreeAndTheClipboard) {
    ProjectNode* root = rootNode();
    ProjectNode* dialogs = child(root, "Dialogs");
    ProjectNode* windows = child(root, "Windows");
    ASSERT_TRUE(dialogs && windows);
    // Zeroed so that the 1 checked after pasting can be put down to this test's own edits.
    projectModified = 0;

    // Copy, then paste twice into the same container: two more dialogs, each with its own name.
    tree().selectNode(child(dialogs, "AboutDlg"));
    window_->copy();
    ASSERT_NE(projectClipboard(), nullptr);
    EXPECT_NE(projectClipboard(), firstOf("Dialogs")) << "the clipboard holds a copy";
    tree().selectNode(dialogs);
    // Indexing the map adds a missing command as false, so this passes only if selecting the
    // container has reported Paste as enabled. There is no drain, so the report has to arrive
    // during selectNode.
    EXPECT_TRUE(host.commands[597]) << "Paste is offered for a container of the clipboard's type";
    // Pasting leaves the clipboard filled, which is why a second paste works. Each pasted object
    // needs a new name, as AboutDlg is still in the container.
    window_->paste();
    window_->paste();
    const std::vector<std::string> names = namesIn("Dialogs");
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "AboutDlg");
    EXPECT_NE(names[1], names[2]);
    EXPECT_NE(names[1], "AboutDlg");
    EXPECT_EQ(childTexts(dialogs), names) << "the container entry shows the pasted objects";
    EXPECT_EQ(projectModified, 1);

    // A dialog does not go into Windows: the Edit menu greys Paste there, and Paste does nothing.
    host.commands.clear();
    tree().selectNode(windows);
    EXPECT_FALSE(host.commands[597]);

    // Delete answered No keeps the object; Yes removes it, its entry and what showed it.
    tree().selectNode(child(dialogs, names[2]));
    // The answer is queued before the call, because cut() asks its question and acts on the reply
    // before it returns.
    messages.answerNext(MessageButtonNo);
    // The argument tells the two commands apart: false deletes the object, true puts it in the
    // clipboard.
    window_->cut(false);
    EXPECT_EQ(namesIn("Dialogs").size(), 3u);
    ASSERT_EQ(messages.ids().size(), 1u);
    EXPECT_EQ(messages.ids()[0], 254u);
    // Index 2 is the object called names[2]. The address is taken while the object exists and is
    // only compared afterwards.
    ObjectInstance* doomed = project_->findContainer("Dialogs", kExistingContainer)->at(2);
    host.shown.clear();
    messages.answerNext(MessageButtonYes);
    window_->cut(false);
    EXPECT_EQ(namesIn("Dialogs"), (std::vector<std::string>{names[0], names[1]}));
    EXPECT_EQ(childTexts(dialogs), (std::vector<std::string>{names[0], names[1]}));
    // The closed list was not cleared after the refused delete, so a single element also shows
    // that answering No closed no designer.
    EXPECT_EQ(host.closed, (std::vector<ObjectInstance*>{doomed}));
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.front(), nullptr) << "the Object Manager lets go before the delete";

    // Cut keeps the object in the clipboard; pasted back, it keeps its name, free again.
    tree().selectNode(child(dialogs, names[1]));
    messages.answerNext(MessageButtonYes);
    window_->cut(true);
    ASSERT_NE(projectClipboard(), nullptr);
    EXPECT_EQ(toStdString(projectClipboard()->getProperty("Name")), names[1]);
    tree().selectNode(dialogs);
    window_->paste();
    // Unlike the copies above, the cut object left the container, so its name clashes with nothing
    // and is kept.
    EXPECT_EQ(namesIn("Dialogs"), (std::vector<std::string>{names[0], names[1]}));

    // The project itself is never cut; container entries neither.
    messages.clear();
    // No answer is queued, because both entries must be turned away before the question is asked.
    // An empty message list proves that.
    for (ProjectNode* node : {root, dialogs}) {
        tree().selectNode(node);
        window_->cut(false);
    }
    EXPECT_TRUE(messages.ids().empty());
    EXPECT_EQ(rootNode(), root);
}

TEST_F(ProjectManagerTest, TheEditCommandsOfTheWindowGoToTheMainWindowAndComeBackWhenActive) {
    for (int command : {595, 596, 597, 598})
        SendMessageA(window_->hwnd(), WM_COMMAND, command, 0);
    // Sent to the Project Manager, the commands are not carried out there but passed to the host
    // unchanged and in order.
    EXPECT_EQ(host.mainCommands, (std::vector<int>{595, 596, 597, 598}));

    tree().selectNode(child(child(rootNode(), "Windows"), "MainWin"));
    SetActiveWindow(main_->hwnd());
    // The return value says whether the Project Manager took the command. A refusal must also
    // leave the clipboard as it was, which the next check confirms.
    EXPECT_FALSE(projectManagerEditCommand(596)) << "not for another active window";
    EXPECT_EQ(projectClipboard(), nullptr);
    SetActiveWindow(window_->hwnd());
    drain();
    // The checks that follow mean something only if the window really became active, so the test
    // stops here when it did not.
    ASSERT_EQ(GetActiveWindow(), window_->hwnd());
    EXPECT_TRUE(projectManagerEditCommand(596));
    ASSERT_NE(projectClipboard(), nullptr);
    EXPECT_EQ(toStdString(projectClipboard()->getProperty("Name")), "MainWin");
    EXPECT_TRUE(projectManagerEditCommand(617)) << "Undo is taken and does nothing";
}

TEST_F(ProjectManagerTest, PopUpMenusGreyWhatTheEntryCannotDoAndTheirCommandsReachTheWindow) {
    ProjectNode* root = rootNode();
    ProjectNode* windows = child(root, "Windows");
    ProjectNode* mainWin = child(windows, "MainWin");
    ASSERT_TRUE(mainWin != nullptr);
    // Stands for the clipboard's content. Being a Window, it fits the Windows container, which is
    // why Paste (597) is expected there.
    ObjectInstance held("Window");

    // Items: cut, design, edit source, add to library, new, paste, help.
    const struct {
        const char* what;
        ProjectNode* node;
        std::map<int, bool> enabled;
    } cases[] = {
        {"root", root, {{595, false}, {214, false}, {627, true}, {324, false}, {110, true}}},
        {"window", mainWin, {{595, true}, {214, true}, {627, true}, {324, false}, {110, true}}},
        {"container", windows, {{212, false}, {597, true}, {110, true}}},
    };
    for (const auto& c : cases) {
        EntryPopupMenu menu(*c.node, &held);
        ASSERT_NE(menu.handle(), nullptr) << c.what;
        for (const auto& [command, enabled] : c.enabled) {
            const UINT state = GetMenuState(menu.handle(), command, MF_BYCOMMAND);
            // GetMenuState answers -1 for a missing item. That value has every bit set, MF_GRAYED
            // included, so without this check an absent item would pass as a greyed one.
            ASSERT_NE(state, static_cast<UINT>(-1)) << c.what << " has " << command;
            EXPECT_EQ((state & MF_GRAYED) == 0, enabled) << c.what << " " << command;
        }
    }

    // The menu's commands go to the tree, which passes them to the window.
    tree().selectNode(mainWin);
    host.calls.clear();
    // Of the six commands, 214 runs the design action, the next four leave one host call each, and
    // 324 leaves no record at all, which is why calls holds four strings.
    for (int command : {214, 619, 620, 627, 110, 324})
        SendMessageA(tree().hwnd(), WM_COMMAND, command, 0);
    ASSERT_EQ(designCalls.size(), 1u);
    EXPECT_EQ(designCalls[0].object, firstOf("Windows"));
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"page 0", "page 1", "source MainWin", "help 526"}));
    // A container has no design and no source.
    tree().selectNode(windows);
    host.calls.clear();
    designCalls.clear();
    for (int command : {214, 627})
        SendMessageA(tree().hwnd(), WM_COMMAND, command, 0);
    EXPECT_TRUE(designCalls.empty());
    EXPECT_TRUE(host.calls.empty());
}
