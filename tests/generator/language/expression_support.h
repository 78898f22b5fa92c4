// A test bed for the driver language's values: a recording seam, a run context of its own, the
// run's comparison mode, and a way to carry out statement lines through the statement table.
#pragma once

#include "generator/language/expression.h"
#include "generator/language/name_compare.h"
#include "generator/language/statement.h"
#include "generator/language/variables.h"
#include "generator/library/driver_library.h"
#include "generator/run/generator_ui.h"
#include "generator/run/run_context.h"
#include "generator/statements/statement_handlers.h"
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
    void SetUp() override {
        previousMode_ = setNameCompareMode(0);  // a run ignores case
    }
    void TearDown() override {
        clearVariableTable();
        setNameCompareMode(previousMode_);
    }

    // Carries out one declaration, array or assignment statement (the text between delimiters)
    // through its row of the statement table, as the run loop does.
    void run(const std::string& statement) {
        const std::string line = "$" + statement + "$\n";
        const StatementRecord record(line);
        ASSERT_TRUE(record.code == StatementAssignment || record.code == StatementObject ||
                    record.code == StatementString || record.code == StatementObjArray ||
                    record.code == StatementStrArray || record.code == StatementAddItem ||
                    record.code == StatementDelVal || record.code == StatementReadText)
            << "not a statement: " << statement;
        StatementCall call{runContext, noDriver_, runContext.output, record, line, 1, false, 0};
        statementEntry(record.code).handler(call);
    }
    void runAll(const std::vector<std::string>& statements) {
        for (const auto& statement : statements)
            run(statement);
    }

    std::string stringValue(const std::string& name) {
        DriverVariable* variable = variableTable().find(name);
        return variable && variable->kind == stringVariableKind
                   ? static_cast<StringVariable*>(variable)->value
                   : std::string("<no string variable>");
    }
    std::vector<std::string> arrayValues(const std::string& name) {
        DriverVariable* variable = variableTable().find(name);
        return variable && variable->kind == stringArrayKind
                   ? static_cast<StringArrayVariable*>(variable)->strings()
                   : std::vector<std::string>{"<no string array>"};
    }
    ObjectVariable& objectVariable(const std::string& name) {
        DriverVariable* variable = variableTable().find(name);
        EXPECT_TRUE(variable && variable->kind == objectVariableKind) << name;
        return *static_cast<ObjectVariable*>(variable);
    }
    ObjectInstance* objectOf(const std::string& name) {
        DriverVariable* variable = variableTable().find(name);
        return variable && variable->kind == objectVariableKind
                   ? static_cast<ObjectVariable*>(variable)->object()
                   : nullptr;
    }

    // Evaluates every row after its set-up (in an empty table when fresh) and compares the value
    // and the messages.
    template <size_t N>
    void checkExpressions(const ExpressionCase (&cases)[N], bool fresh = true) {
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
    std::vector<unsigned> takeMessages() {
        std::vector<unsigned> ids = ui.ids();
        ui.messages().clear();
        return ids;
    }

    ScriptedUi ui;
    RunContext runContext;
    GenerationProgress& progress = runContext.progress;

private:
    DriverLibrary noDriver_;
    int previousMode_ = 1;
};
