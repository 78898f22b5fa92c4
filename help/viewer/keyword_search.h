// The keyword search of the help viewer: the keywords that contain every typed word, ignoring
// the case of a-z, in the archive's order.
#pragma once

#include <string>
#include <vector>

#include "help/archive/help_archive.h"

std::vector<NameEntry> matchingKeywords(const std::vector<NameEntry>& keywords,
                                        const std::string& typed);
