// Base of the drawing tools (pens, brushes, fonts, regions). Header-only and free of Windows
// headers, so that portable code can hold and delete tools through this base. The Win32 tool
// classes keep their GDI object here; each deletes it in its own destructor unless it is a
// stock object, which is never deleted.
#pragma once

class QarvoDrawTool {
public:
    QarvoDrawTool() = default;
    QarvoDrawTool(const QarvoDrawTool&) = delete;
    QarvoDrawTool& operator=(const QarvoDrawTool&) = delete;
    virtual ~QarvoDrawTool() = default;

    // The GDI object (HPEN, HBRUSH, HFONT, HRGN), or null when it could not be made.
    void* handle() const { return handle_; }
    bool isStock() const { return stock_; }
    bool isValid() const { return handle_ != nullptr; }

protected:
    void* handle_ = nullptr;
    bool stock_ = false;
};
