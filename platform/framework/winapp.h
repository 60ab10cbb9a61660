// The application object: constructed during static initialisation, its InitInstance called by
// the entry point, which turns the outcome into the process's exit code.
#pragma once

#include <string>

#include "platform/framework/wnd.h"

class CWinApp {
  public:
    // Without a name the application takes the executable's file name.
    explicit CWinApp(LPCWSTR app_name = nullptr);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    // False: no message loop of its own; the entry point goes straight to ExitInstance.
    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();

    void SetRegistryKey(LPCWSTR key);

    CWnd* m_pMainWnd = nullptr;
    std::wstring m_pszAppName;
    std::wstring m_pszRegistryKey;
    DWORD m_dwRestartManagerSupportFlags = 0;
};

constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_RESTART = 0x01;

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();

namespace platform {
// Runs the application object's life on the backend that the entry point installed.
int RunApplication();
}  // namespace platform
