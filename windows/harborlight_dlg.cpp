#include "windows/harborlight_dlg.h"

#include "resources/resource_ids.h"

const MessageEntry CHarborlightDlg::kMessages[] = {
    OnTimerMessage(&CHarborlightDlg::OnRunTimer),
    EndOfMessages(),
};

const MessageMap CHarborlightDlg::kMessageMap = {&CDHtmlDialog::kMessageMap, kMessages};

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
    if (!CDHtmlDialog::OnInitDialog()) {
        return FALSE;
    }
    const HICON icon = LoadIconW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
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
