// OUTPUT, APPEND and inline values.
#include <filesystem>
#include <system_error>

#include "generator/backups.h"
#include "generator/expression.h"
#include "generator/generation_progress.h"
#include "generator/output_file.h"
#include "generator/program_values.h"
#include "generator/statement_handlers.h"

namespace {

void enterWorkingDirectory() {
    if (workingDirectory.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::current_path(workingDirectory, ignored);
}

void openOutput(const std::string& path, bool append) {
    if (!outputStream) {
        return;
    }
    if (outputStream->open(path, append)) {
        noteWrittenFile(path);
    }
    if (generationProgress) {
        generationProgress->showOutputFile(path);
    }
}

}  // namespace

void executeOutput(const StatementRecord& record) {
    enterWorkingDirectory();
    if (outputStream) {
        outputStream->close();
    }
    const std::string path = evaluateExpression(record.token(1));
    // The backup has to be taken while the old contents are still there, before the file is opened
    // anew. When it answers false nothing is opened, and the stream stays closed.
    if (!backUpBeforeOutput(path)) {
        return;
    }
    openOutput(path, false);
}

void executeAppend(const StatementRecord& record) {
    const std::string path = evaluateExpression(record.token(1));
    enterWorkingDirectory();
    if (outputStream) {
        outputStream->close();
    }
    openOutput(path, true);
}

void writeInlineValue(const StatementRecord& record, OutputFile& output) {
    GenerationProgress* progress = generationProgress;
    if (progress) {
        // Cleared first, so the padding below follows only a tab column set while this expression
        // is evaluated, not one left by an earlier value.
        progress->tabColumn = 0;
    }
    const std::string value = evaluateExpression(record.token(0));
    if (!progress) {
        output.write(value);
        return;
    }
    const int length = static_cast<int>(value.size());
    // Pads on the left until the value ends at the tab column: at output column 10, with tab
    // column 20 and 5 characters, five spaces come first. A value that already reaches or passes
    // the column gets none and is written whole.
    while (length + progress->outputColumn < progress->tabColumn) {
        output.write(' ');
        ++progress->outputColumn;
    }
    output.write(value);
    progress->outputColumn += length;
}
