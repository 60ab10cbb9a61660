/*
 * Keeps one application object reachable through AfxGetApp and runs its life. RunApplication names
 * an unnamed application after the executable, then calls InitInstance and, on success, Run, or on
 * failure ExitInstance. Either result becomes the exit code, and 1 is returned when no application
 * exists.
 */
#include "platform/framework/winapp.h"

#include <filesystem>

#include "platform/system/module_path.h"
#include "platform/system/text.h"

struct ModuleInstance {};

namespace {

CWinApp* the_application = nullptr;
const ModuleInstance the_module;

}  // namespace

CWinApp::CWinApp(LPCWSTR app_name) {
    if (app_name != nullptr) {
        m_pszAppName = app_name;
    }
    // The most recently constructed application replaces any earlier one.
    the_application = this;
}

CWinApp::~CWinApp() {
    // Only clears the pointer when no later application has taken its place.
    if (the_application == this) {
        the_application = nullptr;
    }
}

// Registering for a restart after a crash has no counterpart on this platform.
BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    return 0;
}

void CWinApp::SetRegistryKey(LPCWSTR key) {
    m_pszRegistryKey = key != nullptr ? key : L"";
}

CWinApp* AfxGetApp() {
    return the_application;
}

CWnd* AfxGetMainWnd() {
    return the_application != nullptr ? the_application->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    // Every call answers the address of the same module object, so handles compare equal.
    return &the_module;
}

namespace platform {

int RunApplication() {
    CWinApp* application = AfxGetApp();
    if (application == nullptr) {
        return 1;
    }
    if (application->m_pszAppName.empty()) {
        application->m_pszAppName =
            ToWide(std::filesystem::path(ModulePathUtf8()).filename().string());
    }
    if (!application->InitInstance()) {
        return application->ExitInstance();
    }
    return application->Run();
}

}  // namespace platform
