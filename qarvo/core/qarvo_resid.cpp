#include "qarvo/core/qarvo_resid.h"

#include "qarvo/core/qarvo_app.h"

HINSTANCE QarvoResId::module() const {
    if (library) {
        // A resource library stays loaded for the life of the process, like the string table.
        HINSTANCE lib = GetModuleHandleA(library);
        if (!lib)
            lib = LoadLibraryA(library);
        return lib;
    }
    if (qarvoApp && qarvoApp->instance())
        return qarvoApp->instance();
    return GetModuleHandleA(nullptr);
}
