/*
 * Runs the application as a single instance: if another process already holds the named mutex, it
 * exits at once. Otherwise it sets up the common controls, the shell manager and the visual
 * manager, then runs the main dialog modally until that dialog closes.
 */
#include "app/harborlight_app.h"

#include <cstdlib>

#include "windows/harborlight_dlg.h"

CHarborlightApp::CHarborlightApp() {
    m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART;
}

BOOL CHarborlightApp::InitInstance() {
    HANDLE instance_guard = CreateMutexW(nullptr, FALSE, L"Quillbright");
    // A zero timeout takes the mutex only if no other process owns it now; any other result exits,
    // including WAIT_ABANDONED from an owner that died.
    if (WaitForSingleObject(instance_guard, 0) != WAIT_OBJECT_0) {
        std::exit(1);
    }

    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    AfxEnableControlContainer();
    auto* shell_manager = new CShellManager;
    CMFCVisualManager::SetDefaultManager<CMFCVisualManagerWindows>();
    SetRegistryKey(L"Локальные приложения, созданные с помощью мастера приложений");

    CHarborlightDlg main_window;
    m_pMainWnd = &main_window;
    const INT_PTR result = main_window.DoModal();
    if (result == -1) {
        AfxTraceLine(
            L"Предупреждение. Не удалось создать диалоговое окно, поэтому работа приложения "
            L"неожиданно завершена.");
        AfxTraceLine(
            L"Предупреждение. При использовании элементов управления MFC для диалогового окна "
            L"невозможно #define _AFX_NO_MFC_CONTROLS_IN_DIALOGS.");
    }
    delete shell_manager;
    ReleaseMutex(instance_guard);
    // Returning FALSE ends the application once the dialog closes, instead of entering the message
    // pump.
    return FALSE;
}
