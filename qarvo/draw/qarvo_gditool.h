// A drawing tool that holds a GDI object of its own and deletes it when it goes.
#pragma once

#include "qarvo/core/qarvo_api.h"
#include "qarvo/draw/qarvo_drawtool.h"

class QARVO_API QarvoGdiTool : public QarvoDrawTool {
public:
    ~QarvoGdiTool() override;

protected:
    QarvoGdiTool() = default;
    // Takes ownership of object (may be null); stock objects are kept but never deleted.
    void adopt(void* object, bool stock);
    // Keeps the stock object of that number when it is of the kind (OBJ_PEN, OBJ_BRUSH, ...).
    void adoptStock(int number, unsigned kind);
};
