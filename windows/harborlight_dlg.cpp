/*
 * Routes the main window's messages and page clicks to its handlers and prepares the window when
 * it opens. OnInitDialog adds the About item to the system menu, sets the icon and caption, then
 * starts the run controller, whose click and timer handlers these tables name.
 */
#include "windows/harborlight_dlg.h"

#include "resources/resource_ids.h"
#include "windows/about_dlg.h"

const MessageEntry CHarborlightDlg::kMessages[] = {
    OnSysCommandMessage(&CHarborlightDlg::OnSystemCommand),
    OnTimerMessage(&CHarborlightDlg::OnRunTimer),
    EndOfMessages(),
};

const MessageMap CHarborlightDlg::kMessageMap = {&CDHtmlDialog::kMessageMap, kMessages};

// Each name must match an element id in the main page, or its click is never routed.
const CDHtmlEventSink::ElementEventEntry CHarborlightDlg::kElementEvents[] = {
    OnElementClick(L"ButtonCancel", &CHarborlightDlg::OnCloseClick),
    OnElementClick(L"run", &CHarborlightDlg::OnRunClick),
    OnElementClick(L"stop", &CHarborlightDlg::OnStopClick),
    EndOfElementEvents(),
};

const CDHtmlEventSink::ElementEventMap CHarborlightDlg::kElementEventMap = {
    &CDHtmlEventSink::kElementEventMap, kElementEvents};

CHarborlightDlg::CHarborlightDlg(CWnd* parent)
    : CDHtmlDialog(IDD_HARBORLIGHT_DIALOG, IDR_HTML_HARBORLIGHT_DIALOG, parent) {}

void CHarborlightDlg::DoDataExchange(CDataExchange* exchange) {
    CDHtmlDialog::DoDataExchange(exchange);
}

BOOL CHarborlightDlg::OnInitDialog() {
    // When the base set-up fails, the method returns early, so no About item is added and no run
    // controller starts.
    if (!CDHtmlDialog::OnInitDialog()) {
        return FALSE;
    }
    AppendAboutItem();
    const HICON icon = LoadIconW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
    // The same icon serves as both the small and the large one.
    SetIcon(icon, FALSE);
    SetIcon(icon, TRUE);
    SetWindowTextW(L"Quillbright");
    StartRunController();
    return TRUE;
}

HRESULT CHarborlightDlg::OnCloseClick(IHTMLElement* /*element*/) {
    OnCancel();
    return S_OK;
}

// Without its text the item is left out, and the box cannot be reached.
void CHarborlightDlg::AppendAboutItem() {
    CMenu* system_menu = GetSystemMenu(FALSE);
    if (system_menu == nullptr) {
        return;
    }
    wchar_t text[256];
    if (LoadStringW(AfxGetInstanceHandle(), IDS_ABOUTBOX, text, std::size(text)) == 0) {
        return;
    }
    system_menu->AppendMenuW(MF_SEPARATOR);
    system_menu->AppendMenuW(MF_STRING, IDM_ABOUTBOX, text);
}

// The standard commands lie at 0xF000 and above, so the mask never mistakes one for About.
void CHarborlightDlg::OnSystemCommand(UINT command, LPARAM position) {
    // The system uses the low four bits of the command, so they are masked off before comparing.
    if ((command & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    // Every other command gets default handling, so moving, sizing and closing still work.
    DefWindowProc(WM_SYSCOMMAND, command, position);
}
