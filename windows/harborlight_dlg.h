// The main window: the main page fills it; it shows the memory figures and runs the
// optimization runs; its system menu opens the About box; its close mark ends the program.
#pragma once

#include "platform/afx.h"

class CHarborlightDlg : public CDHtmlDialog {
  public:
    explicit CHarborlightDlg(CWnd* parent = nullptr);

    HRESULT OnCloseClick(IHTMLElement* element);
    HRESULT OnRunClick(IHTMLElement* element);
    HRESULT OnStopClick(IHTMLElement* element);
    void OnRunTimer(UINT_PTR timer_id);
    void OnSystemCommand(UINT command, LPARAM position);

  protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override { return &kMessageMap; }
    const ElementEventMap* GetElementEventMap() const override { return &kElementEventMap; }

    static const MessageMap kMessageMap;
    static const ElementEventMap kElementEventMap;

  private:
    static const MessageEntry kMessages[];
    static const ElementEventEntry kElementEvents[];

    void AppendAboutItem();
    void StartRunController();
    void CompleteRun();
    void ShowMeasuredFigures();
};
