// The completion window: the completion page fills it; its close mark closes it.
#pragma once

#include "platform/afx.h"

class COptimizedDlg : public CDHtmlDialog {
  public:
    explicit COptimizedDlg(CWnd* parent = nullptr);

    HRESULT OnCloseClick(IHTMLElement* element);

  protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override { return &kMessageMap; }
    const ElementEventMap* GetElementEventMap() const override { return &kElementEventMap; }

  private:
    static const MessageEntry kMessages[];
    static const MessageMap kMessageMap;
    static const ElementEventEntry kElementEvents[];
    static const ElementEventMap kElementEventMap;
};
