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
#include "generator/run/generation_run.h"
#include "generator/run/generator_ui.h"
#include "shell/state/program_state.h"
#include "objects/object_definition.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "tests/data/hostile_project.h"
#include "tests/data/scripted_generator_ui.h"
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
        if (!std::getenv("KEEP_WORK"))
            fs::remove_all(work_);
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
        const std::string command =
            "cd '" + work_.string() + "' && javac -nowarn -d classes *.java > javac.log 2>&1";
        const int status = std::system(command.c_str());
        compilerOutput_ = readFile(work_ / "javac.log");
        return status;
    }

    // javac exactly as the README tells a user to run it, in the working directory, on a system
    // whose encoding is UTF-8.
    int compileAsTheReadmeSays() {
        const std::string command =
            "cd '" + work_.string() + "' && LC_ALL=C.UTF-8 javac *.java > javac.log 2>&1";
        const int status = std::system(command.c_str());
        compilerOutput_ = readFile(work_ / "javac.log");
        return status;
    }

    // The lines that the harness prints for the program's first window (its classes in the
    // directory classes, or beside the sources), and after the actions (see ComponentTree.java).
    std::vector<std::string> componentTree(const std::string& program, bool applet,
                                           const std::string& actions = "",
                                           const std::string& classes = "classes") {
        const std::string harness = VELSANT_JAVA_HARNESS_DIR "/ComponentTree.java";
        const std::string display = display_.name();
        EXPECT_FALSE(display.empty()) << "no X display for the Java harness";
        const std::string command =
            "cd '" + work_.string() + "' && mkdir -p harness && javac -d harness '" + harness +
            "' && DISPLAY=" + display +
            " timeout 60 java -Djava.awt.headless=false -Dfile.encoding=UTF-8"
            " -Dsun.stdout.encoding=UTF-8 -cp " +
            classes + ":harness ComponentTree " + program + (applet ? " applet" : "") + " " +
            actions + " > tree.txt 2> tree.log";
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
    Display display_;

private:
    GeneratorUi* previousUi_ = nullptr;
    std::unique_ptr<ObjectInstance> options_;
    std::unique_ptr<ObjectInstance> project_;
    fs::path previousDirectory_;
    int previousMode_ = 1;
};

// A stored text as the designer and the test-run program show it: "\\" a backslash, "\n", "\r"
// and "\t" a line feed, carriage return and tab, a backslash before any other character that
// character; a backslash at the end stays.
std::string unescaped(const std::string& stored) {
    std::string shown;
    for (size_t i = 0; i < stored.size(); ++i) {
        char c = stored[i];
        if (c == '\\' && i + 1 < stored.size()) {
            c = stored[++i];
            c = c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
        }
        shown += c;
    }
    return shown;
}

