/*
 * Writes a time into the "TimeStamp" of module objects after a change. An Application spreads the
 * stamp down over its dialogs and windows, while another object sends it up its parent chain to a
 * single module.
 */
#include "shell/core/change_stamps.h"

#include "foundation/yxstring.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"

namespace {

void stampEvery(ObjectInstance& application, const char* containerName, long time,
                bool onlyApplicationModule) {
    ObjectContainer* objects = application.findContainer(containerName, kExistingContainer);
    if (!objects)
        return;
    const YxCString applicationName = application.getProperty("Name");
    for (unsigned i = 0; i < objects->count(); ++i) {
        ObjectInstance* object = objects->at(i);
        if (onlyApplicationModule) {
            const YxCString module = object->getProperty("ModuleName");
            // With the application named "Shop", a window whose module is "Shop" is stamped and
            // one whose module is "Tools" is skipped.
            if (!module.isEmpty() && module != "Default" && module != applicationName)
                continue;
        }
        object->setLongProperty("TimeStamp", time);
    }
}

}  // namespace

void stampChangedModule(ObjectInstance* object, long time) {
    if (!object)
        return;
    if (object->getProperty("isA") == "Application") {
        stampEvery(*object, "Dialogs", time, false);
        stampEvery(*object, "Windows", time, true);
        return;
    }
    // The walk begins with the object itself and stops at the first match, so modules further out
    // keep their stamps.
    for (ObjectInstance* o = object; o; o = o->parentObject()) {
        if (o->findProperty("ModuleName")) {
            o->setLongProperty("TimeStamp", time);
            return;
        }
    }
}
