/*
 * Holds the one installed layer as a plain pointer without owning it; a later install() replaces
 * it.
 */
#include "qarvo/core/qarvo_window_layer.h"

namespace {

QarvoWindowLayer* layer = nullptr;

}  // namespace

void QarvoWindowLayer::install(QarvoWindowLayer* installed) {
    layer = installed;
}

QarvoWindowLayer* QarvoWindowLayer::installed() {
    return layer;
}
