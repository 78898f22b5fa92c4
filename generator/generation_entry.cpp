// generateForObject: the first source driver of the object's type, run over the library in the
// home directory.
#include "generator/generation_run.h"

#include "generator/generator_messages.h"
#include "generator/generator_ui.h"
#include "generator/program_values.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"

// Returns 1 only for a completed run; an unsupported type, a refusal from the editor, a driver
// that is not found and a cancelled run all give 0. A null object is treated like an unsupported
// type.
int generateForObject(void* owner, ObjectInstance* object) {
    const ObjectDefinition* definition =
        object ? findObjectDefinition(object->getProperty("isA").data()) : nullptr;
    if (!definition || definition->driverNames().empty()) {
        showGeneratorMessage(msgGenerationNotSupported, MessageStyleOk | MessageStyleExclamation);
        return 0;
    }
    GeneratorUi& ui = generatorUi();
    std::string editorFile;
    const bool editorOpen = ui.sourceEditorOpen(editorFile);
    // Asked before the run starts, so a refusal leaves nothing to undo.
    if (editorOpen && !ui.sourceEditorNewFile()) {
        return 0;
    }
    const std::string driverName = definition->driverNames().front().data();
    const int result = runSourceDriver(owner, driverName, driverLibraryPath);
    // The editor gets its file back only after a completed run.
    if (result == 1 && editorOpen) {
        ui.sourceEditorLoad(editorFile);
    }
    return result;
}
