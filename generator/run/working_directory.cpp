/*
 * Enters the project's working directory and decides whether a target path lies inside it. Both
 * paths are made absolute and normalised, then compared component by component; a target outside
 * cancels the run. The answer for a relative path depends on the current directory, so enter the
 * working directory before testing one.
 */
#include "generator/run/working_directory.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "generator/run/generator_messages.h"
#include "generator/run/run_context.h"
#include "shell/state/program_state.h"

namespace fs = std::filesystem;

namespace {

unsigned directoryChanges = 0;

// Windows file names ignore letter case; elsewhere they do not.
bool sameComponent(const fs::path& a, const fs::path& b) {
#ifdef _WIN32
    const std::string x = a.string();
    const std::string y = b.string();
    if (x.size() != y.size()) {
        return false;
    }
    for (size_t i = 0; i < x.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(x[i])) !=
            std::toupper(static_cast<unsigned char>(y[i]))) {
            return false;
        }
    }
    return true;
#else
    return a == b;
#endif
}

// Works on the path's text, so the target need not exist yet: "/p/sub/../" becomes "/p/" and then
// "/p". An empty result means failure, which the caller treats as outside.
fs::path normalisedAbsolute(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) {
        return fs::path();
    }
    absolute = absolute.lexically_normal();
    // "dir/" and "dir" are the same directory.
    if (!absolute.has_filename() && absolute.has_parent_path() &&
        absolute != absolute.root_path()) {
        absolute = absolute.parent_path();
    }
    return absolute;
}

}  // namespace

void enterWorkingDirectory() {
    if (workingDirectory.empty()) {
        return;
    }
    std::error_code ignored;
    fs::current_path(workingDirectory, ignored);
    // Counted even if the change failed; an answer kept under the old count is then merely worked
    // out again.
    ++directoryChanges;
}

unsigned currentDirectoryChanges() {
    return directoryChanges;
}

bool liesInsideWorkingDirectory(const std::string& path) {
    std::error_code error;
    const fs::path base = normalisedAbsolute(workingDirectory.empty() ? fs::current_path(error)
                                                                      : fs::path(workingDirectory));
    const fs::path given(path);
    // "C:name" is taken from the current directory of drive C:, wherever that is.
    if (given.has_root_name() && !given.has_root_directory()) {
        return false;
    }
    const fs::path target = normalisedAbsolute(given);
    if (base.empty() || target.empty()) {
        return false;
    }
    // Whole components are compared because a plain text prefix would mislead: for base "/p/out",
    // the target "/p/output/a" differs at "output" and is outside.
    auto t = target.begin();
    for (auto b = base.begin(); b != base.end(); ++b, ++t) {
        if (b->empty()) {
            continue;  // the empty last element of a path that ends with a separator
        }
        if (t == target.end() || !sameComponent(*b, *t)) {
            return false;
        }
    }
    return true;
}

bool admitTarget(RunContext& run, const std::string& path) {
    if (liesInsideWorkingDirectory(path)) {
        return true;
    }
    showGeneratorError(msgOutsideWorkingDirectory, path.c_str());
    run.cancel();
    return false;
}
