// The application object: one instance per user session, the main window run modally.
#pragma once

#include "platform/afx.h"

class CHarborlightApp : public CWinApp {
  public:
    CHarborlightApp();

    BOOL InitInstance() override;
};
