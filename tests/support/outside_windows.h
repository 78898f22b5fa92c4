// Reading another process's windows, for the tests that start a real program under Wine and
// look at it from outside: paths as Wine names them, window texts and classes, the visible
// top-level windows of a process and the texts of a message box.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace outside {

// "/a/b" as Wine's drive Z: names it; a path with a drive stays as it is.
inline std::string windowsPath(const std::string& path) {
    std::string converted = !path.empty() && path[0] == '/' ? "Z:" + path : path;
    for (char& c : converted) {
        if (c == '/')
            c = '\\';
    }
    return converted;
}

inline std::string className(HWND hwnd) {
    char name[128] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

inline std::string windowText(HWND hwnd) {
    char text[512] = {};
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

inline BOOL CALLBACK collectWindow(HWND hwnd, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

// The visible top-level windows of the process (of every process for 0).
inline std::vector<HWND> topWindowsOf(DWORD process) {
    std::vector<HWND> all, found;
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&all));
    for (HWND hwnd : all) {
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        if ((process == 0 || owner == process) && IsWindowVisible(hwnd))
            found.push_back(hwnd);
    }
    return found;
}

inline std::vector<HWND> descendants(HWND parent) {
    std::vector<HWND> found;
    EnumChildWindows(parent, collectWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The texts of a message box's static controls, joined.
inline std::string messageBoxText(HWND box) {
    std::string text;
    for (HWND child : descendants(box)) {
        if (className(child) == "Static")
            text += windowText(child);
    }
    return text;
}

// A program started with a command line (and a current directory, when given), ended by force
// when it still runs at the end of the test.
class ChildProcess {
public:
    ChildProcess(std::string commandLine, const char* directory) {
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        started_ = CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                                  directory, &startup, &info_) != 0;
    }
    ~ChildProcess() {
        if (!started_)
            return;
        if (running()) {
            TerminateProcess(info_.hProcess, 1);
            WaitForSingleObject(info_.hProcess, 5000);
        }
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return started_; }
    bool running() const { return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }
    DWORD processId() const { return info_.dwProcessId; }
    // The process ended within the time with exit code 0 (a crash ends it with another code).
    bool waitForExit(DWORD milliseconds = 15000) {
        if (WaitForSingleObject(info_.hProcess, milliseconds) != WAIT_OBJECT_0)
            return false;
        DWORD code = 1;
        GetExitCodeProcess(info_.hProcess, &code);
        return code == 0;
    }
    std::vector<HWND> windows() const { return topWindowsOf(info_.dwProcessId); }

private:
    PROCESS_INFORMATION info_ = {};
    bool started_ = false;
};

}  // namespace outside
