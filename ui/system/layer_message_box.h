// Shows the system's messages through the framework's message box, so that the layer's test
// hook (QarvoDialogScript) answers and records them like every other dialog. The programs call
// useLayerMessageBoxes once at start-up; it answers the handler it replaced.
#pragma once

#include "ui/messages/message_box.h"

MessageBoxHandler useLayerMessageBoxes();
