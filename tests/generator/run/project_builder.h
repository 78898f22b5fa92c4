// Small projects for the generator's tests, built with the object model.
#pragma once

#include <memory>
#include <string>

class ObjectInstance;

// A new object of the type with the name, appended to the parent's container.
ObjectInstance* addObject(ObjectInstance& parent, const std::string& container,
                          const std::string& type, const std::string& name);

// The application "Demo" with the windows Main (controls Button OK, Label Hello) and About
// (control Label Version).
std::unique_ptr<ObjectInstance> demoProject();

// A system options object whose "BackupDir" is the directory.
std::unique_ptr<ObjectInstance> systemOptionsWithBackupDir(const std::string& directory);

// A project of windows × controlsPerWindow controls, for the benchmark.
std::unique_ptr<ObjectInstance> largeProject(int windows, int controlsPerWindow);
