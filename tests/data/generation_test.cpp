// End to end, headless: the starter projects, written to and read from object files, generated
// through generateForObject with the drivers of the home directory, compiled with javac, run
// under an X display by the Java harness, and generated again with the user's code in place.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/yxstring.h"
#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "generator/generation_run.h"
#include "generator/generator_ui.h"
#include "generator/program_values.h"
#include "objects/object_definition.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "tools/starter_project.h"
#include "ui/messages/message_box_recorder.h"

namespace fs = std::filesystem;

namespace {

std::string text(const YxCString& value) {
    return toStdString(value);
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool haveProgram(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The generator's windows: the Generation Options dialog answers with the options the test chose,
// or Cancel. Its messages reach the fixture's recorder, which answers OK (No for questions).
class ScriptedGeneratorUi : public GeneratorUi {
public:
    std::vector<std::string> options{"0YYYYYY"};
    bool acceptOptions = true;

    void pumpMessages() override {}
    void showProgressFile(const std::string&) override {}
    void showSpinner(const std::string&) override {}
    bool prompt(const std::string&, const std::string&, std::string&) override { return false; }
    bool generationOptions(ObjectInstance*, std::vector<std::string>& files) override {
        if (acceptOptions) {
            files = options;
        }
        return acceptOptions;
    }
    void runProgram(const std::string&) override {}
    void enableWindows(void*, bool) override {}
    bool sourceEditorOpen(std::string&) override { return false; }
    bool sourceEditorNewFile() override { return true; }
    void sourceEditorLoad(const std::string&) override {}
};

// An X display for the Java harness: the one the tests run under, else a private Xvfb that
// chooses a free display number itself.
class Display {
public:
    ~Display() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }
    std::string name() {
        if (const char* display = std::getenv("DISPLAY")) {
            if (*display) {
                return display;
            }
        }
        if (name_.empty() && server_ == 0) {
            start();
        }
        return name_;
    }

private:
    void start() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            server_ = -1;
            return;
        }
        server_ = fork();
        if (server_ == 0) {
            // The server outlives the working directories that the tests remove.
            if (chdir("/") != 0) {
                _exit(127);
            }
            dup2(pipeEnds[1], 3);
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        std::string number;
        char c;
        while (server_ > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(pipeEnds[0]);
        if (!number.empty()) {
            name_ = ":" + number;
        }
    }

    pid_t server_ = 0;
    std::string name_;
};

class GenerationTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveProgram("javac") || !haveProgram("java")) {
            GTEST_SKIP() << "no JDK on this machine";
        }
        previousMode_ = setStringCompareMode(0);
        previousDirectory_ = fs::current_path();
        const char* home = std::getenv("VELSANT_TEST_HOME");
        ASSERT_NE(nullptr, home);
        ASSERT_EQ(1, loadObjectDefinitions((std::string(home) + "/objdefs.obd").c_str()));
        char pattern[] = "/tmp/velsant-generation-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        work_ = pattern;
        fs::create_directories(work_ / "backups");
        fs::create_directories(work_ / "classes");
        homeDirectory = home;
        driverLibraryPath = std::string(home) + "/velsant.dlb";
        workingDirectory = work_.string();
        options_.reset(new ObjectInstance("System"));
        options_->setProperty("BackupDir", YxCString((work_ / "backups").string().c_str()));
        systemOptions = options_.get();
        previousUi_ = setGeneratorUi(&ui_);
    }
    void TearDown() override {
        if (work_.empty()) {
            return;
        }
        setGeneratorUi(previousUi_);
        currentProject = nullptr;
        systemOptions = nullptr;
        clearObjectDefinitions();
        setStringCompareMode(previousMode_);
        // The run makes the working directory current.
        fs::current_path(previousDirectory_);
        if (!std::getenv("KEEP_WORK")) fs::remove_all(work_);
    }

    // Writes the project to an object file and reads it back, as the designer opens a project.
    ObjectInstance* openProject(ObjectInstance* made) {
        std::unique_ptr<ObjectInstance> owned(made);
        const std::string path = (work_ / "project.apd").string();
        EXPECT_EQ(1, saveObjectFile(path.c_str(), *made));
        project_.reset(loadObjectFile(path.c_str(), 1));
        currentProject = project_.get();
        return project_.get();
    }

    int generate() { return generateForObject(nullptr, project_.get()); }

    // javac over every generated source; answers its exit status and keeps its output.
    int compile() {
        const std::string command = "cd '" + work_.string() + "' && javac -nowarn -d classes *.java > javac.log 2>&1";
        const int status = std::system(command.c_str());
        compilerOutput_ = readFile(work_ / "javac.log");
        return status;
    }

    // The lines that the harness prints for the program's first window.
    std::vector<std::string> componentTree(const std::string& program, bool applet) {
        const std::string harness = VELSANT_JAVA_HARNESS_DIR "/ComponentTree.java";
        const std::string display = display_.name();
        EXPECT_FALSE(display.empty()) << "no X display for the Java harness";
        const std::string command =
            "cd '" + work_.string() + "' && javac -d classes '" + harness + "' && DISPLAY=" +
            display + " timeout 60 java -Djava.awt.headless=false -cp classes ComponentTree " +
            program + (applet ? " applet" : "") + " > tree.txt 2> tree.log";
        EXPECT_EQ(0, std::system(command.c_str())) << readFile(work_ / "tree.log");
        std::vector<std::string> lines;
        std::istringstream tree(readFile(work_ / "tree.txt"));
        for (std::string line; std::getline(tree, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // The first message shown, as "id: text", for a failure's report.
    std::string firstMessage() const {
        const MessageRequest& first = messages_.messages().front();
        return std::to_string(first.stringId) + ": " + first.text;
    }

    fs::path work_;
    ScriptedGeneratorUi ui_;
    MessageBoxRecorder messages_;
    std::string compilerOutput_;

private:
    GeneratorUi* previousUi_ = nullptr;
    std::unique_ptr<ObjectInstance> options_;
    std::unique_ptr<ObjectInstance> project_;
    Display display_;
    fs::path previousDirectory_;
    int previousMode_ = 1;
};

std::string withoutMnemonics(const std::string& caption) {
    std::string plain;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        plain += caption[i];
    }
    return plain;
}

// The AWT class that stands for each control kind, and whether its label is the control's text.
struct AwtKind {
    const char* type;
    const char* awtClass;
    bool labelled;
};
const AwtKind kAwtKinds[] = {
    {"Edit", "java.awt.TextField", true},       {"Static", "java.awt.Label", true},
    {"Button", "java.awt.Button", true},        {"RadioButton", "java.awt.Checkbox", true},
    {"CheckBox", "java.awt.Checkbox", true},    {"ListBox", "java.awt.List", false},
    {"ComboBox", "java.awt.Choice", false},     {"GroupBox", "VelsantShape", true},
    {"VScrollBar", "java.awt.Scrollbar", false}, {"HScrollBar", "java.awt.Scrollbar", false},
    {"StaticFrame", "VelsantShape", true},      {"StaticRect", "VelsantShape", true},
    {"StaticIcon", "VelsantShape", true},       {"qCheckBox3d", "java.awt.Checkbox", true},
    {"qRadioButton3d", "java.awt.Checkbox", true}, {"qGroupBox3d", "VelsantShape", true},
    {"qPanel3d", "VelsantShape", true},         {"qStaticText3d", "java.awt.Label", true},
    {"qBitmapButton", "java.awt.Button", true},
};

const AwtKind* awtKind(const std::string& type) {
    for (const AwtKind& kind : kAwtKinds) {
        if (type == kind.type) {
            return &kind;
        }
    }
    return nullptr;
}

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream input(line);
    while (std::getline(input, field, '|')) {
        fields.push_back(field);
    }
    if (!line.empty() && line.back() == '|') {
        fields.push_back("");
    }
    return fields;
}

