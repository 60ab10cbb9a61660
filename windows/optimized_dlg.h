// The completion window: the completion page fills it and draws the memory sample the run
// ended with; its close mark closes it.
#pragma once

#include <optional>

#include "platform/afx.h"
#include "run/memory_figures.h"

class COptimizedDlg : public CDHtmlDialog {
  public:
    // `sample` is the reading the post-run figures were made from; none when it failed.
    explicit COptimizedDlg(const std::optional<MemorySample>& sample, CWnd* parent = nullptr);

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

    void WriteSample();

    std::optional<MemorySample> sample_;
};
