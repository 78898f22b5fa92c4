/*
 * Builds object trees in memory for the generator's tests to run drivers against. The projects
 * start from an object that carries just a type and a name, and addObject hangs further objects
 * into its named containers, window by window and control by control. The caller owns the root
 * through the returned pointer; the children are held by raw pointer.
 */
#include "tests/generator/run/project_builder.h"

#include "objects/object_instance.h"

namespace {

// "isA" holds the type and "Name" the value that drivers read, as in win.Name.
std::unique_ptr<ObjectInstance> namedObject(const std::string& type, const std::string& name) {
    auto object = std::make_unique<ObjectInstance>();
    object->setProperty("isA", YxCString(type.c_str()));
    object->setProperty("Name", YxCString(name.c_str()));
    return object;
}

}  // namespace

ObjectInstance* addObject(ObjectInstance& parent, const std::string& container,
                          const std::string& type, const std::string& name) {
    // After release() no smart pointer holds the object; it is handed to the container. The
    // returned pointer is for adding children or properties, not for deleting.
    ObjectInstance* object = namedObject(type, name).release();
    parent.container(container.c_str())->add(object);
    return object;
}

std::unique_ptr<ObjectInstance> demoProject() {
    auto project = namedObject("Application", "Demo");
    // The order of adding is the order in which loops meet the objects: tests expect Main before
    // About, and OK before Hello.
    ObjectInstance* main = addObject(*project, "Windows", "Frame", "Main");
    addObject(*main, "Controls", "Button", "OK");
    addObject(*main, "Controls", "Label", "Hello");
    ObjectInstance* about = addObject(*project, "Windows", "Frame", "About");
    addObject(*about, "Controls", "Label", "Version");
    return project;
}

std::unique_ptr<ObjectInstance> systemOptionsWithBackupDir(const std::string& directory) {
    auto options = std::make_unique<ObjectInstance>();
    options->setProperty("BackupDir", YxCString(directory.c_str()));
    return options;
}

std::unique_ptr<ObjectInstance> largeProject(int windows, int controlsPerWindow) {
    auto project = namedObject("Application", "Large");
    for (int w = 0; w < windows; ++w) {
        // Control names start again at Control0 in each window. largeProject(2, 3) makes 9
        // objects: the application, 2 windows and 6 controls.
        ObjectInstance* window =
            addObject(*project, "Windows", "Frame", "Window" + std::to_string(w));
        for (int c = 0; c < controlsPerWindow; ++c) {
            ObjectInstance* control =
                addObject(*window, "Controls", "Button", "Control" + std::to_string(c));
            control->setProperty("Text", YxCString(("Caption " + std::to_string(c)).c_str()));
        }
    }
    return project;
}
