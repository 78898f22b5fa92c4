/*
 * Checks how command lines are built from templates holding %?, %s, %l and %f, comparing the
 * finished text and the result code. The first test covers plain substitution through
 * fillCommandTemplate. The later ones go through makeCommandLine, projectCommandLine and
 * editorCommandLine, which add the rules for names, the debug flag and quoted paths. The checks
 * are tables of cases and direct calls with no window or file behind them; the one piece of shared
 * state is the string compare mode, which is put back after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/yxstring.h"
#include "shell/core/command_templates.h"
#include "shell/core/options_defaults.h"

namespace {

TEST(CommandTemplates, PlaceholdersAreReplacedAsTextAndOtherPercentSignsStay) {
    // The file name itself contains %s and %f, so a second pass over text already filled in would
    // change it and fail the vi row.
    const std::string answer = "app.mak", name = "Demo", line = "120", file = "a%sb%f.java";
    TemplateValues all{&answer, &name, &line, &file};
    struct Case {
        const char* commandTemplate;
        const char* expected;
    } cases[] = {
        {"nmake %?", "nmake app.mak"},
        {"javaw %s", "javaw Demo"},
        {"%s %s", "Demo Demo"},
        {"cc %d %x 100% %%s", "cc %d %x 100% %Demo"},
        {"vi +%l %f %f", "vi +120 a%sb%f.java a%sb%f.java"},  // a value is not searched again
        {"trailing %", "trailing %"},
        {"", ""},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fillCommandTemplate(c.commandTemplate, all), c.expected) << c.commandTemplate;
    }
    // A placeholder whose value is not given stays in the text as written: here %s alone is
    // filled.
    TemplateValues nameOnly;
    nameOnly.name = &name;
    EXPECT_EQ(fillCommandTemplate("x %? %s %l %f", nameOnly), "x %? Demo %l %f");
}

TEST(CommandTemplates, LinesAreNotCutShort) {
    const std::string name(1000, 'n');
    // The four characters of "run " and the 1000 of the name make 1004; a fixed-size buffer on the
    // way would give less.
    EXPECT_EQ(projectCommandLine("run %s", name).text.size(), 1004u);
}

// The debug flag appends " -g" to the filled text, but an empty template stays empty with the flag
// on. A refused name leaves the text empty too, so a caller has to look at the result before using
// the line.
TEST(CommandTemplates, MakeLines) {
    const std::string answer = "app.mak";
    struct Case {
        const char* makeTemplate;
        const char* name;
        const std::string* answer;
        bool debug;
        CommandLineResult result;
        const char* expected;
    } cases[] = {
        {"nmake %?", "Demo", &answer, true, CommandLineResult::Ready, "nmake app.mak -g"},
        {"nmake %?", "Demo", &answer, false, CommandLineResult::Ready, "nmake app.mak"},
        {"make", "Demo", nullptr, true, CommandLineResult::Ready, "make -g"},
        {"build.bat %s", "Demo", nullptr, false, CommandLineResult::Ready, "build.bat Demo"},
        {"", "Demo", nullptr, true, CommandLineResult::Empty, ""},
        {"build.bat %s", "x&del *.*", nullptr, true, CommandLineResult::NameRefused, ""},
        {"build.bat %s", "1abc", nullptr, true, CommandLineResult::NameRefused, ""},
        // A name the template does not use is never looked at.
        {"make all", "x&del *.*", nullptr, false, CommandLineResult::Ready, "make all"},
    };
    for (const Case& c : cases) {
        const CommandLine line = makeCommandLine(c.makeTemplate, c.name, c.answer, c.debug);
        EXPECT_EQ(line.result, c.result) << c.makeTemplate << " / " << c.name;
        EXPECT_EQ(line.text, c.expected) << c.makeTemplate << " / " << c.name;
    }
}

TEST(CommandTemplates, RunAndToolLines) {
    EXPECT_EQ(projectCommandLine("javaw %s", "Demo").text, "javaw Demo");
    EXPECT_EQ(projectCommandLine("appletviewer %s.html", "Demo").text, "appletviewer Demo.html");
    EXPECT_EQ(projectCommandLine("javaw %s", "x&del *.*").result, CommandLineResult::NameRefused);
    // A tool run without a project: the name is empty and nothing is refused.
    EXPECT_EQ(projectCommandLine("grep %s", "").text, "grep ");
    // The answer is not held to the rule for names: "notes.txt" has a dot, which isIdentifierName
    // refuses, and is still filled in.
    const std::string answer = "notes.txt";
    EXPECT_EQ(projectCommandLine("edit %? %s", "Demo", &answer).text, "edit notes.txt Demo");
    EXPECT_EQ(projectCommandLine("", "Demo").result, CommandLineResult::Empty);
    // The type is compared in the program-wide mode, which ignores case after start-up.
    const int previousMode = setStringCompareMode(0);
    EXPECT_TRUE(isAppletType("applet"));
    EXPECT_FALSE(isAppletType("Application"));
    // The mode is global to the program, so it is restored for the tests that follow. EXPECT
    // checks do not leave the function, so this line is reached even when one fails.
    setStringCompareMode(previousMode);
    EXPECT_TRUE(templateAsksForFile("nmake %?"));
    EXPECT_FALSE(templateAsksForFile("nmake %s"));
}

// A letter, an underscore or a dollar sign may start a name and a digit may only follow. The empty
// string is no identifier, although projectCommandLine accepts an empty name.
TEST(CommandTemplates, IdentifierNames) {
    for (const char* name : {"Demo", "_x", "$a1", "a_b9"}) {
        EXPECT_TRUE(isIdentifierName(name)) << name;
    }
    for (const char* name : {"", "9a", "a b", "a&b", "a\"b", "a.b", "a;b", "x&del *.*"}) {
        EXPECT_FALSE(isIdentifierName(name)) << name;
    }
}

TEST(CommandTemplates, EditorLinesQuoteThePath) {
    struct Case {
        const char* editorTemplate;
        const char* file;
        unsigned line;
        const char* expected;
    } cases[] = {
        {"vi +%l %f", "Main.java", 120, "vi +120 \"Main.java\""},
        {"cw.exe %f -g%l", "c:\\my src\\A.java", 7, "cw.exe \"c:\\my src\\A.java\" -g7"},
        {"b.pif -m\"goto_line %l\" %f", "A.java", 0, "b.pif -m\"goto_line 0\" \"A.java\""},
        {"ed %f %f", "x%f.java", 1, "ed \"x%f.java\" \"x%f.java\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editorCommandLine(c.editorTemplate, c.file, c.line), c.expected);
    }
}

TEST(CommandTemplates, DefaultMakeCommandWithAPercentAndABlankInTheHomePath) {
    const std::string home = "c:\\100% sure\\home";
    std::string makeTemplate;
    // The make command is taken from the real defaults, so the test also covers how the home path
    // is put into the template. The "% " in that path has to survive the later filling of %s.
    for (const auto& [key, value] : systemOptionDefaults(home, nullptr)) {
        if (key == "MakeCmd") {
            makeTemplate = value;
        }
    }
    EXPECT_EQ(makeCommandLine(makeTemplate, "Demo", nullptr, true).text,
              "\"c:\\100% sure\\home\\build.bat\" Demo -g");
}

}  // namespace
