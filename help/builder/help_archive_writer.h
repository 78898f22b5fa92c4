// Writes help pages parsed from their sources into the help archive format.
//
// The archive is built so that the reader's lookups cannot be misled: every directory id is
// unique and never 0 or 4294967295, pictures are entries of type 2, runs are in ascending order,
// paragraphs are shorter than 65535 bytes and the contents page is the first page entry.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "help/builder/help_source.h"

// Reads the bytes of a picture file named by a page source.
using HelpPictureLoader =
    std::function<bool(const std::string& name, std::vector<unsigned char>& bytes)>;

// Answers false with a message, and no bytes, for a duplicate id, topic or context, a link to an
// unknown topic, a missing or unreadable picture, or not exactly one contents page.
bool writeHelpArchive(const std::vector<HelpSourcePage>& pages,
                      const HelpPictureLoader& loadPicture, std::vector<unsigned char>& archive,
                      std::string& error);
