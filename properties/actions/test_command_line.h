// The command line that starts the test-run program on a project file, optionally naming one
// window or dialog of it. The program and file paths are quoted, so that blanks in a home or
// project directory reach the test-run program as part of one token; the line has no length cap.
#pragma once

#include <string>

enum class TestTarget { Application, Window, Dialog };

// The temporary project file of a test run, in the working directory.
constexpr const char* kTestCopyName = "qtryout.tmp";

// "<home>\qtryout.exe" "<file>", then for a window " -w<name>" or a dialog " -d<name>" (quoted
// as well when the name holds a blank or a tab).
std::string testCommandLine(const std::string& homeDirectory, const std::string& projectFile,
                            TestTarget target = TestTarget::Application,
                            const std::string& name = std::string());
