// Expression evaluation, CPU time: the kinds of expression a Java driver evaluates for every
// control, over a control object and a few string variables, ignoring case as a run does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "generator/language/expression.h"
#include "generator/language/name_compare.h"
#include "generator/language/variables.h"
#include "generator/run/run_context.h"
#include "objects/object_instance.h"

namespace {

// The expressions measured, by benchmark argument.
const char* const kExpressions[] = {
    "ctl.Name",                                 // a property read
    "\"field\"+ident+\"_\"+ctl.X+\"_\"+ctl.Y",  // concatenation
    "n + 1",                                    // arithmetic
    "FindStr(javaReserved,\" \"+ident+\" \")",  // a word searched for in a long list
    "Strip(ident,\"_\")",                       // a function of one variable
    "JavaText(Unescape(ctl.Text))",             // nested functions over a property
};

void addString(const char* name, const std::string& value) {
    auto variable = std::make_unique<StringVariable>(name);
    variable->value = value;
    variableTable().insert(std::move(variable));
}

void evaluateDriverExpression(benchmark::State& state) {
    RunContext run;
    const int previousMode = setNameCompareMode(0);
    ObjectInstance control;
    control.setProperty("isA", "Button");
    control.setProperty("Name", "okButton_12");
    control.setProperty("Text", "&OK \\\"now\\\"");
    control.setProperty("X", "120");
    control.setProperty("Y", "48");
    auto ctl = std::make_unique<ObjectVariable>("ctl");
    ctl->refer(&control);
    variableTable().insert(std::move(ctl));
    addString("ident", "okButton_12");
    addString("n", "41");
    std::string reserved = " ";
    for (int k = 0; k < 150; ++k)
        reserved += "Reserved" + std::to_string(k) + " ";
    addString("javaReserved", reserved);

    const std::string text = kExpressions[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluateExpression(text));
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.SetLabel(text);
    clearVariableTable();
    setNameCompareMode(previousMode);
}
BENCHMARK(evaluateDriverExpression)->DenseRange(0, 5);

}  // namespace