// Every control of the window appears with its kind, bounds (value 0, pixels) and label.
void expectControls(ObjectInstance* window, const std::vector<std::string>& tree) {
    std::map<std::string, std::vector<std::string>> byName;
    for (const std::string& line : tree) {
        std::vector<std::string> fields = split(line);
        if (fields.size() >= 6 && fields[0] == "component") {
            byName[fields[2]] = fields;
        }
    }
    ObjectContainer* controls = window->findContainer("Controls", 0);
    ASSERT_NE(nullptr, controls);
    for (ObjectInstance* control : *controls) {
        const std::string name = text(control->getProperty("Name"));
        const std::string type = text(control->getProperty("isA"));
        auto found = byName.find(name);
        ASSERT_NE(byName.end(), found) << name;
        const std::vector<std::string>& fields = found->second;
        const AwtKind* kind = awtKind(type);
        ASSERT_NE(nullptr, kind) << type;
        EXPECT_EQ(kind->awtClass, fields[1]) << name;
        const std::string bounds = text(control->getProperty("X")) + "," +
                                   text(control->getProperty("Y")) + "," +
                                   text(control->getProperty("W")) + "," +
                                   text(control->getProperty("H"));
        EXPECT_EQ(bounds, fields[3]) << name;
        if (kind->labelled) {
            EXPECT_EQ(withoutMnemonics(text(control->getProperty("Text"))), fields[4]) << name;
        }
        if (std::string(kind->awtClass) == "VelsantShape") {
            EXPECT_EQ(type, fields[5]) << name;
        }
    }
}

