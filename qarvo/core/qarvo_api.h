// Export macro of the framework DLL qarvo32.dll. Inside the DLL (QARVO_BUILD_DLL) the classes and
// globals are exported; every other module imports them, so that the application object, the
// window map and the timer list exist once per process. The portable library (QARVO_STATIC, and
// every non-Windows build) has no DLL boundary.
#pragma once

#if defined(_WIN32) && !defined(QARVO_STATIC)
#if defined(QARVO_BUILD_DLL)
#define QARVO_API __declspec(dllexport)
#else
#define QARVO_API __declspec(dllimport)
#endif
#else
#define QARVO_API
#endif
