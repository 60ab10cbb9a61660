#include "windows/optimized_dlg.h"

#include "resources/resource_ids.h"

const MessageEntry COptimizedDlg::kMessages[] = {
    EndOfMessages(),
};

const MessageMap COptimizedDlg::kMessageMap = {&CDHtmlDialog::kMessageMap, kMessages};

const CDHtmlEventSink::ElementEventEntry COptimizedDlg::kElementEvents[] = {
    OnElementClick(L"ButtonCancel", &COptimizedDlg::OnCloseClick),
    EndOfElementEvents(),
};

const CDHtmlEventSink::ElementEventMap COptimizedDlg::kElementEventMap = {
    &CDHtmlEventSink::kElementEventMap, kElementEvents};

COptimizedDlg::COptimizedDlg(CWnd* parent)
    : CDHtmlDialog(IDD_OPTIMIZED_DIALOG, IDR_HTML_OPTIMIZED_DIALOG, parent) {}

void COptimizedDlg::DoDataExchange(CDataExchange* exchange) {
    CDHtmlDialog::DoDataExchange(exchange);
}

// The window keeps the template's empty caption and sets no icons: it only shows its page.
BOOL COptimizedDlg::OnInitDialog() {
    CDHtmlDialog::OnInitDialog();
    return TRUE;
}

HRESULT COptimizedDlg::OnCloseClick(IHTMLElement* /*element*/) {
    OnCancel();
    return S_OK;
}
