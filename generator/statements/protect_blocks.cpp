// PROTECTBLOCK and PROTECT: blocks of the user's own code, carried over from the previous version
// of the output file, read before it was replaced.
#include <vector>

#include "generator/run/backups.h"
#include "generator/library/driver_library.h"
#include "generator/language/expression.h"
#include "generator/run/run_context.h"
#include "generator/run/generator_messages.h"
#include "generator/language/name_compare.h"
#include "generator/run/output_file.h"
#include "generator/run/run_loop.h"
#include "generator/run/run_settings.h"
#include "generator/statements/orphan_blocks.h"
#include "generator/statements/statement_handlers.h"

namespace {

// Writes the user's lines of the block with the tag from the previous version of the current
// output file; false when that version holds no non-empty block with the tag.
bool copyProtectedLines(GeneratedFile& file, OutputFile& output, const std::string& tag) {
    ProtectBlockLines block;
    if (!file.blocks.findBlock(file.previousLines, tag, block)) {
        return false;
    }
    file.blocks.noteCarried(tag);
    for (size_t i = block.first; i < block.end; ++i) {
        output.write(withoutProtectLeader(file.previousLines[i], block.leader));
        output.write('\n');
    }
    return true;
}

// The driver lines up to END PROTECT, written when write is set, then the closing line.
void writeProtectDefault(RunContext& run, DriverLibrary& driver, OutputFile& output, bool write) {
    const BlockKeywords& keywords = run.settings.keywords;
    std::string line;
    while (!run.cancelled() && driver.readLine(line)) {
        if (containsUnderMode(line, keywords.end) &&
            containsUnderMode(line, keywords.protectClose)) {
            if (run.settings.pendingCondition != ConditionFalse && run.settings.tabCount >= 1) {
                writeTabs(run, output);
            }
            writeWithEndMarkers(run, output, line + '\n');
            return;
        }
        if (write) {
            output.write(line);
            output.write('\n');
        }
    }
}

}  // namespace

bool executeProtect(RunContext& run, const StatementRecord& record, const std::string& line,
                    size_t position, DriverLibrary& driver, OutputFile& output, ProtectMode mode) {
    // A tag that evaluates to nothing could never be found again: it is refused like a missing one.
    const std::string tag =
        record.token(1).empty() ? std::string() : evaluateExpression(record.token(1));
    if (tag.empty()) {
        showGeneratorError(msgProtectBlockSyntax);
        return false;
    }
    output.write("qpb_begin ");
    output.write(tag);
    output.write(' ');
    const size_t restStart = position + static_cast<size_t>(record.length) + 1;
    if (restStart < line.size()) {
        output.write(std::string_view(line).substr(restStart));
    }
    GeneratedFile* previous = backupOf(run.files, run.progress.outputFile);
    const bool known = previous && copyProtectedLines(*previous, output, tag);
    if (mode == ProtectMode::DefaultText) {
        writeProtectDefault(run, driver, output, !known);
    }
    run.progress.outputColumn = 0;
    return true;
}
