/*
 * Saves a project through a writer that keeps the new contents apart until commit, with the backup
 * made in between. The resulting report then decides whether the changed flag and the recent files
 * are updated.
 */
#include "shell/core/project_save.h"

#include "foundation/file_io.h"
#include "shell/core/recent_files.h"

std::string backupPathFor(const std::string& path) {
    const size_t nameStart = path.find_last_of("\\/:");
    const size_t dot = path.rfind('.');
    // "c:\v1.2\shop" has its last dot in a directory and becomes "c:\v1.2\shop.bak"; "shop.prj"
    // becomes "shop.bak".
    const bool hasExtension =
        dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart);
    return (hasExtension ? path.substr(0, dot) : path) + ".bak";
}

ProjectSaveReport saveProjectFile(const std::string& path, std::string_view bytes,
                                  bool keepBackup) {
    return saveProjectFile(
        path, [bytes](SafeFileWriter& writer) { return writer.write(bytes); }, keepBackup);
}

ProjectSaveReport saveProjectFile(const std::string& path,
                                  const std::function<bool(SafeFileWriter&)>& writeContents,
                                  bool keepBackup) {
    ProjectSaveReport report;
    SafeFileWriter writer(path);
    if (!writer.open() || !writeContents(writer)) {
        writer.abandon();
        return report;
    }
    // This has to precede the commit, while the path still holds the previous contents.
    if (keepBackup) {
        std::string previous;
        const FileRead read = readWholeFile(path, previous);
        if (read == FileRead::Read) {
            report.backupFailed = !writeFileSafely(backupPathFor(path), previous);
        } else if (read != FileRead::Missing) {
            // A missing file is a first save and no failure; any other read error is reported, but
            // the commit still goes ahead.
            report.backupFailed = true;
        }
    }
    report.saved = writer.commit();
    return report;
}

bool recordProjectSave(const ProjectSaveReport& report, const std::string& path,
                       int& projectModified, RecentFiles& recentFiles) {
    if (!report.saved) {
        return false;
    }
    projectModified = 0;
    return recentFiles.add(path);
}
