// INPUT, COPYFILE, COPYSOURCE, EXEC and the settings statements.
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "generator/driver_library.h"
#include "generator/expression.h"
#include "generator/file_copy.h"
#include "generator/generator_ui.h"
#include "generator/name_compare.h"
#include "generator/output_file.h"
#include "generator/program_values.h"
#include "generator/run_loop.h"
#include "generator/run_settings.h"
#include "generator/statement_handlers.h"
#include "generator/variables.h"

namespace {

std::string argument(const StatementRecord& record, size_t index) {
    return evaluateExpression(record.token(index));
}

std::string withNativeSeparators(std::string path) {
    std::replace(path.begin(), path.end(), '/', kPathSeparator);
    return path;
}

}  // namespace

// Runs another member of the same library in place, writing to the same output. The read position
// is taken before the seek, which moves it, and is restored once the included driver ends.
// Includes can nest, since interpreting the member may lead back here.
void executeInput(const StatementRecord& record, DriverLibrary& driver, OutputFile& output) {
    const std::string name = argument(record, 1);
    const DriverLibrary::ReadPosition returnTo = driver.readPosition();
    // A member that is not in the library has been reported; the includer goes straight on.
    if (driver.seekToMember(name) == 0) {
        return;
    }
    InputPositionStack& positions = inputPositions();
    // Remembers the stack height so that leftover entries can be dropped. With 2 entries on entry
    // the push makes 3; if the included driver ends early and leaves 4, the loop pops back to 2.
    const unsigned depth = positions.count();
    positions.push(returnTo.at);
    interpretDriver(driver, output);
    // However the included driver ended, the includer goes on after its INPUT line.
    while (positions.count() > depth) {
        positions.pop();
    }
    driver.restore(returnTo);
}

// The statement names the target first, the reverse of copyFileAsking. Its result is ignored, so a
// refused or failed copy does not stop the driver.
void executeCopyFile(const StatementRecord& record) {
    const std::string target = argument(record, 1);
    const std::string source = argument(record, 2);
    if (target.empty() || source.empty()) {
        return;
    }
    copyFileAsking(withNativeSeparators(source), withNativeSeparators(target));
}

// Copies a text file into the output line by line. An empty path or a file that cannot be opened
// adds nothing, and a last line without a line end gains one.
void executeCopySource(const StatementRecord& record, OutputFile& output) {
    const std::string path = argument(record, 1);
    if (path.empty()) {
        return;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return;
    }
    std::string line;
    while (std::getline(file, line)) {
        // The output writes its own line end: a CR of the file's CR LF is not doubled.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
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

// Only the first character counts; an empty value keeps the current delimiter.
void executeSetDelimiter(const StatementRecord& record) {
    const std::string value = argument(record, 1);
    if (!value.empty()) {
        setDelimiter(value[0]);
    }
}

// Longer text is cut to the limit, and an empty value keeps the current separator.
void executeSetSeparator(const StatementRecord& record) {
    const std::string value = argument(record, 1);
    if (!value.empty()) {
        runSettings.listSeparator = value.substr(0, kListSeparatorLimit);
    }
}

// Anything but "Y", even an empty value, switches this off.
void executeSetArrayDup(const StatementRecord& record) {
    runSettings.arrayDuplicates = namesEqual(argument(record, 1), "Y") ? 1 : 0;
}

// The default runs the other way here: only "N" switches wrapping off.
void executeSetListWrap(const StatementRecord& record) {
    runSettings.listWrap = namesEqual(argument(record, 1), "N") ? 0 : 1;
}

void executeSetTabs(const StatementRecord& record) {
    // Text that does not start with a number gives 0, and trailing text is ignored, so "4x" gives
    // 4.
    runSettings.tabCount = std::atoi(argument(record, 1).c_str());
}
