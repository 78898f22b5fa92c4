/*
 * Runs declaration and array statements and then inspects the variable table they fill. A
 * declaration creates a variable, resets one of the same kind, or replaces one of another kind,
 * whose old record is retired but stays readable. ADDITEM, DELVAL and READTEXT then change arrays,
 * guarded by kind checks that report messages. Names and array strings are compared under the
 * current mode, which ignores case unless a test sets it to 1. The table outlives a single
 * statement, so tables of cases clear it between rows.
 */
#include "tests/generator/language/expression_support.h"

#include "generator/run/generator_messages.h"

#include "tests/generator/support/fixture_files.h"

namespace {

using Variables = DriverValuesTest;

TEST_F(Variables, DeclarationsTable) {
    struct Case {
        std::vector<std::string> statements;
        const char* name;
        const char* value;
    } cases[] = {
        {{"STRING s"}, "s", ""},
        {{"STRING s = \"a\"+\"b\""}, "s", "ab"},
        // The value is the fourth token: blanks end it.
        {{"STRING s = \"a\" + \"b\""}, "s", "a"},
        {{"STRING s = 1+2", "s = \"x\"", "STRING s = 1+2"}, "s", "3"},
        {{"STRING s = \"v\"", "STRING s"}, "s", ""},
        {{"STRING s = \"v\"", "s = \"w\"", "STRING s"}, "s", ""},
        // Only the first name takes a value; "=" elsewhere is a name.
        {{"STRING a b = \"x\""}, "b", ""},
        {{"STRING a, b = \"x\""}, "a", ""},
        // Names differ only in case: one variable.
        {{"STRING Name = \"one\"", "STRING NAME = \"two\""}, "name", "two"},
    };
    for (const auto& c : cases) {
        // The rows reuse the same names, and a variable left over from one row would turn the next
        // declaration into a redeclaration.
        clearVariableTable();
        runAll(c.statements);
        EXPECT_EQ(stringValue(c.name), c.value) << c.statements.back();
    }
    EXPECT_TRUE(ui.ids().empty());
}

TEST_F(Variables, SeveralNamesInOneDeclaration) {
    run("STRING First Second Third");
    run("OBJECT Win, Ctl");
    run("STRARRAY a b");
    // Three strings, two objects and two arrays. Declaring a and b again as strings below replaces
    // them, so the count stays at 7.
    EXPECT_EQ(variableTable().count(), 7u);
    for (const char* name : {"First", "Second", "Third"})
        EXPECT_EQ(variableTable().find(name)->kind, stringVariableKind) << name;
    EXPECT_EQ(variableTable().find("win")->kind, objectVariableKind);
    // A new object variable points at the one shared empty object, not at null, so the addresses
    // can be compared.
    EXPECT_EQ(objectOf("Ctl"), &emptyObject());
    EXPECT_EQ(variableTable().find("B")->kind, stringArrayKind);
    run("STRING a b");  // re-declared as another kind
    EXPECT_EQ(variableTable().count(), 7u);
    EXPECT_EQ(variableTable().find("a")->kind, stringVariableKind);
}

TEST_F(Variables, RedeclaringAsAnotherKindReplacesTheRecordSafely) {
    run("STRARRAY list");
    run("ADDITEM list \"x\"");
    // Held across the redeclaration on purpose: the checks below read this record after another
    // has taken its name.
    DriverVariable* old = variableTable().find("list");
    run("STRING list = \"now a string\"");
    DriverVariable* now = variableTable().find("list");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->kind, stringVariableKind);
    EXPECT_EQ(stringValue("list"), "now a string");
    // The replaced record stays readable until the end of the run (a statement may hold it).
    EXPECT_EQ(old->kind, stringArrayKind);
    // The cast is valid only because the old record still has the array kind.
    EXPECT_EQ(static_cast<StringArrayVariable*>(old)->strings(), std::vector<std::string>{"x"});
    run("OBJECT list");
    EXPECT_EQ(objectOf("list"), &emptyObject());
    run("OBJARRAY list");
    EXPECT_EQ(variableTable().find("list")->kind, objectArrayKind);
    // Three records have been replaced by now, but only the one reachable by name is counted.
    EXPECT_EQ(variableTable().count(), 1u);
    // A term of the new kind: an object array is no value.
    EXPECT_EQ(evaluateExpression("\"<\" list \">\""), "<");
}

// With duplicates off, "ABC" is skipped as equal to "abc", and so is the second v. "1 + 2" adds
// just "1", since the value is a single token. Once duplicates are allowed, the same strings are
// appended without a test.
TEST_F(Variables, AddItemToStringArrays) {
    runAll({"STRARRAY a", "STRING v = \"fromvar\"", "ADDITEM a \"abc\"", "ADDITEM a \"ABC\"",
            "ADDITEM a 1 + 2", "ADDITEM a v", "ADDITEM a v"});
    EXPECT_EQ(arrayValues("a"), (std::vector<std::string>{"abc", "1", "fromvar"}));
    runContext.settings.arrayDuplicates = true;
    runAll({"ADDITEM a \"ABC\"", "ADDITEM a v"});
    EXPECT_EQ(arrayValues("a"),
              (std::vector<std::string>{"abc", "1", "fromvar", "ABC", "fromvar"}));
    EXPECT_TRUE(ui.ids().empty());
}

