// The main window: the main page fills it; it shows the memory figures and runs the
// optimization runs; its system menu opens the About box; its close mark ends the program.
//
// Its members live in three files: this folder's harborlight_dlg.cpp (the tables, the set-up,
// the close mark and the system menu), run/run_controller.cpp (the run controller: the clicks
// on "run" and "stop", the run timer's ticks and the completion, with its state in
// run/run_state.h) and run/memory_figures.cpp (writing the measured figures into the page).
#pragma once

#include "platform/afx.h"

class CHarborlightDlg : public CDHtmlDialog {
  public:
    explicit CHarborlightDlg(CWnd* parent = nullptr);

    HRESULT OnCloseClick(IHTMLElement* element);
    void OnSystemCommand(UINT command, LPARAM position);
    // The run controller, in run/run_controller.cpp.
    HRESULT OnRunClick(IHTMLElement* element);
    HRESULT OnStopClick(IHTMLElement* element);
    void OnRunTimer(UINT_PTR timer_id);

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
    // In run/run_controller.cpp.
    void StartRunController();
    void CompleteRun();
    // In run/memory_figures.cpp.
    void ShowMeasuredFigures();
};
