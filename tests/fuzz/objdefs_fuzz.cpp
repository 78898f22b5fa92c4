// Feeds arbitrary bytes to the objdefs.obd reader: it must refuse or read them, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "objects/object_definition.h"
#include "objects/object_instance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (readObjectDefinitions(bytes)) {
        // Objects made from what was read must be whole.
        for (const ObjectDefinition* definition : objectDefinitions()) {
            ObjectInstance object(definition->typeName().data());
            ObjectInstance copy(object);
        }
    }
    clearObjectDefinitions();
    return 0;
}
