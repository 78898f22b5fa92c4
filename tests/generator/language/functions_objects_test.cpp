// Terms, functions, assignments and variables over objects: property references, the object
// functions, counting containers, type defaults, and the lifetime of objects read by LoadObject.
#include "tests/generator/language/expression_support.h"

#include "shell/state/program_state.h"
#include "generator/language/terms.h"
#include "generator/run/generator_messages.h"
#include "objects/object_definition.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "tests/generator/support/fixture_files.h"
#include "tests/objects/text_form.h"

#include <memory>

namespace {

// Builds a small project for each test and installs it as the global project. Application "App"
// holds the windows "Main" and "Second", and Main holds the buttons OK, Cancel and Help. The
// counts and parent names expected below depend on this tree.
class ObjectValues : public DriverValuesTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it saves and sets the comparison mode under which
        // the names here are looked up.
        DriverValuesTest::SetUp();
        // The type definitions are global to the process, so TearDown clears them again. They
        // supply the defaults that ProtectTag evaluates.
        ASSERT_EQ(readObjectDefinitions(objdefsText({windowType(), buttonType()})), 1);

        app = std::make_unique<ObjectInstance>();
        app->setProperty("isA", "Application");
        app->setProperty("Name", "App");
        main = add(*app, "Windows", "Window", "Main");
        // Text has two values, so w.Text[1] has something to read and Count(w.Text) is 2.
        main->setProperty("Text", "One", 0);
        main->setProperty("Text", "Two", 1);
        // Main has the event property but no text in it, while Second's is filled; HasEvents has
        // to tell the two apart.
        main->setProperty("onClick", "");
        second = add(*app, "Windows", "Window", "Second");
        second->setProperty("onClick", "doIt");
        ok = add(*main, "Controls", "Button", "OK");
        add(*main, "Controls", "Button", "Cancel");
        add(*main, "Controls", "Button", "Help");

        savedProject = currentProject;
        savedOptions = systemOptions;
        currentProject = app.get();
        options.setProperty("Name", "Options");
        systemOptions = &options;
    }
    void TearDown() override {
        // The variables go first, while the project and options they may refer to still exist. The
        // globals are then put back before the members they point to are destroyed.
        DriverValuesTest::TearDown();
        currentProject = savedProject;
        systemOptions = savedOptions;
        clearObjectDefinitions();
    }

    // The child is handed to the parent's container and nothing in this fixture deletes it, so the
    // returned pointer is only borrowed and is good for as long as the tree lives.
    static ObjectInstance* add(ObjectInstance& parent, const char* container, const char* type,
                               const char* name) {
        auto* child = new ObjectInstance();
        child->setProperty("isA", type);
        child->setProperty("Name", name);
        parent.container(container)->add(child);
        return child;
    }
    // The second field of a property row holds its default. For "init" it is an expression over
    // "this", giving "init_Main" for the window Main; "again" asks for its own default and so
    // never settles; "empty" is defined without one. Only onClick is marked as an event.
    static TypeFixture windowType() {
        TypeFixture type;
        type.typeName = "Window";
        type.containers = {{"Controls", {"Button"}}};
        type.properties = {{"isA", {"Window"}, 0, {}},
                           {"Name", {}, 0, {}},
                           {"init", {"CH(init_)+this.Name"}, 0, {}},
                           {"empty", {}, 0, {}},
                           {"again", {"ProtectTag(this,CH(again))"}, 0, {}},
                           {"onClick", {}, PropertyDefinition::kEventKind, {}}};
        return type;
    }
    // Has no "init", which lets a test ask a known type for a default it does not define.
    static TypeFixture buttonType() {
        TypeFixture type;
        type.typeName = "Button";
        type.properties = {{"isA", {"Button"}, 0, {}}, {"Name", {}, 0, {}}};
        return type;
    }

    // Writes an object file holding one window named as given, with two controls.
    std::string objectFile(const std::string& fileName, const char* name) {
        ObjectInstance root;
        root.setProperty("isA", "Window");
        root.setProperty("Name", name);
        add(root, "Controls", "Button", "A");
        add(root, "Controls", "Button", "B");
        const std::string path = files.file(fileName);
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot stand
        // in a function that returns a string.
        EXPECT_EQ(saveObjectFile(path.c_str(), root), 1);
        return path;
    }

    // Holds the whole tree; main, second and ok point into it and must not be deleted.
    std::unique_ptr<ObjectInstance> app;
    ObjectInstance* main = nullptr;
    ObjectInstance* second = nullptr;
    ObjectInstance* ok = nullptr;
    // systemOptions points at this member from SetUp until TearDown restores the earlier pointer.
    ObjectInstance options;
    TemporaryDirectory files;

private:
    ObjectInstance* savedProject = nullptr;
    ObjectInstance* savedOptions = nullptr;
};

