// HTML dialogs: a dialog whose whole client area is a page from the program's resources. Events
// that reach the page's document are dispatched by the id of the element they occurred at,
// through an element-event table; the dialog writes element content by id.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/framework/dialog.h"

// The element an event occurred at.
struct IHTMLElement {
    std::wstring id;
};

class CDHtmlDialog;

// The receiver of a page's events: its element-event table names the element id, the event
// and the handler, a member of the HTML dialog class that shows the page.
class CDHtmlEventSink {
  public:
    using ElementEventHandler = HRESULT (CDHtmlDialog::*)(IHTMLElement*);

    struct ElementEventEntry {
        DISPID event;
        LPCWSTR element_id;  // null closes the table
        ElementEventHandler handler;
    };

    struct ElementEventMap {
        const ElementEventMap* base;
        const ElementEventEntry* entries;
    };

    virtual ~CDHtmlEventSink() = default;

    static const ElementEventMap kElementEventMap;

  protected:
    virtual const ElementEventMap* GetElementEventMap() const { return &kElementEventMap; }
    // The table entry for an event at the element with this id: the first whose event and
    // element id match exactly; null without one.
    const ElementEventEntry* FindElementEvent(DISPID event, const std::wstring& source_id) const;

  private:
    static const ElementEventEntry kElementEvents[];
};

template <class Window>
CDHtmlEventSink::ElementEventEntry OnElementClick(LPCWSTR element_id,
                                                  HRESULT (Window::*handler)(IHTMLElement*)) {
    return {DISPID_HTMLELEMENTEVENTS_ONCLICK, element_id,
            static_cast<CDHtmlEventSink::ElementEventHandler>(handler)};
}

inline CDHtmlEventSink::ElementEventEntry EndOfElementEvents() {
    return {0, nullptr, nullptr};
}

class CDHtmlDialog : public CDialog, public CDHtmlEventSink, private platform::PageEvents {
  public:
    CDHtmlDialog(UINT template_id, UINT html_resource_id, CWnd* parent = nullptr);
    ~CDHtmlDialog() override;

    // Creates the page view and starts the navigation to the page; FALSE, with the window
    // destroyed, when no page view can be made.
    BOOL OnInitDialog() override;

    // Replaces the inner HTML of the element with this id. The content is remembered and
    // written again whenever a document of the page is bound, so writes made before the page
    // is ready, or before it reloads, are not lost.
    void SetElementHtml(LPCWSTR element_id, LPCWSTR html);

    // The matching entry's handler handles the event; without one the answer is
    // DISP_E_MEMBERNOTFOUND.
    HRESULT DispatchElementEvent(DISPID event, const std::wstring& source_id);

    bool IsDocumentBound() const { return document_bound_; }

    static const MessageMap kMessageMap;

  protected:
    const MessageMap* GetMessageMap() const override { return &kMessageMap; }

  private:
    static const MessageEntry kMessages[];

    void OnDestroy();
    void OnNavigationStarting() override;
    void OnDocumentReady() override;
    HRESULT OnElementEvent(DISPID event, const std::wstring& source_id) override;
    std::vector<MenuItem> ContextMenuAdditions() override;
    void OnContextMenuCommand(UINT_PTR id) override;

    UINT html_resource_id_;
    std::unique_ptr<platform::PageView> page_;
    bool document_bound_ = false;
    std::vector<std::pair<std::wstring, std::wstring>> remembered_content_;
};