// The text as the harness prints it: the Windows Western bytes beyond ASCII in UTF-8, a line
// break as \n.
std::string printed(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == 0x80) {
            out += "\xe2\x82\xac";  // the euro sign
        } else if (c >= 0x80) {
            out += char(0xc0 | (c >> 6));
            out += char(0x80 | (c & 0x3f));
        } else {
            out += char(c);
        }
    }
    return out;
}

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
    bool mnemonics = true;  // the label shows the text without its "&" marks
};
const AwtKind kAwtKinds[] = {
    {"Edit", "java.awt.TextField", true, false},
    {"Static", "java.awt.Label", true},
    {"Button", "java.awt.Button", true},
    {"RadioButton", "java.awt.Checkbox", true},
    {"CheckBox", "java.awt.Checkbox", true},
    {"ListBox", "java.awt.List", false},
    {"ComboBox", "java.awt.Choice", false},
    {"GroupBox", "VelsantShape", true},
    {"VScrollBar", "java.awt.Scrollbar", false},
    {"HScrollBar", "java.awt.Scrollbar", false},
    {"StaticFrame", "VelsantShape", true},
    {"StaticRect", "VelsantShape", true},
    {"StaticIcon", "VelsantShape", true},
    {"qCheckBox3d", "java.awt.Checkbox", true},
    {"qRadioButton3d", "java.awt.Checkbox", true},
    {"qGroupBox3d", "VelsantShape", true},
    {"qPanel3d", "VelsantShape", true},
    {"qStaticText3d", "java.awt.Label", true},
    {"qBitmapButton", "VelsantButton", true},
    {"UserControl", "VelsantShape", true},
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

// The component lines of the tree, with their fields.
std::vector<std::vector<std::string>> components(const std::vector<std::string>& tree) {
    std::vector<std::vector<std::string>> found;
    for (const std::string& line : tree) {
        std::vector<std::string> fields = split(line);
        if (fields.size() >= 6 && fields[0] == "component") {
            fields.resize(8);
            found.push_back(fields);
        }
    }
    return found;
}

// The first component line of the name and class (any class when empty); empty when none.
std::vector<std::string> component(const std::vector<std::string>& tree, const std::string& name,
                                   const std::string& awtClass = "") {
    for (const std::vector<std::string>& fields : components(tree)) {
        if (fields[2] == name && (awtClass.empty() || fields[1] == awtClass)) {
            return fields;
        }
    }
    return {};
}

// Every control of the window appears with its kind, bounds (value 0, pixels) and label. (A
// multi-line edit field is a text area; an object of another container may share its Name.)
void expectControls(ObjectInstance* window, const std::vector<std::string>& tree) {
    ObjectContainer* controls = window->findContainer("Controls", 0);
    ASSERT_NE(nullptr, controls);
    for (ObjectInstance* control : *controls) {
        const std::string name = text(control->getProperty("Name"));
        const std::string type = text(control->getProperty("isA"));
        const AwtKind* kind = awtKind(type);
        ASSERT_NE(nullptr, kind) << type;
        std::string awtClass = kind->awtClass;
        if (type == "Edit" && text(control->getProperty("MultiLine")) == "Y" &&
            text(control->getProperty("FormatType")) != "qEditLine") {
            awtClass = "java.awt.TextArea";
        }
        const std::vector<std::string> fields = component(tree, name, awtClass);
        ASSERT_FALSE(fields.empty()) << name << " as " << awtClass;
        const std::string bounds =
            text(control->getProperty("X")) + "," + text(control->getProperty("Y")) + "," +
            text(control->getProperty("W")) + "," + text(control->getProperty("H"));
        EXPECT_EQ(bounds, fields[3]) << name;
        if (kind->labelled) {
            const std::string shown = unescaped(text(control->getProperty("Text")));
            EXPECT_EQ(printed(kind->mnemonics ? withoutMnemonics(shown) : shown), fields[4])
                << name;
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
            const std::string key =
                text(item->getProperty("AccelType")) == "Control"
                    ? std::to_string(static_cast<int>(text(item->getProperty("AccelKey"))[0]))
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
    EXPECT_NE(std::string::npos,
              page.find("<applet code=\"StarterApplet.class\" width=\"300\" height=\"200\">"))
        << page;
    const std::string source = readFile(work_ / "StarterApplet.java");
    EXPECT_NE(std::string::npos, source.find("public class StarterApplet extends Applet"));
    EXPECT_NE(std::string::npos, source.find("public void init()"));
    ASSERT_EQ(0, compile()) << compilerOutput_;
    const std::vector<std::string> tree = componentTree("StarterApplet", true);
    expectControls(currentProject->findByPath("Windows[\"AppletWin\"]", 0), tree);
}

// Texts with double quotes, backslashes and escapes (digits around them too, where the driver
// language would add numbers) reach the running program as the designer shows them.
TEST_F(GenerationTest, QuotesBackslashesAndEscapesShowAsTheDesignerShowsThem) {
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
        {"Controls[\"NameField\"]", "\"C:\\\\temp\\\\new\""},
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
    EXPECT_EQ("window|MainWin|Velsant \"Starter\" in C:work\\", tree[0]);
    ObjectInstance* window = project->findByPath("Windows[\"MainWin\"]", 0);
    expectControls(window, tree);
    for (const char* line : {"menu|Help  \"me\"", "item|File|Open \"C:\temp\"...|79"}) {
        EXPECT_NE(tree.end(), std::find(tree.begin(), tree.end(), line)) << line;
    }
    // The tool button of the Open item carries the item's text; so does a list's line its own.
    const std::string source = readFile(work_ / "Starter.java");
    EXPECT_NE(std::string::npos,
              source.find("new VelsantButton(VelsantSupport.label(\"&Open \\\"C:\\temp\\\"...\")"));
    EXPECT_NE(std::string::npos, source.find("\"Dark \\\"red\\\\\","));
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
    ObjectInstance* button =
        project->findByPath("Windows[\"MainWin\"].Controls[\"PictureButton\"]", 0);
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
    EXPECT_NE(std::string::npos,
              source.find("VelsantSupport.show(new ToolsWin(), \"0\", this);", local));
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
        {false, {}, false, false},                    // Cancel
        {true, {"2YYYYYY"}, false, false},            // None
        {true, {"1NNNNNN", "dialogs"}, false, true},  // Incremental, the dialogs' module
        {true, {"1YNNNNN"}, true, false},             // Incremental, App Header only
        {true, {"0NNNNNN"}, true, true},              // Complete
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

// The drivers make file names of the project's Name and ModuleName: a project file that holds
// hostile ones writes nothing outside the working directory and the run fails with message 203.
TEST_F(GenerationTest, HostileNamesWriteNothingOutsideTheWorkingDirectory) {
    // Deep enough that a target escaping by two levels still lands inside work_, where it is seen.
    const fs::path inner = work_ / "project" / "inner";
    fs::create_directories(inner);
    workingDirectory = inner.string();
    struct Case {
        const char* property;  // of the application, or of the dialog AboutDlg
        bool dialog;
        std::string value;
    };
    const Case cases[] = {
        {"Name", false, "../escaped"},
        {"Name", false, (work_ / "absolute").string()},
        {"ModuleName", true, "../../escapedModule"},
        {"ModuleName", true, (work_ / "absoluteModule").string()},
    };
    for (const Case& each : cases) {
        ObjectInstance* project = openProject(makeStarterProject());
        ObjectInstance* target =
            each.dialog ? project->findByPath("Dialogs[\"AboutDlg\"]", 0) : project;
        ASSERT_NE(nullptr, target);
        target->setProperty(each.property, YxCString(each.value.c_str()));
        messages_.clear();
        EXPECT_EQ(0, generate()) << each.value;
        const std::vector<unsigned> ids = messages_.ids();
        EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), 203u)) << each.value;
        for (const auto& entry : fs::recursive_directory_iterator(work_)) {
            const std::string name = fs::relative(entry.path(), work_).generic_string();
            EXPECT_TRUE(entry.is_directory() || name.rfind("project/inner/", 0) == 0 ||
                        name.rfind("backups/", 0) == 0 || name == "project.apd")
                << each.value << " wrote " << name;
        }
    }
}

std::vector<int> numbers(const std::string& text) {
    std::vector<int> values;
    std::istringstream input(text);
    for (std::string part; std::getline(input, part, ',');) {
        values.push_back(std::atoi(part.c_str()));
    }
    return values;
}

// The screen bounds of the shown window of the class, from the lines after the actions.
std::vector<int> shownBounds(const std::vector<std::string>& tree, const std::string& awtClass) {
    for (const std::string& line : tree) {
        const std::vector<std::string> fields = split(line);
        if (fields.size() == 4 && fields[0] == "shown" && fields[1] == awtClass) {
            return numbers(fields[3]);
        }
    }
    return {};
}

bool hasLine(const std::vector<std::string>& tree, const std::string& line) {
    return std::find(tree.begin(), tree.end(), line) != tree.end();
}

size_t lineIndex(const std::vector<std::string>& tree, const std::string& line) {
    return size_t(std::find(tree.begin(), tree.end(), line) - tree.begin());
}

// Every object type and response kind, with hostile texts and names: the source is plain ASCII
// and compiles as the README says; the running program shows every object as designed, and a
// button, a menu command and a tool button carry out their responses; MDI children open, are
// listed in the Window menu and Tile places them side by side.
TEST_F(GenerationTest, HostileProjectCompilesAndRunsAsDesigned) {
    writeHostileFiles(work_.string());
    ObjectInstance* project = openProject(makeHostileProject());
    ASSERT_EQ(1, generate());
    // The response whose object file is missing names the file; nothing else is reported.
    ASSERT_EQ(1u, messages_.messages().size());
    EXPECT_EQ(232u, messages_.messages()[0].stringId) << firstMessage();
    const std::string source = readFile(work_ / "Hostile.java");
    EXPECT_EQ(source.end(),
              std::find_if(source.begin(), source.end(),
                           [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        << "the source is plain ASCII";
    ASSERT_EQ(0, compileAsTheReadmeSays()) << compilerOutput_;
    EXPECT_NE(std::string::npos, source.find("class Dialog_ extends Dialog"));
    EXPECT_NE(std::string::npos, source.find("class Hostile_ extends Dialog")) << "an MDI child";
    EXPECT_NE(std::string::npos, source.find("class Child1_dialog extends Dialog"));

    const std::string press = kHostilePressButton;
    const std::vector<std::string> tree = componentTree(
        "Hostile", false,
        "press:" + press + " menu:" + kHostileDialogItem + " press:Tools/" + kHostileChildTool +
            " menu:" + kHostileSecondChildItem + " menulabel:Tile press:Button press:Tools/tool-2",
        ".");
    ASSERT_FALSE(tree.empty());
    const std::string log = readFile(work_ / "tree.log");
    EXPECT_EQ(std::string::npos, log.find("Exception")) << log;
    for (const std::string& line : tree) {
        EXPECT_NE(0u, line.find("error|")) << line;
    }
    EXPECT_EQ(printed("window|MainWin|Hostile \"main\" caf\xe9 \\ \n"), tree[0]);
    const size_t after = lineIndex(tree, "after");
    ASSERT_LT(after, tree.size());
    const std::vector<std::string> before(tree.begin(), tree.begin() + after);
    const std::vector<std::string> later(tree.begin() + after, tree.end());
    ObjectInstance* window = project->findByPath("Windows[\"MainWin\"]", 0);
    expectControls(window, before);
    expectControls(window->findByPath("ToolBars[\"Tools\"]", 0), before);

    // The menu bar: texts resolved, Control accelerators as shortcuts (F5 too, Shift has none),
    // and the Window menu before Help.
    for (const std::string& line :
         {std::string("menu|File \"x\""), std::string("item|File \"x\"|Open child\\1|79"),
          std::string("item|File \"x\"|Dialog & more|116"),
          printed("item|File \"x\"|Second \xe9|0"), std::string("item|File \"x\"|Checked|0"),
          std::string("item|Window|Cascade|0"), std::string("item|Window|Tile|0")}) {
        EXPECT_TRUE(hasLine(before, line)) << line;
    }
    EXPECT_LT(lineIndex(before, "menu|Window"), lineIndex(before, "menu|Help"));

    // Panes, pictures, the table and the animation.
    const struct {
        const char* name;
        const char* awtClass;
        const char* bounds;
        const char* kind;
        const char* picture;
    } panes[] = {
        {"Framed pane", "VelsantPanel", "8,180,60,40", "Pane", ""},
        {"Picture", "VelsantPicture", "80,180,40,40", "Bitmap", "true"},
        {"Missing picture", "VelsantPicture", "130,180,40,40", "Bitmap", "false"},
        {"Table", "VelsantTable", "180,180,200,100", "Table", ""},
        {"Loop", "VelsantLoop", "390,180,40,40", "ImageLoop", nullptr},
        {"Open", "VelsantButton", "4,2,24,22", "", "true"},
        {"tool-2", "VelsantButton", "34,2,24,22", "", "true"},
        {"missing", "VelsantButton", "64,2,24,22", "", "false"},
        {"picture", "VelsantButton", "", "", "true"},
    };
    for (const auto& pane : panes) {
        const std::vector<std::string> fields = component(before, pane.name, pane.awtClass);
        ASSERT_FALSE(fields.empty()) << pane.name;
        if (*pane.bounds) {
            EXPECT_EQ(pane.bounds, fields[3]) << pane.name;
        }
        EXPECT_EQ(pane.kind, fields[5]) << pane.name;
        if (pane.picture) {
            EXPECT_EQ(pane.picture, fields[6]) << pane.name;
        }
    }
    EXPECT_EQ(printed("Second \xe9"), component(before, "missing", "VelsantButton")[4])
        << "a tool button without its picture shows its menu item's text";
    EXPECT_NE("0", component(later, "Loop", "VelsantLoop")[7]) << "the animation plays";
    // A list box whose style sorts shows its entries sorted without regard to case; the combo
    // box keeps their order.
    EXPECT_EQ("\"quoted\";Apple;pear", component(before, "List", "java.awt.List")[4]);
    EXPECT_EQ("pear;Apple;\"quoted\"", component(before, "statusText", "java.awt.Choice")[4]);
    EXPECT_EQ("false", component(before, "tool-2", "VelsantButton")[7]);
    EXPECT_EQ("true", component(later, "tool-2", "VelsantButton")[7])
        << "a check tool button stays down";
    EXPECT_EQ("false", component(later, "Open", "VelsantButton")[7]) << "a push button comes up";
    // The status line: its pane at its width, and the key and clock panes.
    EXPECT_EQ("Ready \"now\"", component(before, "statusBar", "VelsantPane")[4]);
    EXPECT_EQ(90, numbers(component(before, "statusBar", "VelsantPane")[3])[2]);
    for (const char* pane : {"CAP", "NUM", "Clock"}) {
        EXPECT_FALSE(component(before, pane, "VelsantPane").empty()) << pane;
    }
    EXPECT_NE("", component(before, "Clock", "VelsantPane")[4]) << "the clock shows the time";
    bool welcomed = false;
    bool pressed = false;
    for (const std::vector<std::string>& fields : components(before)) {
        welcomed = welcomed || fields[4] == printed("Welcome \xe9");
    }
    for (const std::vector<std::string>& fields : components(later)) {
        pressed = pressed || fields[4] == kHostilePressedText;
    }
    EXPECT_TRUE(welcomed) << "the Constructor response ran";
    EXPECT_TRUE(pressed) << "the button's UserCode ran";

    // The menu command opened the dialog at its X and Y in the main window's client area.
    const std::vector<int> main = shownBounds(later, "MainWin");
    const std::vector<int> dialog = shownBounds(later, "Dialog_");
    const std::vector<std::string> client = component(later, "client", "java.awt.Panel");
    ASSERT_EQ(4u, main.size());
    ASSERT_EQ(4u, dialog.size()) << "the menu command opened the dialog";
    ASSERT_FALSE(client.empty());
    EXPECT_EQ(main[0] + numbers(client[3])[0] + 30, dialog[0]);
    EXPECT_EQ(main[1] + numbers(client[3])[1] + 20, dialog[1]);
    // The tool button and the menu command opened the two children; Tile put them side by side
    // in the client area, and the Window menu lists them.
    const std::vector<int> first = shownBounds(later, "Child1");
    const std::vector<int> second = shownBounds(later, "Hostile_");
    ASSERT_EQ(4u, first.size()) << "the tool button opened the first child";
    ASSERT_EQ(4u, second.size()) << "the menu command opened the second child";
    EXPECT_EQ(first[1], second[1]);
    EXPECT_EQ(first[2], second[2]);
    EXPECT_EQ(first[0] + first[2], second[0]);
    EXPECT_EQ(main[0] + numbers(client[3])[0], first[0]);
    EXPECT_TRUE(hasLine(later, "item|Window|1 First child|0"));
    EXPECT_TRUE(hasLine(later, "item|Window|2 Second child|0"));
}

// A renamed control and a control whose type changed lose their handlers; the user's lines of
// those handlers are kept in the file's commented section, and the source still compiles.
TEST_F(GenerationTest, RegenerationAfterARenameAndATypeChangeKeepsTheUserLines) {
    ObjectInstance* project = openProject(makeStarterProject());
    ASSERT_EQ(1, generate());
    const fs::path source = work_ / "Starter.java";
    std::string code = readFile(source);
    const struct {
        const char* marker;
        const char* line;
    } blocks[] = {{"// qpb_begin MainWin_HelloButton_clicked", "int renamedHandlerLine = 1;"},
                  {"// qpb_begin MainWin_PictureButton_clicked", "int retypedHandlerLine = 2;"},
                  {"// qpb_begin MainWin_members", "int memberLine = 3;"}};
    for (const auto& block : blocks) {
        const size_t at = code.find(block.marker);
        ASSERT_NE(std::string::npos, at) << block.marker;
        code.insert(code.find('\n', at) + 1, std::string("        ") + block.line + "\r\n");
    }
    std::ofstream(source, std::ios::binary | std::ios::trunc) << code;
    ObjectInstance* window = project->findByPath("Windows[\"MainWin\"]", 0);
    window->findByPath("Controls[\"HelloButton\"]", 0)
        ->setProperty("Name", YxCString("GreetButton"));
    window->findByPath("Controls[\"PictureButton\"]", 0)->setProperty("isA", YxCString("Static"));
    ASSERT_EQ(1, generate());
    ASSERT_EQ(1u, messages_.messages().size());
    EXPECT_EQ(280u, messages_.messages()[0].stringId) << firstMessage();
    const std::string regenerated = readFile(source);
    const size_t section = regenerated.find("// qpb_orphans");
    ASSERT_NE(std::string::npos, section);
    for (const auto& block : blocks) {
        EXPECT_NE(std::string::npos, regenerated.find(block.line)) << block.line;
    }
    EXPECT_GT(regenerated.find("int renamedHandlerLine"), section);
    EXPECT_GT(regenerated.find("int retypedHandlerLine"), section);
    EXPECT_LT(regenerated.find("int memberLine"), section) << "a kept tag keeps its place";
    EXPECT_EQ(0, compile()) << compilerOutput_;
}

// A control's Name becomes the identifier of its field and of its handler method: letters, digits
// and underscores are kept, other characters go, an empty result is "unnamed", a leading digit
// gets "_" before it, and a Java keyword, the generated code's prefix or the application's name
// gets "_" after it.
TEST_F(GenerationTest, ControlNamesBecomeJavaIdentifiers) {
    const struct {
        const char* name;
        const char* field;
        const char* method;
    } cases[] = {
        {"my_name", "my_name", "my_name_clicked"},
        {"a-b c", "abc", "abcclicked"},
        {"", "unnamed", "_clicked"},
        {"__", "unnamed__", "___clicked"},
        {"--", "unnamed", "clicked"},
        {"9lives", "_9lives", "_9lives_clicked"},
        {"class", "class_", "class_clicked"},
        {"velsantOwn", "velsantOwn_", "velsantOwn_clicked_"},
        {"starter", "starter_", "starter_clicked"},
    };
    for (const auto& each : cases) {
        ObjectInstance* project = openProject(makeStarterProject());
        project->findByPath("Windows[\"MainWin\"].Controls[\"HelloButton\"]", 0)
            ->setProperty("Name", YxCString(each.name));
        fs::remove(work_ / "Starter.java");
        ASSERT_EQ(1, generate()) << each.name;
        const std::string source = readFile(work_ / "Starter.java");
        EXPECT_NE(std::string::npos, source.find(std::string("\n    Button ") + each.field + ";"))
            << "'" << each.name << "'";
        EXPECT_NE(std::string::npos, source.find(std::string("\n    void ") + each.method + "()"))
            << "'" << each.name << "'";
    }
    EXPECT_TRUE(messages_.messages().empty()) << firstMessage();
}

// The support classes behave as the live program does (SupportTest.java checks them in the
// directory of a generated program that holds the animation's pictures).
TEST_F(GenerationTest, SupportClassesBehaveAsTheLiveProgram) {
    writeHostileFiles(work_.string());
    openProject(makeStarterProject());
    ASSERT_EQ(1, generate());
    ASSERT_EQ(0, compileAsTheReadmeSays()) << compilerOutput_;
    const std::string check = VELSANT_JAVA_HARNESS_DIR "/SupportTest.java";
    const std::string command =
        "cd '" + work_.string() + "' && mkdir -p harness && javac -cp . -d harness '" + check +
        "' && DISPLAY=" + display_.name() +
        " timeout 60 java -Djava.awt.headless=false -cp .:harness SupportTest"
        " > support.txt 2> support.log";
    EXPECT_EQ(0, std::system(command.c_str()))
        << readFile(work_ / "support.txt") << readFile(work_ / "support.log");
    EXPECT_EQ("ok\n", readFile(work_ / "support.txt"));
}

}  // namespace