TEST_F(GenerationTest, StarterProjectCompilesRunsAndKeepsUserCode) {
    ObjectInstance* project = openProject(makeStarterProject());
    ASSERT_NE(nullptr, project);
    ASSERT_EQ(1, generate());
    EXPECT_TRUE(messages_.messages().empty()) << firstMessage();
    const fs::path source = work_ / "Starter.java";
    ASSERT_TRUE(fs::exists(source));
    ASSERT_EQ(0, compile()) << compilerOutput_;

    // The component tree of the running program matches the project.
    const std::vector<std::string> tree = componentTree("Starter", false);
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ("window|MainWin|Velsant Starter", tree[0]);
    ObjectInstance* window = project->findByPath("Windows[\"MainWin\"]", 0);
    ASSERT_NE(nullptr, window);
    expectControls(window, tree);
    ObjectInstance* menu = window->findContainer("Menus", 0)->at(0);
    std::string popup;
    for (ObjectInstance* item : *menu->findContainer("MenuItems", 0)) {
        const std::string kind = text(item->getProperty("MenuItemType"));
        const std::string label = withoutMnemonics(text(item->getProperty("Text")));
        if (kind == "0") {
            popup = label;
            EXPECT_NE(tree.end(), std::find(tree.begin(), tree.end(), "menu|" + popup)) << popup;
        } else if (kind == "1") {
            const std::string key = text(item->getProperty("AccelType")) == "Control"
                                        ? std::to_string(static_cast<int>(
                                              text(item->getProperty("AccelKey"))[0]))
                                        : "0";
            const std::string line = "item|" + popup + "|" + label + "|" + key;
            EXPECT_NE(tree.end(), std::find(tree.begin(), tree.end(), line)) << line;
        }
    }
    // The window's Constructor event ran the user code that the project holds.
    bool welcomed = false;
    for (const std::string& line : tree) {
        welcomed = welcomed || line.find("|Welcome|") != std::string::npos;
    }
    EXPECT_TRUE(welcomed);

    // Code typed between the protect markers survives the next generation. (The line ends are
    // the generator's; the user's line is found whatever they are.)
    std::string code = readFile(source);
    const std::string marker = "// qpb_begin MainWin_HelloButton_clicked";
    const size_t at = code.find(marker);
    ASSERT_NE(std::string::npos, at);
    const size_t lineEnd = code.find('\n', at);
    ASSERT_NE(std::string::npos, lineEnd);
    const std::string userLine = "System.out.println(\"kept by the protect block\");";
    code.insert(lineEnd + 1, "        " + userLine + "\n");
    std::ofstream(source, std::ios::binary | std::ios::trunc) << code;
    ASSERT_EQ(1, generate());
    EXPECT_TRUE(messages_.messages().empty()) << firstMessage();
    const std::string regenerated = readFile(source);
    const size_t begin = regenerated.find(marker);
    const size_t kept = regenerated.find(userLine);
    ASSERT_NE(std::string::npos, kept);
    EXPECT_LT(begin, kept);
    EXPECT_GT(regenerated.find("qpb_end", begin), kept) << "the kept line is inside its block";
    EXPECT_EQ(std::string::npos, regenerated.find(userLine, kept + 1));
    EXPECT_TRUE(fs::exists(work_ / "backups" / "Starter.java"));
    EXPECT_EQ(0, compile()) << compilerOutput_;
    EXPECT_TRUE(messages_.ids().empty());
}

