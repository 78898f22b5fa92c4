// OUTPUT, APPEND and inline values.
#include <filesystem>
#include <system_error>

#include "generator/run/backups.h"
#include "generator/language/expression.h"
#include "generator/run/run_context.h"
#include "generator/run/output_file.h"
#include "shell/state/program_state.h"
#include "generator/statements/statement_handlers.h"

namespace {

void enterWorkingDirectory() {
    if (workingDirectory.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::current_path(workingDirectory, ignored);
}

void openOutput(RunContext& run, const std::string& path, bool append) {
    if (run.output.open(path, append)) {
        noteWrittenFile(run.files, path);
    }
    run.progress.showOutputFile(path);
}

}  // namespace

void executeOutput(RunContext& run, const StatementRecord& record) {
    enterWorkingDirectory();
    run.output.close();
    const std::string path = evaluateExpression(record.token(1));
    if (!backUpBeforeOutput(run, path)) {
        return;
    }
    openOutput(run, path, false);
}

void executeAppend(RunContext& run, const StatementRecord& record) {
    const std::string path = evaluateExpression(record.token(1));
    enterWorkingDirectory();
    run.output.close();
    openOutput(run, path, true);
}

void writeInlineValue(RunContext& run, const StatementRecord& record, OutputFile& output) {
    GenerationProgress& progress = run.progress;
    progress.tabColumn = 0;
    const std::string value = evaluateExpression(record.token(0));
    const int length = static_cast<int>(value.size());
    while (length + progress.outputColumn < progress.tabColumn) {
        output.write(' ');
        ++progress.outputColumn;
    }
    output.write(value);
    progress.outputColumn += length;
}
