// The About box: a classic dialog from its template naming the product and its version.
#pragma once

#include "platform/afx.h"

class CAboutDlg : public CDialogEx {
  public:
    CAboutDlg();

  protected:
    void DoDataExchange(CDataExchange* exchange) override;
    const MessageMap* GetMessageMap() const override { return &kMessageMap; }

  private:
    static const MessageEntry kMessages[];
    static const MessageMap kMessageMap;
};
