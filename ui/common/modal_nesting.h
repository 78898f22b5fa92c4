// The nesting of modal dialogs, and the program's hook that disables its work windows while one
// runs. The designer's hook disables and enables its designer frames, Object Manager and Project
// Manager; the test-run program has none.
//
// A ModalRun lives for one modal loop. The outermost run disables the work windows when it
// begins and enables them again when it ends; nested runs leave them alone, so that closing an
// inner dialog does not enable windows while the outer one still runs.
#pragma once

using ModalWindowsHook = void (*)(bool enable);

// Installs the hook (null: none) and answers the previous one.
ModalWindowsHook setModalWindowsHook(ModalWindowsHook hook);
// The number of modal loops running now.
int modalDepth();

class ModalRun {
public:
    ModalRun();
    ~ModalRun();
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;
};
