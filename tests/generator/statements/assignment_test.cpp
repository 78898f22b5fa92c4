/*
 * Runs assignment statements of the driver language against the variable table, then checks what
 * the target holds and which messages were shown. Each table case starts from a cleared table and
 * declares its own variables, so its statements depend on the ones before them. Strings and string
 * arrays are compared by value, while object assignments are judged by their messages alone. A
 * refused assignment can still change its target: a string array is left empty.
 */
#include "tests/generator/language/expression_support.h"

#include "generator/run/generator_messages.h"

namespace {

using Assignment = DriverValuesTest;

// Blanks outside quotes limit what is taken from the right side: First + Second stores only f,
// while First+Second stores fs. Arithmetic ends up as text, so n*10+1 with n = 2 stores 21.
TEST_F(Assignment, StringsTable) {
    const struct Case {
        std::vector<std::string> statements;
        const char* name;
        const char* value;
    } cases[] = {
        {{"STRING First = \"f\"", "STRING Second = \"s\"", "STRING Text", "Text = First + Second"},
         "Text",
         "f"},
        {{"STRING First = \"f\"", "STRING Second = \"s\"", "STRING Text", "Text = First+Second"},
         "Text",
         "fs"},
        {{"STRING t", "t = \"with blanks inside\""}, "t", "with blanks inside"},
        {{"STRING n = 2", "n = n*10+1"}, "n", "21"},
        {{"STRING t = \"old\"", "t = nothing"}, "t", ""},
        {{"STRING t", "T = \"case\""}, "t", "case"},
        // A value read in place: from the target itself, and into a target with longer text.
        {{"STRING t = \"a text longer than a short string holds\"", "t = t"},
         "t",
         "a text longer than a short string holds"},
        {{"STRING t = \"a text longer than a short string holds\"", "STRING u = \"u\"", "t = u"},
         "t",
         "u"},
        {{"STRING s = \"a text longer than a short string holds\"", "STRING t", "t = s",
          "s = \"changed\""},
         "t",
         "a text longer than a short string holds"},
        {{"STRING t = \"long enough to live outside the record\"", "t = t+\"!\""},
         "t",
         "long enough to live outside the record!"},
    };
    for (const auto& c : cases) {
        clearVariableTable();
        runAll(c.statements);
        EXPECT_EQ(stringValue(c.name), c.value) << c.statements.back();
    }
    // One check covers the whole table: even t = nothing, which leaves t empty, must not show a
    // message.
    EXPECT_TRUE(ui.ids().empty());
}

TEST_F(Assignment, StringArrays) {
    runAll({"STRARRAY a", "STRARRAY b", "ADDITEM a \"x\"", "ADDITEM a \"y\"", "b = a"});
    EXPECT_EQ(arrayValues("b"), (std::vector<std::string>{"x", "y"}));
    run("ADDITEM b \"z\"");
    EXPECT_EQ(arrayValues("a"), (std::vector<std::string>{"x", "y"}));  // a copy, not shared
    // From itself: emptied first, so nothing is left to copy.
    run("a = a");
    EXPECT_TRUE(arrayValues("a").empty());
    EXPECT_TRUE(ui.ids().empty());
}

TEST_F(Assignment, MessagesTable) {
    const struct Case {
        const char* statement;
        // An empty list means that the assignment is accepted silently, as with an object assigned
        // to itself.
        std::vector<unsigned> messages;
    } cases[] = {
        {"undeclared = 1", {msgUndefinedVariable}},
        {"strings = s", {msgAssignmentSyntax}},
        {"strings = objects", {msgAssignmentSyntax}},
        {"strings = nothing", {msgAssignmentSyntax}},
        {"objects = o", {msgAssignmentSyntax}},
        {"o = s", {msgAssignmentSyntax}},
        {"o = nothing", {msgAssignmentSyntax}},
        {"o = Up(s)", {msgAssignmentSyntax}},
        {"o = nofunc(s)", {msgAssignmentSyntax}},
        {"o = LoadObject(\"\")", {msgAssignmentSyntax}},
        {"o = GetObject(o)", {msgGetObjectSyntax}},
        {"o = GetObject(s, \"x\")", {msgAssignmentSyntax}},
        {"o = other", {}},
        {"o = o", {}},
        {"o = CurrentObject()", {}},
    };
    for (const auto& c : cases) {
        clearVariableTable();
        // This setup must be silent too, because the messages are taken only after the tested
        // statement. One variable of each kind lets the cases mix types on both sides.
        runAll({"STRING s", "OBJECT o", "OBJECT other", "OBJARRAY objects", "STRARRAY strings",
                "ADDITEM strings \"kept?\""});
        run(c.statement);
        EXPECT_EQ(takeMessages(), c.messages) << c.statement;
    }
}

TEST_F(Assignment, FailedAssignmentToAStringArrayLeavesItEmpty) {
    runAll({"STRARRAY a", "ADDITEM a \"x\"", "STRING s", "a = s"});
    EXPECT_TRUE(arrayValues("a").empty());
    EXPECT_EQ(takeMessages(), std::vector<unsigned>{msgAssignmentSyntax});
}

}  // namespace
