// PROTECTBLOCK and PROTECT: blocks of the user's own code, carried over from the backup of the
// previous version of the output file.
#include <vector>

#include "generator/backups.h"
#include "generator/driver_library.h"
#include "generator/expression.h"
#include "generator/generation_progress.h"
#include "generator/generator_messages.h"
#include "generator/name_compare.h"
#include "generator/orphan_blocks.h"
#include "generator/output_file.h"
#include "generator/run_loop.h"
#include "generator/run_settings.h"
#include "generator/statement_handlers.h"

namespace {

bool cancelled() {
    return generationProgress && generationProgress->cancelled;
}

// The user's lines of the block with the tag, from the backup of the current output file.
void copyProtectedLines(OutputFile& output, const std::string& tag) {
    if (!generationProgress) {
        return;
    }
    const GeneratedFile* file = backupOf(generationProgress->outputFile);
    std::vector<std::string> lines;
    if (!file || !readTextLines(file->backupPath, lines)) {
        return;
    }
    noteCarriedTag(generationProgress->outputFile, tag);
    for (const std::string& line : protectedBlockLines(lines, tag)) {
        output.write(line);
        output.write('\n');
    }
}

// The driver lines up to END PROTECT, written when write is set, then the closing line.
void writeProtectDefault(DriverLibrary& driver, OutputFile& output, bool write) {
    std::string line;
    while (!cancelled() && driver.readLine(line)) {
        if (containsUnderMode(line, blockKeywords.end) &&
            containsUnderMode(line, blockKeywords.protectClose)) {
            if (runSettings.pendingCondition != ConditionFalse && runSettings.tabCount >= 1) {
                writeTabs(output);
            }
            writeWithEndMarkers(output, line + '\n');
            return;
        }
        if (write) {
            output.write(line);
            output.write('\n');
        }
    }
}

}  // namespace

bool executeProtect(const StatementRecord& record, const std::string& line, size_t position,
                    DriverLibrary& driver, OutputFile& output, int mode) {
    // A tag that evaluates to nothing could never be found again: it is refused like a missing one.
    const std::string tag = record.token(1).empty() ? std::string() : evaluateExpression(record.token(1));
    if (tag.empty()) {
        showGeneratorError(msgProtectBlockSyntax);
        return false;
    }
    output.write("qpb_begin ");
    output.write(tag);
    output.write(' ');
    const size_t restStart = position + static_cast<size_t>(record.length) + 1;
    if (restStart < line.size()) {
        output.write(line.substr(restStart));
    }
    const bool known = generationProgress && backupHasTag(generationProgress->outputFile, tag);
    if (known) {
        copyProtectedLines(output, tag);
    }
    if (mode == 1) {
        writeProtectDefault(driver, output, !known);
    }
    if (generationProgress) {
        generationProgress->outputColumn = 0;
    }
    return true;
}