TEST_F(GenerationTest, AppletProjectGivesAnAppletAndItsPage) {
    openProject(makeStarterApplet());
    ASSERT_EQ(1, generate());
    EXPECT_TRUE(messages_.messages().empty()) << firstMessage();
    const std::string page = readFile(work_ / "StarterApplet.html");
    EXPECT_NE(std::string::npos, page.find("<applet code=\"StarterApplet.class\" width=\"300\" height=\"200\">"))
        << page;
    const std::string source = readFile(work_ / "StarterApplet.java");
    EXPECT_NE(std::string::npos, source.find("public class StarterApplet extends Applet"));
    EXPECT_NE(std::string::npos, source.find("public void init()"));
    ASSERT_EQ(0, compile()) << compilerOutput_;
    const std::vector<std::string> tree = componentTree("StarterApplet", true);
    expectControls(currentProject->findByPath("Windows[\"AppletWin\"]", 0), tree);
}

// Texts with double quotes and backslashes (digits around them too, where the driver language
// would add numbers) reach the running program exactly as the project holds them.
TEST_F(GenerationTest, QuotesAndBackslashesInTextsStayExact) {
    std::unique_ptr<ObjectInstance> made(makeStarterProject());
    ObjectInstance* madeWindow = made->findByPath("Windows[\"MainWin\"]", 0);
    ASSERT_NE(nullptr, madeWindow);
    const std::string caption = "Velsant \"Starter\" in C:\\work\\";
    madeWindow->setProperty("Caption", YxCString(caption.c_str()));
    const struct {
        const char* path;
        const char* text;
    } texts[] = {
        {"Controls[\"HelloButton\"]", "Say \"hi\" to C:\\temp"},
        {"Controls[\"NameField\"]", "\"C:\\temp\\new\""},
        {"Controls[\"NameLabel\"]", "12\"34\\56 &x"},
        {"Controls[\"OptionsGroup\"]", "\\\"\\"},
        {"Menus[\"MainMenu\"].MenuItems[\"FileOpen\"]", "&Open \"C:\\temp\"..."},
        {"Menus[\"MainMenu\"].MenuItems[\"HelpMenu\"]", "&Help \\ \"me\""},
    };
    for (const auto& each : texts) {
        ObjectInstance* object = madeWindow->findByPath(each.path, 0);
        ASSERT_NE(nullptr, object) << each.path;
        object->setProperty("Text", YxCString(each.text));
    }
    madeWindow->findByPath("Controls[\"ColourList\"]", 0)
        ->setProperty("InitialData", YxCString("Dark \"red\\"), 1);
    ObjectInstance* project = openProject(made.release());
    ASSERT_EQ(1, generate());
    EXPECT_TRUE(messages_.messages().empty()) << firstMessage();
    ASSERT_EQ(0, compile()) << compilerOutput_;
    const std::vector<std::string> tree = componentTree("Starter", false);
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ("window|MainWin|" + caption, tree[0]);
    ObjectInstance* window = project->findByPath("Windows[\"MainWin\"]", 0);
    expectControls(window, tree);
    for (const char* line : {"menu|Help \\ \"me\"", "item|File|Open \"C:\\temp\"...|79"}) {
        EXPECT_NE(tree.end(), std::find(tree.begin(), tree.end(), line)) << line;
    }
    // The tool button of the Open item carries the item's text; so does a list's line its own.
    const std::string source = readFile(work_ / "Starter.java");
    EXPECT_NE(std::string::npos, source.find("new Button(\"Open \\\"C:\\\\temp\\\"...\")"));
    EXPECT_NE(std::string::npos, source.find("ColourList.add(\"Dark \\\"red\\\\\");"));
}

