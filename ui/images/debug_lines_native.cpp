/*
 * Discards each line, so dumps sent here print nothing.
 */
#include "ui/images/gif_image_format.h"

void platformDebugLine(const std::string&) {}
