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

COptimizedDlg::COptimizedDlg(const std::optional<MemorySample>& sample, CWnd* parent)
    : CDHtmlDialog(IDD_OPTIMIZED_DIALOG, IDR_HTML_OPTIMIZED_DIALOG, parent), sample_(sample) {}

void COptimizedDlg::DoDataExchange(CDataExchange* exchange) {
    CDHtmlDialog::DoDataExchange(exchange);
}

// The window keeps the template's empty caption and sets no icons: it only shows its page.
BOOL COptimizedDlg::OnInitDialog() {
    CDHtmlDialog::OnInitDialog();
    WriteSample();
    return TRUE;
}

// The page draws its ring and says whether the figures could be read from these elements;
// they reach it whenever it binds.
void COptimizedDlg::WriteSample() {
    WriteFiguresInto(*this, FiguresOf(sample_));
    SetElementHtml(L"usedshare", FormatUsedShare(sample_).c_str());
}

HRESULT COptimizedDlg::OnCloseClick(IHTMLElement* /*element*/) {
    OnCancel();
    return S_OK;
}