// ADDITEM tests for an equal string under the mode in force at each statement, and a declaration
// that empties the array forgets the strings it held.
TEST_F(Variables, AddItemSkipsEqualStringsUnderTheCurrentMode) {
    runAll({"STRARRAY a", "ADDITEM a \"abc\""});
    setNameCompareMode(1);
    // In exact mode "ABC" is new beside "abc", and the two statements after it are repeats. Going
    // back to mode 0 does not remove either, but "Abc" then equals a stored string and is skipped.
    runAll({"ADDITEM a \"ABC\"", "ADDITEM a \"abc\"", "ADDITEM a \"ABC\""});
    EXPECT_EQ(arrayValues("a"), (std::vector<std::string>{"abc", "ABC"}));
    setNameCompareMode(0);
    runAll({"ADDITEM a \"Abc\"", "ADDITEM a \"x\""});
    EXPECT_EQ(arrayValues("a"), (std::vector<std::string>{"abc", "ABC", "x"}));
    runAll({"STRARRAY a", "ADDITEM a \"ABC\"", "ADDITEM a \"x\"", "ADDITEM a \"X\""});
    EXPECT_EQ(arrayValues("a"), (std::vector<std::string>{"ABC", "x"}));
    EXPECT_TRUE(ui.ids().empty());
}

// The container is checked before the value. An unknown name or a variable that is no suitable
// array gives the container message; for a good container, a literal offered to an object array
// gives the object message, and a variable of the wrong kind gives the mismatch.
TEST_F(Variables, ArrayStatementMessagesTable) {
    const struct Case {
        const char* statement;
        std::vector<unsigned> messages;
    } cases[] = {
        {"ADDITEM nothing \"x\"", {msgInvalidContainerVariable}},
        {"ADDITEM s \"x\"", {msgInvalidContainerVariable}},
        {"ADDITEM o \"x\"", {msgInvalidContainerVariable}},
        {"ADDITEM objects \"x\"", {msgInvalidObjectVariable}},
        {"ADDITEM objects s", {msgContainerTypeMismatch}},
        {"ADDITEM strings o", {msgContainerTypeMismatch}},
        {"ADDITEM strings strings", {msgContainerTypeMismatch}},
        {"DELVAL objects \"x\"", {msgInvalidContainerVariable}},
        {"DELVAL nothing \"x\"", {msgInvalidContainerVariable}},
        {"READTEXT objects \"x\"", {msgInvalidContainerVariable}},
        {"READTEXT s \"x\"", {msgInvalidContainerVariable}},
        {"ADDITEM objects o", {}},
        {"ADDITEM strings s", {}},
    };
    for (const auto& c : cases) {
        clearVariableTable();
        runAll({"STRING s", "OBJECT o", "OBJARRAY objects", "STRARRAY strings"});
        run(c.statement);
        // Each row compares the whole list, so taking the messages must also empty it for the next
        // row.
        EXPECT_EQ(takeMessages(), c.messages) << c.statement;
    }
}

TEST_F(Variables, ObjectArraysHoldEachObjectOnce) {
    runAll({"OBJECT o", "OBJARRAY list", "ADDITEM list o", "ADDITEM list o"});
    auto* list = static_cast<ObjectArrayVariable*>(variableTable().find("list"));
    EXPECT_EQ(list->objects.size(), 1u);
    runContext.settings.arrayDuplicates = true;
    run("ADDITEM list o");
    EXPECT_EQ(list->objects.size(), 2u);
    EXPECT_EQ(evaluateExpression("Count(list)"), "2");
    // Redeclaring with the same kind empties the existing record, so the pointer taken above still
    // shows the current array.
    run("OBJARRAY list");
    EXPECT_EQ(list->objects.size(), 0u);
}

TEST_F(Variables, DelValRemovesTheFirstEqualValue) {
    runAll({"STRARRAY a", "ADDITEM a \"x\"", "ADDITEM a \"y\""});
    runContext.settings.arrayDuplicates = true;
    // With duplicates allowed, the array holds x, y and X. Both x and X equal the value when case
    // is ignored, but only the first is removed. A value that is not there, as in the next
    // statement, changes nothing.
    runAll({"ADDITEM a \"X\"", "DELVAL a \"x\""});
    EXPECT_EQ(arrayValues("a"), (std::vector<std::string>{"y", "X"}));
    run("DELVAL a \"none\"");
    EXPECT_EQ(arrayValues("a"), (std::vector<std::string>{"y", "X"}));
    run("STRARRAY a");
    EXPECT_TRUE(arrayValues("a").empty());
}

