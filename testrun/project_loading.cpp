/*
 * Loads a project's object tree in three steps: the whole file into memory, the header check, then
 * the restore of the body. Each step runs only if the one before succeeded, and the caller gets
 * either a complete tree or null.
 */
#include "testrun/project_loading.h"

#include <memory>
#include <string>

#include "foundation/file_io.h"
#include "objects/bounded_reader.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "objects/object_message_ids.h"
#include "testrun/testrun_message_ids.h"
#include "ui/messages/message_box.h"

ObjectInstance* loadTestProject(const char* path) {
    std::string bytes;
    if (readWholeFile(path, bytes) != FileRead::Read) {
        messageBoxById(applicationMainWindow(), msgTestProjectUnreadable, kMessageCaption,
                       MessageStyleExclamation);
        return nullptr;
    }
    MemoryInputBuffer buffer(std::move(bytes));
    BoundedTextReader reader(buffer);
    // Uses the same reader as the restore below, so it has to come first.
    if (!checkObjectFileHeader(applicationMainWindow(), reader, kObjectFileTag, kObjectFileVersion,
                               kQuietHeaderCheck)) {
        return nullptr;
    }
    // Frees a partly restored tree on the failure return; only release() passes ownership to the
    // caller.
    std::unique_ptr<ObjectInstance> root(new ObjectInstance());
    if (!root->restoreFrom(reader, nullptr)) {
        // Half a tree would open windows that lack their parts: nothing of it is kept.
        messageBoxById(applicationMainWindow(), msgIncompatibleObjectFile, kMessageCaption,
                       MessageStyleExclamation);
        return nullptr;
    }
    return root.release();
}
