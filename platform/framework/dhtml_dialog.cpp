/*
 * Implements the HTML dialog, which creates a page view after the base dialog's initialisation and
 * navigates it to this program's HTML resource. The view reports navigation, document readiness
 * and element events back through the PageEvents overrides. document_bound_ records whether a
 * ready document is attached, and it gates both element writes and event dispatch. Content written
 * by id is remembered and replayed on each document-ready.
 */
#include "platform/framework/dhtml_dialog.h"

#include <algorithm>

#include "platform/system/module_path.h"
#include "platform/bundle/res_address.h"
#include "platform/system/text.h"

// The base table holds only the terminator, so a dialog without its own table handles no element
// events.
const CDHtmlEventSink::ElementEventEntry CDHtmlEventSink::kElementEvents[] = {EndOfElementEvents()};

const CDHtmlEventSink::ElementEventMap CDHtmlEventSink::kElementEventMap = {nullptr,
                                                                            kElementEvents};

const CDHtmlEventSink::ElementEventEntry* CDHtmlEventSink::FindElementEvent(
    DISPID event, const std::wstring& source_id) const {
    // Maps are searched from the most derived to its bases, so a derived entry for the same event
    // and id is found first.
    for (const ElementEventMap* map = GetElementEventMap(); map != nullptr; map = map->base) {
        for (const ElementEventEntry* entry = map->entries; entry->element_id != nullptr; ++entry) {
            if (entry->event == event && source_id == entry->element_id) {
                return entry;
            }
        }
    }
    return nullptr;
}

const MessageEntry CDHtmlDialog::kMessages[] = {
    OnMessage(WM_DESTROY, &CDHtmlDialog::OnDestroy),
    EndOfMessages(),
};

const MessageMap CDHtmlDialog::kMessageMap = {&CDialog::kMessageMap, kMessages};

CDHtmlDialog::CDHtmlDialog(UINT template_id, UINT html_resource_id, CWnd* parent)
    : CDialog(template_id, parent), html_resource_id_(html_resource_id) {}

CDHtmlDialog::~CDHtmlDialog() {
    DestroyWindow();
}

BOOL CDHtmlDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    page_ = native_window()->CreatePageView(*this);
    if (!page_) {
        DestroyWindow();
        return FALSE;
    }
    const std::string module_path = platform::ModulePathUtf8();
    if (!module_path.empty()) {
        // With no module path known, no navigation starts and the view stays empty.
        page_->Navigate(platform::FormatPageAddress(module_path, html_resource_id_));
    }
    return TRUE;
}

HRESULT CDHtmlDialog::DispatchElementEvent(DISPID event, const std::wstring& source_id) {
    const ElementEventEntry* entry = FindElementEvent(event, source_id);
    if (entry == nullptr) {
        return DISP_E_MEMBERNOTFOUND;
    }
    IHTMLElement element{source_id};
    // The handler is called on this dialog through the member pointer, with an element that
    // carries only the id.
    return (this->*entry->handler)(&element);
}

void CDHtmlDialog::SetElementHtml(LPCWSTR element_id, LPCWSTR html) {
    const std::wstring id = element_id != nullptr ? element_id : L"";
    const std::wstring content = html != nullptr ? html : L"";
    auto known = std::find_if(remembered_content_.begin(), remembered_content_.end(),
                              [&id](const auto& entry) { return entry.first == id; });
    // Writing an id again replaces its remembered content rather than adding an entry, so only the
    // latest content is replayed.
    if (known != remembered_content_.end()) {
        known->second = content;
    } else {
        remembered_content_.emplace_back(id, content);
    }
    // Before a document is bound, the write is only remembered, and OnDocumentReady writes it
    // later.
    if (document_bound_ && page_) {
        page_->SetElementContent(platform::ToUtf8(id), platform::ToUtf8(content));
    }
}

void CDHtmlDialog::OnDestroy() {
    // Clearing the flag stops later writes and events from reaching a page. Dropping the view ends
    // the page.
    document_bound_ = false;
    page_.reset();
}

void CDHtmlDialog::OnNavigationStarting() {
    // A new navigation unbinds the old document, so writes are only remembered until the new one
    // is ready.
    document_bound_ = false;
}

void CDHtmlDialog::OnDocumentReady() {
    document_bound_ = true;
    for (const auto& [id, content] : remembered_content_) {
        page_->SetElementContent(platform::ToUtf8(id), platform::ToUtf8(content));
    }
}

HRESULT CDHtmlDialog::OnElementEvent(DISPID event, const std::wstring& source_id) {
    // Events are ignored while no document is bound, or while the window is disabled, as it is
    // when a modal dialog runs over it.
    if (!document_bound_ || !IsWindowEnabled()) {
        return DISP_E_MEMBERNOTFOUND;
    }
    return DispatchElementEvent(event, source_id);
}

// What the program appended to the system menu also ends the page's context menu, so it stays
// reachable where the desktop keeps Alt+Space for itself.
std::vector<MenuItem> CDHtmlDialog::ContextMenuAdditions() {
    return AppendedSystemMenuItems();
}

void CDHtmlDialog::OnContextMenuCommand(UINT_PTR id) {
    if (IsWindowEnabled()) {
        // The chosen item is sent as the system command it stands for, but only while the window
        // accepts input.
        SendMessage(WM_SYSCOMMAND, id, 0);
    }
}
