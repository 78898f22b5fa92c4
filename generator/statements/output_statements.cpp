// OUTPUT, APPEND and inline values.
#include "foundation/file_io.h"
#include "generator/language/expression.h"
#include "generator/run/backups.h"
#include "generator/run/generator_messages.h"
#include "generator/run/output_file.h"
#include "generator/run/run_context.h"
#include "generator/run/working_directory.h"
#include "generator/statements/statement_handlers.h"

namespace {

void openOutput(RunContext& run, const std::string& path, const std::string& initial) {
    // Only a file that was really opened is noted as written, while the progress display gets the
    // path either way.
    if (run.output.open(path, initial)) {
        noteWrittenFile(run.files, path);
    }
    run.progress.showOutputFile(path);
}

}  // namespace

void executeOutput(RunContext& run, const StatementRecord& record) {
    enterWorkingDirectory();
    // The previous output must be closed before another is opened; if that fails, no new file is
    // begun.
    if (!closeOutput(run)) {
        return;
    }
    const std::string path = evaluateToken(record, 1);
    // The order matters: a target that is not admitted is never backed up, and without a backup
    // the file is not opened.
    if (!admitTarget(run, path) || !backUpBeforeOutput(run, path)) {
        return;
    }
    openOutput(run, path, std::string());
}

void executeAppend(RunContext& run, const StatementRecord& record) {
    const std::string path = evaluateToken(record, 1);
    enterWorkingDirectory();
    if (!closeOutput(run) || !admitTarget(run, path)) {
        return;
    }
    // The new contents start with the present ones; the file is replaced only when complete.
    std::string present;
    const FileRead read = readWholeFile(path, present);
    // A missing file counts as empty, so APPEND can create it. Any other failure cancels the run,
    // since going on would replace contents that could not be read.
    if (read != FileRead::Read && read != FileRead::Missing) {
        showGeneratorError(msgPreviousVersionUnreadable, path.c_str());
        run.cancel();
        return;
    }
    openOutput(run, path, present);
}

void writeInlineValue(RunContext& run, const StatementRecord& record, OutputFile& output) {
    GenerationProgress& progress = run.progress;
    // Cleared first so that a column left by an earlier value cannot pad this one.
    progress.tabColumn = 0;
    std::string scratch;
    const std::string_view value = evaluateTokenInPlace(record, 0, scratch);
    const int length = static_cast<int>(value.size());
    // Pads so that the value ends at tabColumn: with tabColumn 20, outputColumn 5 and a length of
    // 3, twelve spaces are written and the value fills up to column 20.
    while (length + progress.outputColumn < progress.tabColumn) {
        output.write(' ');
        ++progress.outputColumn;
    }
    output.write(value);
    progress.outputColumn += length;
}
