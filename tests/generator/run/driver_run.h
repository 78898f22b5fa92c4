// A generation run over driver texts held in the test: a library packed from the members, a
// working directory and a backup directory of a fresh temporary directory, the demo project as
// the current project, and the scriptable seam.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/generator/support/fixture_files.h"
#include "tests/generator/support/scripted_ui.h"

class ObjectInstance;

class DriverRunTest : public ::testing::Test {
protected:
    DriverRunTest();
    ~DriverRunTest() override;

    // Runs the member "main.sdv" (or the named one) of a library of the members; answers the
    // result of runSourceDriver.
    int run(const std::map<std::string, std::string>& members,
            const std::string& driver = "main.sdv");
    // Runs the driver of the library file at the path.
    int runLibrary(const std::string& libraryPath, const std::string& driver = "main.sdv");
    // Runs a single driver text whose output goes to out.txt; answers the file's text. A fresh
    // run first removes the out.txt of an earlier one, which would otherwise be backed up.
    std::string output(const std::string& driverText, bool fresh = true);

    std::string work(const std::string& name) const;
    std::string backup(const std::string& name) const;
    std::string outputText(const std::string& name) const { return readFile(work(name)); }

    TemporaryDirectory dir;
    ScriptedUi ui;
    std::unique_ptr<ObjectInstance> project;
    std::unique_ptr<ObjectInstance> options;
    int lastResult = -1;

private:
    std::string previousDirectory_;
};

// The text with every LF written as CR LF, as generated files have it.
std::string crlf(const std::string& text);