TEST_F(ObjectValues, PropertyReferencesTable) {
    run("OBJECT w");
    // Binds w straight to the fixture's window, so the rows do not depend on GetObject or on
    // assignment.
    objectVariable("w").refer(main);
    const ExpressionCase cases[] = {
        {{}, "w.Text", "One", {}},
        {{}, "w.Text[1]", "Two", {}},
        {{}, "w.Text[2] \"+after\"", "+after", {}},
        {{}, "w.Text[x]", "One", {}},
        {{}, "W.TEXT", "One", {}},
        {{}, "w.Name+\"Frame\"", "MainFrame", {}},
        // A missing property reads as the empty text and the expression goes on.
        {{}, "\"<\" w.Missing \">\"", "<>", {}},
        {{}, "w.Missing + 1", "1", {}},
        {{}, "nosuch.Text \"after\"", "", {msgInvalidObjectVariable}},
        {{"STRING s"}, "s.Text \"after\"", "", {}},
        {{}, "w \"after\"", "", {}},
        {{}, "w.Text.More", "", {}},
    };
    // The table is kept between rows, since clearing it would remove w. The rows show two kinds of
    // failure: a missing property is empty text and reading goes on, while a bad variable or a
    // bare object ends the expression, with a message only for the undeclared name.
    checkExpressions(cases, false);
    // Reading a value past the end does not lengthen the property.
    EXPECT_EQ(main->findProperty("Text")->valueCount(), 2u);
    // Asking for a missing property must not create it, or a driver would change the project it
    // reads.
    EXPECT_EQ(main->findProperty("Missing"), nullptr);
}

// The rows build on each other through t and w. After the fourth row t is the button OK, whose
// grandparent and parent give "App" and "Main", and the fifth row climbs from it back to Main. A
// failed lookup, a parent above the root and an absent current object all leave t reading as empty
// texts, without a message.
TEST_F(ObjectValues, ObjectFunctionsTable) {
    // CH takes its argument as written, so path becomes Windows["Main"] with the quotes that
    // GetObject expects.
    runAll({"OBJECT app", "OBJECT w", "OBJECT t", "STRING path = CH(Windows[\"Main\"])",
            "STRING none = CH(Windows[\"None\"])", "app = CurrentProject()"});
    ASSERT_EQ(objectOf("app"), app.get());
    const struct Case {
        const char* statement;
        const char* expression;  // evaluated after the statement
        const char* value;
    } cases[] = {
        {"t = CurrentSystem()", "t.Name", "Options"},
        {"t = GetObject(app, path)", "t.Name", "Main"},
        {"w = GetObject(app, path)", "ParentName(w)", "App"},
        {"t = GetObject(w, CH(Controls[\"OK\"]))", "GParentName(t) ParentName(t)", "AppMain"},
        {"t = ParentObject(t)", "t.Name", "Main"},
        {"t = ParentObject(app)", "\"[\" t.Name \"]\"", "[]"},
        {"t = GetObject(app, none)", "\"[\" t.Name \"]\"", "[]"},
        {"t = CurrentObject()", "\"[\" ParentName(t) GParentName(t) \"]\"", "[]"},
        {"t = app", "t.Name", "App"},
        {"t = GetObject(app, path)", "\"[\" GParentName(t) \"]\"", "[]"},
    };
    for (const auto& c : cases) {
        // The object is assigned first and read afterwards, because the object functions work only
        // as the right side of an assignment and not as terms.
        run(c.statement);
        EXPECT_EQ(evaluateExpression(c.expression), c.value) << c.statement;
    }
    // The checks after the loop rely on the last row having put t back on Main.
    EXPECT_EQ(objectOf("t"), main);
    EXPECT_TRUE(ui.ids().empty());
    // The project is only read.
    EXPECT_EQ(app->findContainer("Windows", kExistingContainer)->count(), 2u);
    EXPECT_EQ(main->findContainer("Menus", kExistingContainer), nullptr);
}

// The loop variable must suit what is counted: an object variable for a container's children, a
// string variable for a property's values. The wrong kind gives 0 and a message. The two
// conditions on "ok" split the three buttons into 1 and 2, ignoring case.
TEST_F(ObjectValues, CountOverContainersAndProperties) {
    runAll({"OBJECT app", "OBJECT w", "OBJECT c", "STRING s", "app = CurrentProject()",
            "w = GetObject(app, CH(Windows[\"Main\"]))"});
    const ExpressionCase cases[] = {
        {{}, "Count(w.Controls)", "3", {}},
        {{}, "Count(app.Windows)", "2", {}},
        {{}, "Count(w.Text)", "2", {}},
        {{}, "Count(w.Nothing)", "0", {}},
        {{}, "Count(w.Controls USING c WHERE c.Name == \"ok\")", "1", {}},
        {{}, "Count(w.Controls USING c WHERE c.Name != \"ok\")", "2", {}},
        {{}, "Count(w.Controls USING s WHERE s == \"x\")", "0", {msgLoopVariableType}},
        {{}, "Count(w.Text USING c WHERE c == \"x\")", "0", {msgLoopVariableType}},
        {{}, "Count(w.Text USING s WHERE s == \"two\")", "1", {}},
    };
    checkExpressions(cases, false);
    // c refers to the last control after the USING form.
    EXPECT_EQ(evaluateExpression("c.Name"), "Help");
}

