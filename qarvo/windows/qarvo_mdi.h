// Multiple-document windows.
//   QarvoMdiFrame   a frame with an MDI client window; the children get ids from firstChildId
//                   and are listed in windowMenu. Docked areas along its four sides hold bars;
//                   the MDI client takes what they leave. Commands 584, 585 and 586 cascade,
//                   tile and arrange the icons. Default handling is DefFrameProcA.
//   QarvoMdiChild   a child of the frame's MDI client (WM_MDICREATE); DefMDIChildProcA.
//   QarvoMdiDialog  an MDI child used as a dialog (framework class name "MDIDialogFrameCL").
#pragma once

#include "qarvo/windows/qarvo_frame.h"

class QarvoMenu;
class QarvoDockedArea;

enum { qarvoCmdCascade = 584, qarvoCmdTile = 585, qarvoCmdArrangeIcons = 586 };

class QARVO_API QarvoMdiFrame : public QarvoFrame {
public:
    QarvoMdiFrame(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                  QarvoMenu* windowMenu, int firstChildId);
    ~QarvoMdiFrame() override;

    // WM_SIZE lays out the docked areas and the client; the rest goes to DefFrameProcA.
    LRESULT handleMessage(QarvoEvent& event) override;
    int onCommand(QarvoEvent& event) override;

    HWND clientHwnd() const { return client_; }
    // Makes a docked area along a side (0 left, 1 right, 2 top, 3 bottom): a pane in which bars
    // sit, owned by the frame. Areas take their bands from the edges in the order they were
    // made (once shown); the client window takes the rest of the frame.
    QarvoDockedArea* addDockedArea(int side);
    // Places the docked areas and the client window in the frame's client area.
    void layoutClient();
    // The MDI child that is active, or null.
    QarvoWindow* activeChild() const;

private:
    HWND client_ = nullptr;
};

class QARVO_API QarvoMdiChild : public QarvoWindow {
public:
    QarvoMdiChild(QarvoMdiFrame* frame, QarvoSizer* sizer, DWORD style, const char* caption);
    ~QarvoMdiChild() override;

    LRESULT handleMessage(QarvoEvent& event) override;
    int createWindow() override;
    int show(int showCode) override;

    QarvoMdiFrame* frame() const { return frame_; }

protected:
    struct NoCreate {};
    QarvoMdiChild(NoCreate, QarvoMdiFrame* frame, QarvoSizer* sizer, DWORD style,
                  const char* caption);

private:
    QarvoMdiFrame* frame_;
};

class QARVO_API QarvoMdiDialog : public QarvoMdiChild {
public:
    QarvoMdiDialog(QarvoMdiFrame* frame, QarvoSizer* sizer, DWORD style, const char* caption,
                   int reserved1 = 0, int reserved2 = 0);
};
