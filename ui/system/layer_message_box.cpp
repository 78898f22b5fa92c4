#include "ui/system/layer_message_box.h"

#include "qarvo/dialogs/qarvo_message_box.h"
#include "qarvo/windows/qarvo_window.h"

namespace {

int showThroughLayer(const MessageRequest& request) {
    // An owner the framework does not know is replaced by the application's main window.
    QarvoWindow* owner = QarvoWindow::fromHandle(static_cast<HWND>(request.owner));
    QarvoMessageBox box(owner, request.text.c_str(), request.caption.c_str(), request.style);
    return box.answer();
}

}  // namespace

MessageBoxHandler useLayerMessageBoxes() {
    return setMessageBoxHandler(showThroughLayer);
}
