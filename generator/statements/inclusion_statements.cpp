// INPUT, COPYFILE, COPYSOURCE, EXEC and the settings statements.
#include <algorithm>
#include <cstdlib>

#include "foundation/file_io.h"
#include "generator/library/driver_library.h"
#include "generator/language/expression.h"
#include "generator/run/file_copy.h"
#include "generator/run/generator_messages.h"
#include "generator/run/generator_ui.h"
#include "generator/language/name_compare.h"
#include "generator/run/output_file.h"
#include "shell/state/program_state.h"
#include "generator/run/run_loop.h"
#include "generator/run/run_context.h"
#include "generator/run/working_directory.h"
#include "generator/statements/statement_handlers.h"
#include "generator/language/variables.h"

namespace {

std::string argument(const StatementRecord& record, size_t index) {
    return evaluateToken(record, index);
}

std::string withNativeSeparators(std::string path) {
    std::replace(path.begin(), path.end(), '/', kPathSeparator);
    return path;
}

}  // namespace

void executeInput(RunContext& run, const StatementRecord& record, DriverLibrary& driver,
                  OutputFile& output) {
    const std::string name = argument(record, 1);
    const DriverLibrary::ReadPosition returnTo = driver.readPosition();
    // A member that is not in the library has been reported; the includer goes straight on.
    if (driver.seekToMember(name) == 0) {
        return;
    }
    InputPositionStack& positions = run.inputPositions;
    const unsigned depth = positions.count();
    positions.push(returnTo.at);
    interpretDriver(run, driver, output);
    // However the included driver ended, the includer goes on after its INPUT line.
    while (positions.count() > depth) {
        positions.pop();
    }
    driver.restore(returnTo);
}

void executeCopyFile(RunContext& run, const StatementRecord& record) {
    const std::string target = argument(record, 1);
    const std::string source = argument(record, 2);
    if (target.empty() || source.empty()) {
        return;
    }
    const std::string nativeTarget = withNativeSeparators(target);
    if (!admitTarget(run, nativeTarget)) {
        return;
    }
    copyFileAsking(withNativeSeparators(source), nativeTarget);
}

void executeCopySource(RunContext& run, const StatementRecord& record, OutputFile& output) {
    const std::string path = argument(record, 1);
    if (path.empty()) {
        return;
    }
    // The whole file is read before anything is written, so copying the file that is being
    // written copies what it held when the statement began and never its own new lines.
    std::string bytes;
    const FileRead read = readWholeFile(path, bytes);
    if (read == FileRead::Missing) {
        return;
    }
    if (read != FileRead::Read) {
        showGeneratorError(msgCopySourceUnreadable, path.c_str());
        return;
    }
    // The output writes its own line end: a CR of the file's CR LF is not doubled.
    for (const std::string& line : splitFileLines(bytes)) {
        output.write(line);
        output.write('\n');
    }
    output.flush();
}

void executeCommand(const StatementRecord& record) {
    const std::string command = argument(record, 1);
    if (!command.empty()) {
        generatorUi().runProgram(command);
    }
}

void executeSetDelimiter(RunContext& run, const StatementRecord& record) {
    const std::string value = argument(record, 1);
    if (!value.empty()) {
        run.settings.changeDelimiter(value[0]);
    }
}

void executeSetSeparator(RunContext& run, const StatementRecord& record) {
    const std::string value = argument(record, 1);
    if (!value.empty()) {
        run.settings.listSeparator = value.substr(0, kListSeparatorLimit);
    }
}

void executeSetArrayDup(RunContext& run, const StatementRecord& record) {
    run.settings.arrayDuplicates = namesEqual(argument(record, 1), "Y");
}

void executeSetListWrap(RunContext& run, const StatementRecord& record) {
    run.settings.listWrap = !namesEqual(argument(record, 1), "N");
}

void executeSetTabs(RunContext& run, const StatementRecord& record) {
    run.settings.tabCount = std::atoi(argument(record, 1).c_str());
}
