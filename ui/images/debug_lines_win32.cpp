/*
 * Passes each line as an argument, keeping its percent signs literal.
 */
#include "qarvo/core/qarvo_debug.h"
#include "ui/images/gif_image_format.h"

void platformDebugLine(const std::string& line) {
    qarvoDebug("%s", line.c_str());
}
