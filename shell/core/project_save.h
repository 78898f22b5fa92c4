// Saving a project file with its backup. The new contents are written beside the project file
// first; only when all of them are written is the previous file copied to the ".bak" path and
// the project file replaced, so a failed save leaves the project file as it was.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class RecentFiles;
class SafeFileWriter;

// The same directory and base name with the extension ".bak" (appended when the name has no
// extension; dots in directory names do not count).
std::string backupPathFor(const std::string& path);

struct ProjectSaveReport {
    bool saved = false;         // the project file holds the new contents
    bool backupFailed = false;  // the previous contents could not be kept in the backup
};

// keepBackup: the option "Backups"; a backup is made only when the file exists already.
ProjectSaveReport saveProjectFile(const std::string& path, std::string_view bytes, bool keepBackup);
// The same with the new contents written by writeContents into the new file (false when they
// could not all be written): a project streams its object file there, with no copy of the
// whole file in memory.
ProjectSaveReport saveProjectFile(const std::string& path,
                                  const std::function<bool(SafeFileWriter&)>& writeContents,
                                  bool keepBackup);

// The shell's state after a save: a saved file clears the changed flag and becomes the newest
// recent file; a failed save changes neither. True when the recent files changed.
bool recordProjectSave(const ProjectSaveReport& report, const std::string& path,
                       int& projectModified, RecentFiles& recentFiles);
