/*
 * Defines the program-wide settings and resets them, setting the delimiter through its own call.
 */
#include "generator/run_settings.h"

#include "generator/statement.h"

RunSettings runSettings;

void resetRunSettings() {
    runSettings = RunSettings();
    setDelimiter('$');
}
