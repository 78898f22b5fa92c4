// A mouse cursor: a system cursor by its IDC_ number (32512 arrow, 32513 I-beam, 32514 wait,
// 32515 cross, 32640..32645 sizing) or a cursor resource of the program. Cursors are shared
// system objects; deleting the wrapper leaves the cursor alone.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_resid.h"

class QARVO_API QarvoCursor {
public:
    explicit QarvoCursor(int systemId);
    explicit QarvoCursor(const QarvoResId& id);
    virtual ~QarvoCursor() = default;

    HCURSOR handle() const { return handle_; }

private:
    HCURSOR handle_ = nullptr;
};