// A response that opens a window of another object file generates that window's class, read
// from the file at generation time, inside the handler that opens it.
TEST_F(GenerationTest, ExternalObjectResponseGeneratesTheWindowOfTheFile) {
    {
        std::unique_ptr<ObjectInstance> tools(new ObjectInstance("Window"));
        tools->setProperty("Name", YxCString("ToolsWin"));
        tools->setProperty("Caption", YxCString("Tools"));
        ObjectInstance* close = new ObjectInstance("Button");
        close->setProperty("Name", YxCString("CloseTools"));
        close->setProperty("Text", YxCString("Close"));
        close->setProperty("clicked", YxCString("ExternalObject"));
        close->setProperty("clicked", YxCString("\"ToolsWin\""), 1);
        close->setProperty("clicked", YxCString("tools.wnd"), 2);
        tools->container("Controls")->add(close);
        ASSERT_EQ(1, saveObjectFile((work_ / "tools.wnd").string().c_str(), *tools));
    }
    ObjectInstance* project = openProject(makeStarterProject());
    ObjectInstance* button = project->findByPath("Windows[\"MainWin\"].Controls[\"PictureButton\"]", 0);
    ASSERT_NE(nullptr, button);
    button->setProperty("clicked", YxCString("ExternalObject"));
    button->setProperty("clicked", YxCString("\"ToolsWin\""), 1);
    button->setProperty("clicked", YxCString("tools.wnd"), 2);
    ASSERT_EQ(1, generate());
    EXPECT_TRUE(messages_.messages().empty()) << firstMessage();
    const std::string source = readFile(work_ / "Starter.java");
    const size_t handler = source.find("void PictureButton_clicked()");
    const size_t local = source.find("class ToolsWin extends Frame", handler);
    ASSERT_NE(std::string::npos, handler);
    ASSERT_NE(std::string::npos, local);
    EXPECT_NE(std::string::npos, source.find("VelsantSupport.show(new ToolsWin(), \"0\");", local));
    // The window read from the file opens no further file of its own.
    EXPECT_EQ(1u, [&] {
        unsigned count = 0;
        for (size_t at = source.find("class ToolsWin"); at != std::string::npos;
             at = source.find("class ToolsWin", at + 1)) {
            ++count;
        }
        return count;
    }());
    // The handlers that follow are still those of the main window.
    EXPECT_NE(std::string::npos, source.find("// qpb_begin MainWin_FileOpen_selection", local));
    EXPECT_EQ(0, compile()) << compilerOutput_;
}

// The generation options decide what is written: everything, the chosen modules, or nothing.
TEST_F(GenerationTest, GenerationOptionsChooseModesAndModules) {
    ObjectInstance* project = openProject(makeStarterProject());
    ObjectInstance* dialog = project->findByPath("Dialogs[\"AboutDlg\"]", 0);
    ASSERT_NE(nullptr, dialog);
    dialog->setProperty("ModuleName", YxCString("Dialogs"));
    struct Case {
        bool accept;
        std::vector<std::string> options;
        bool application;  // Starter.java written
        bool module;       // Dialogs.java written
    };
    const Case cases[] = {
        {false, {}, false, false},                        // Cancel
        {true, {"2YYYYYY"}, false, false},                // None
        {true, {"1NNNNNN", "dialogs"}, false, true},      // Incremental, the dialogs' module
        {true, {"1YNNNNN"}, true, false},                 // Incremental, App Header only
        {true, {"0NNNNNN"}, true, true},                  // Complete
    };
    for (const Case& each : cases) {
        fs::remove(work_ / "Starter.java");
        fs::remove(work_ / "Dialogs.java");
        ui_.acceptOptions = each.accept;
        ui_.options = each.options;
        EXPECT_EQ(1, generate());
        const std::string options = each.options.empty() ? "Cancel" : each.options[0];
        EXPECT_EQ(each.application, fs::exists(work_ / "Starter.java")) << options;
        EXPECT_EQ(each.module, fs::exists(work_ / "Dialogs.java")) << options;
    }
    EXPECT_EQ(std::string::npos, readFile(work_ / "Starter.java").find("class AboutDlg"));
    EXPECT_NE(std::string::npos,
              readFile(work_ / "Dialogs.java").find("class AboutDlg extends Dialog"));
    EXPECT_EQ(0, compile()) << compilerOutput_;
    EXPECT_TRUE(messages_.messages().empty()) << firstMessage();
}

}  // namespace