// A default that asks for itself evaluates the same compiled text within its own evaluation,
// until the nesting limit stops it, once; "this" is gone again afterwards.
TEST_F(ObjectValues, ADefaultThatAsksForItselfStopsAtTheNestingLimit) {
    run("OBJECT w");
    objectVariable("w").refer(main);
    // The second round fails if the first left the depth count raised or "this" behind.
    for (int round = 0; round < 2; ++round) {
        // Only the default becomes empty; the brackets around it show that the outer expression
        // still runs to its end.
        EXPECT_EQ(evaluateExpression("\"<\" ProtectTag(w, \"again\") \">\""), "<>");
        EXPECT_EQ(takeMessages(), std::vector<unsigned>{msgNestedTooDeeply});
        EXPECT_EQ(variableTable().find("this"), nullptr);
    }
}

// The variable plain is declared but never bound, and it answers "N" like an object without
// events. ProtectTag evaluates its second argument, so "in"+"it" finds "init". A missing default,
// property or argument, or a variable of the wrong kind, gives empty text silently.
TEST_F(ObjectValues, HasEventsAndProtectTag) {
    runAll({"OBJECT a", "OBJECT b", "OBJECT plain", "STRING s"});
    objectVariable("a").refer(main);
    objectVariable("b").refer(second);
    const ExpressionCase cases[] = {
        {{}, "HasEvents(a)", "N", {}},
        {{}, "HasEvents(b)", "Y", {}},
        {{}, "HasEvents(s)", "N", {}},
        {{}, "HasEvents(plain)", "N", {}},
        {{}, "ProtectTag(a, \"init\")", "init_Main", {}},
        {{}, "ProtectTag(b, \"in\"+\"it\")", "init_Second", {}},
        {{}, "ProtectTag(a, \"empty\")", "", {}},
        {{}, "ProtectTag(a, \"nosuch\")", "", {}},
        {{}, "ProtectTag(s, \"init\")", "", {}},
        {{}, "ProtectTag(a)", "", {}},
    };
    checkExpressions(cases, false);
}

TEST_F(ObjectValues, DefinitionDefaultLeavesTheTableAsItWas) {
    // "this" exists only while the default is evaluated: the table is empty before the call and
    // has to be empty after it.
    EXPECT_EQ(evaluateDefinitionDefault(*main, "init"), "init_Main");
    EXPECT_EQ(variableTable().find("this"), nullptr);
    EXPECT_EQ(variableTable().count(), 0u);

    // A driver may have its own "this". It has to be set aside for the evaluation and still refer
    // to Second afterwards, with no additional entry in the table.
    run("OBJECT this");
    objectVariable("this").refer(second);
    EXPECT_EQ(evaluateDefinitionDefault(*ok, "init"), "");  // a Button has no "init"
    EXPECT_EQ(evaluateDefinitionDefault(*main, "INIT"), "init_Main");
    EXPECT_EQ(objectOf("this"), second);
    EXPECT_EQ(variableTable().count(), 1u);

    // Without an "isA" property there is no type in which to look for a default.
    ObjectInstance untyped;
    EXPECT_EQ(evaluateDefinitionDefault(untyped, "init"), "");
}

TEST_F(ObjectValues, LoadObjectReadsAnOwnedObject) {
    const std::string first = objectFile("first.obj", "Loaded");
    const std::string second = objectFile("second.obj", "Again");
    writeFile(files.file("bad.obj"), "QOBJ1.0X");
    runAll({"OBJECT o", "STRING f = \"" + first + "\"", "STRING g = \"" + second + "\"",
            "STRING bad = \"" + files.file("bad.obj") + "\"",
            "STRING missing = \"" + files.file("missing.obj") + "\""});
    run("o = LoadObject(f)");
    EXPECT_TRUE(ui.ids().empty());
    // The name and the number of controls are joined, "Loaded" and 2, which shows that the
    // children were read as well.
    EXPECT_EQ(evaluateExpression("o.Name Count(o.Controls)"), "Loaded2");
    // An object read from a file belongs to the variable, unlike one bound with refer or taken
    // from the project.
    EXPECT_TRUE(static_cast<ObjectVariable*>(variableTable().find("o"))->owned());

    // A file that cannot be opened, or is no object file, leaves the loaded object in place.
    run("o = LoadObject(missing)");
    ASSERT_EQ(1u, ui.messages().size());
    EXPECT_NE(std::string::npos, ui.messages()[0].text.find(files.file("missing.obj")))
        << "the message names the file: " << ui.messages()[0].text;
    EXPECT_EQ(takeMessages(), std::vector<unsigned>{msgCannotOpenProjectFile});
    // The object model's header check speaks first (the wrong version, then the damaged file),
    // then the function.
    run("o = LoadObject(bad)");
    // The order of the ids is part of the check. After the failure o still has to read as the
    // first file's object.
    EXPECT_EQ(takeMessages(), (std::vector<unsigned>{115, 102, msgInvalidObjectFile}));
    EXPECT_EQ(evaluateExpression("o.Name"), "Loaded");

    run("o = LoadObject(g)");
    EXPECT_EQ(evaluateExpression("o.Name"), "Again");
}

