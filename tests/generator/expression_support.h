// A test bed for the driver language's values: a recording seam, a progress state, the run's
// comparison mode, and a way to carry out declaration, array and assignment lines.
#pragma once

#include "generator/assignment.h"
#include "generator/expression.h"
#include "generator/generation_progress.h"
#include "generator/generator_ui.h"
#include "generator/name_compare.h"
#include "generator/run_settings.h"
#include "generator/statement.h"
#include "generator/variables.h"
#include "tests/generator/support/scripted_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// One row of an expression table: statements that prepare variables, the expression, its value
// and the messages it shows.
struct ExpressionCase {
    std::vector<std::string> setup;
    std::string expression;
    std::string expected;
    std::vector<unsigned> messages;
};

class DriverValuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        generationProgress = &progress;
        previousMode_ = setNameCompareMode(0);  // a run ignores case
        runSettings = RunSettings();
        clearVariableTable();
    }
    void TearDown() override
    {
        clearVariableTable();
        setNameCompareMode(previousMode_);
        generationProgress = nullptr;
    }

    // Carries out one declaration, array or assignment statement (the text between delimiters).
    void run(const std::string& statement)
    {
        const TokenList tokens = tokenizeStatement(statement);
        ASSERT_FALSE(tokens.empty()) << statement;
        struct Declaration {
            const char* keyword;
            int kind;
        } declarations[] = {{"OBJECT", objectVariableKind}, {"STRING", stringVariableKind},
                            {"OBJARRAY", objectArrayKind}, {"STRARRAY", stringArrayKind}};
        for (const auto& d : declarations)
            if (tokens[0] == d.keyword)
                return executeDeclaration(tokens, d.kind);
        if (tokens[0] == "ADDITEM")
            return executeAddItem(tokens);
        if (tokens[0] == "DELVAL")
            return executeDelVal(tokens);
        if (tokens[0] == "READTEXT")
            return executeReadText(tokens);
        ASSERT_TRUE(tokens.size() >= 3 && tokens[1] == "=") << "not a statement: " << statement;
        executeAssignment(tokens);
    }
    void runAll(const std::vector<std::string>& statements)
    {
        for (const auto& statement : statements)
            run(statement);
    }

    std::string stringValue(const std::string& name)
    {
        DriverVariable* variable = variableTable().find(name);
        return variable && variable->kind == stringVariableKind
                   ? static_cast<StringVariable*>(variable)->value
                   : std::string("<no string variable>");
    }
    std::vector<std::string> arrayValues(const std::string& name)
    {
        DriverVariable* variable = variableTable().find(name);
        return variable && variable->kind == stringArrayKind
                   ? static_cast<StringArrayVariable*>(variable)->strings
                   : std::vector<std::string>{"<no string array>"};
    }
    ObjectVariable& objectVariable(const std::string& name)
    {
        DriverVariable* variable = variableTable().find(name);
        EXPECT_TRUE(variable && variable->kind == objectVariableKind) << name;
        return *static_cast<ObjectVariable*>(variable);
    }
    ObjectInstance* objectOf(const std::string& name)
    {
        DriverVariable* variable = variableTable().find(name);
        return variable && variable->kind == objectVariableKind
                   ? static_cast<ObjectVariable*>(variable)->object()
                   : nullptr;
    }

    // Evaluates every row after its set-up (in an empty table when fresh) and compares the value
    // and the messages.
    template <size_t N> void checkExpressions(const ExpressionCase (&cases)[N], bool fresh = true)
    {
        for (const ExpressionCase& c : cases) {
            if (fresh)
                clearVariableTable();
            runAll(c.setup);
            takeMessages();
            EXPECT_EQ(evaluateExpression(c.expression), c.expected) << c.expression;
            EXPECT_EQ(takeMessages(), c.messages) << c.expression;
        }
    }

    // Messages shown since the last call, by id; the record is emptied.
    std::vector<unsigned> takeMessages()
    {
        std::vector<unsigned> ids = ui.ids();
        ui.messages().clear();
        return ids;
    }

    ScriptedUi ui;
    GenerationProgress progress;

private:
    int previousMode_ = 1;
};