class ReadText : public DriverValuesTest {
protected:
    // The file name reaches READTEXT through a string variable, declared again on each call.
    void write(const std::string& bytes) {
        writeFile(path, bytes);
        run("STRING path = \"" + path + "\"");
    }
    TemporaryDirectory files;
    // Its initial value comes from the directory member, which must therefore be declared first.
    std::string path = files.file("lines.txt");
};

// A newline ends a line rather than separating two, so "one\ntwo\n" gives two lines, and a last
// line without one still counts. A carriage return before the newline is dropped. Both empty lines
// of "\n\nx" are kept, so the duplicate test of ADDITEM does not apply here.
TEST_F(ReadText, LinesTable) {
    const std::string longLine(1000, 'L');
    const struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"one\ntwo\n", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"crlf\r\nend\r\n", {"crlf", "end"}},
        {"\n\nx", {"", "", "x"}},
        {"", {}},
        {longLine + "\nshort", {longLine, "short"}},
    };
    // Declared once for all rows: each READTEXT has to replace the earlier lines, not add to them.
    run("STRARRAY lines");
    for (const auto& c : cases) {
        write(c.bytes);
        run("READTEXT lines path");
        EXPECT_EQ(arrayValues("lines"), c.lines) << c.bytes.substr(0, 20);
    }
    EXPECT_TRUE(ui.ids().empty());
}

// The old strings are dropped although the file cannot be read, and no message is raised.
TEST_F(ReadText, MissingFileLeavesTheArrayEmpty) {
    runAll({"STRARRAY lines", "ADDITEM lines \"old\"", "READTEXT lines \"/nonexistent/dir/file\""});
    EXPECT_TRUE(arrayValues("lines").empty());
    EXPECT_TRUE(ui.ids().empty());
}

// The 65th push doubles the room from 64 to 128, and the pops check that the positions from before
// the growth survived in order.
TEST(InputPositions, GrowsBy64) {
    InputPositionStack stack;
    EXPECT_EQ(stack.capacity(), 64u);
    for (uint32_t i = 0; i < 65; ++i)
        stack.push(i * 10);
    EXPECT_EQ(stack.capacity(), 128u);
    EXPECT_EQ(stack.count(), 65u);
    // The test runs before the decrement takes effect, so the unsigned counter visits 64 down to 0
    // and the loop ends without using a wrapped value.
    for (uint32_t i = 65; i-- > 0;)
        EXPECT_EQ(stack.pop(), i * 10);
    EXPECT_EQ(stack.count(), 0u);
}

TEST_F(Variables, ClearingTheTableEndsEveryVariable) {
    runAll({"STRING a", "OBJECT b", "STRARRAY c", "OBJARRAY d", "STRING a"});
    run("OBJECT c");  // one retired record
    EXPECT_EQ(variableTable().count(), 4u);
    clearVariableTable();
    EXPECT_EQ(variableTable().count(), 0u);
    EXPECT_EQ(variableTable().find("a"), nullptr);
}

// A look-up by a name text that stays in place (a kept token) answers what a fresh look-up
// would: after the text, the mode or the table changed.
TEST_F(Variables, ALookUpByTheSameTextFollowsItsChanges) {
    runAll({"STRING alpha", "STRING beta", "STRING Gamma"});
    VariableTable& table = variableTable();
    DriverVariable* const alpha = table.find("alpha");
    DriverVariable* const beta = table.find("beta");
    ASSERT_NE(alpha, nullptr);
    ASSERT_NE(beta, nullptr);
    std::string name = "alpha";
    EXPECT_EQ(table.find(name), alpha);
    // Set to a longer text and then shortened, so the name changes both by assignment and in
    // place; an answer remembered by address alone would still be alpha.
    name = "beta!";
    name.pop_back();  // the same place, another name
    EXPECT_EQ(table.find(name), beta);
    name = "GAMMA";
    EXPECT_EQ(table.find(name), table.find("Gamma"));
    setNameCompareMode(1);
    EXPECT_EQ(table.find(name), nullptr);
    setNameCompareMode(0);
    EXPECT_NE(table.find(name), nullptr);
    name = "beta";
    EXPECT_EQ(table.find(name), beta);
    // Taking a variable removes it from the table and hands over ownership. Since the old record
    // stays alive here, the new beta cannot get the same address, which makes the pointer
    // comparison below meaningful.
    std::unique_ptr<DriverVariable> taken = table.take("beta");
    EXPECT_EQ(table.find(name), nullptr);
    run("STRING beta");
    EXPECT_NE(table.find(name), nullptr);
    EXPECT_NE(table.find(name), taken.get());
    clearVariableTable();
    EXPECT_EQ(table.find(name), nullptr);
}

}  // namespace
