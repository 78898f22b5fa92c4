/*
 * Switches the statement delimiter and rebuilds the block keywords to match.
 */
#include "generator/run/run_settings.h"

void RunSettings::changeDelimiter(char newDelimiter) {
    delimiter = newDelimiter;
    keywords = BlockKeywords(newDelimiter);
}
