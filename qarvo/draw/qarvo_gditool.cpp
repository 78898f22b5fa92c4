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

void QarvoGdiTool::adoptStock(int number, unsigned kind) {
    HGDIOBJ object = GetStockObject(number);
    if (object && GetObjectType(object) != kind)
        object = nullptr;  // a pen made from a brush number would be selected as a brush
    adopt(object, true);
}
