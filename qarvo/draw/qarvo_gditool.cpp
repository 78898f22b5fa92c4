#include "qarvo/draw/qarvo_gditool.h"

#include <windows.h>

QarvoGdiTool::~QarvoGdiTool() {
    if (handle_ && !stock_)
        DeleteObject(static_cast<HGDIOBJ>(handle_));
}

void QarvoGdiTool::adopt(void* object, bool stock) {
    if (handle_ && !stock_)
        DeleteObject(static_cast<HGDIOBJ>(handle_));
    handle_ = object;
    stock_ = stock;
}
