// Feeds arbitrary bytes to the object file reader: it must refuse or read them, never crash,
// and a tree that it reads must write back to the bytes that read it again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "objects/object_file.h"
#include "objects/object_instance.h"

namespace {

int silent(const MessageRequest&) {
    return MessageButtonOk;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const MessageBoxHandler installed = setMessageBoxHandler(silent);
    (void)installed;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (int textForm = 1; textForm >= 0; --textForm) {
        std::unique_ptr<ObjectInstance> root(loadObjectFileBytes(bytes, textForm));
        if (root && textForm) {
            const std::string written = objectFileBytes(*root);
            std::unique_ptr<ObjectInstance> again(loadObjectFileBytes(written, 1));
            if (!again || objectFileBytes(*again) != written) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