// While a variable refers to any part of a loaded tree, the whole tree has to stay alive. Here
// part points at the child B, shared at the root, and the array kept holds a further reference.
TEST_F(ObjectValues, ObjectsReadByLoadObjectOutliveEveryReferenceIntoThem) {
    const std::string path = objectFile("tree.obj", "Tree");
    runAll({"OBJECT o", "OBJECT part", "OBJECT shared", "OBJARRAY kept",
            "STRING f = \"" + path + "\"", "o = LoadObject(f)",
            "part = GetObject(o, CH(Controls[\"B\"]))", "shared = o", "ADDITEM kept part"});
    ASSERT_EQ(evaluateExpression("part.Name shared.Name"), "BTree");

    // The owner gives its object up in every way a driver can; the others still read it.
    run("OBJECT o");
    // ParentName(part) reads upwards from B, so keeping only B alive would not be enough; the root
    // must survive the new declaration of o.
    EXPECT_EQ(evaluateExpression("part.Name ParentName(part) shared.Name"), "BTreeTree");
    // The variable moves on to the project and then becomes a string, two more ways of letting go
    // of what it held.
    run("o = CurrentProject()");
    run("STRING o");
    EXPECT_EQ(evaluateExpression("shared.Name Count(kept)"), "Tree1");
    EXPECT_EQ(evaluateExpression("Count(shared.Controls)"), "2");

    // The owner refers into its own object, then gives it up.
    runAll({"OBJECT self", "self = LoadObject(f)", "self = GetObject(self, CH(Controls[\"A\"]))"});
    EXPECT_EQ(evaluateExpression("self.Name ParentName(self)"), "ATree");
    // Goes down to a child and back up to the root of the same loaded tree, which must still be
    // whole, with both controls.
    runAll({"OBJECT up", "up = LoadObject(f)", "up = GetObject(up, CH(Controls[\"A\"]))",
            "up = ParentObject(up)"});
    EXPECT_EQ(evaluateExpression("up.Name Count(up.Controls)"), "Tree2");
    EXPECT_TRUE(ui.ids().empty());
    // Everything goes at the end of the run (the sanitizers watch for leaks and reuse).
    clearVariableTable();
}

// A string declared without a value is empty, and an empty file name is refused as bad syntax
// before it is reported as a file that cannot be opened.
TEST_F(ObjectValues, LoadObjectWithAnEmptyNameIsASyntaxError) {
    runAll({"OBJECT o", "STRING empty", "o = LoadObject(empty)"});
    EXPECT_EQ(takeMessages(), std::vector<unsigned>{msgAssignmentSyntax});
    // An object variable that was never bound refers to the shared empty object and not to null.
    EXPECT_EQ(objectOf("o"), &emptyObject());
}

TEST_F(ObjectValues, AssignmentFromAPropertyFillsAStringArray) {
    runAll({"OBJECT w", "STRARRAY texts"});
    objectVariable("w").refer(main);
    // Each value of the property becomes one element of the array.
    run("texts = w.Text");
    EXPECT_EQ(arrayValues("texts"), (std::vector<std::string>{"One", "Two"}));
    // Controls is a container and not a property, so the assignment is refused. The array is
    // emptied all the same and does not keep "One" and "Two".
    run("texts = w.Controls");
    EXPECT_EQ(takeMessages(), std::vector<unsigned>{msgAssignmentSyntax});
    EXPECT_TRUE(arrayValues("texts").empty());
}

// Unbound variables share one empty object, so a property added to it by reading o.Anything would
// appear in the others too.
TEST_F(ObjectValues, EmptyObjectStaysEmpty) {
    runAll({"OBJECT o", "STRARRAY a", "a = o.Anything"});
    EXPECT_EQ(takeMessages(), std::vector<unsigned>{msgAssignmentSyntax});
    EXPECT_EQ(emptyObject().findProperty("Anything"), nullptr);
    EXPECT_EQ(emptyObject().containerCount(), 0u);
}

}  // namespace
