// Set-up calls whose subjects this platform does not have: common controls, control
// containers, the shell manager and visual managers. They hold what they are given and do
// nothing else.
#pragma once

#include "platform/framework/wintypes.h"

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls);
void AfxEnableControlContainer();

class CShellManager {};

class CMFCVisualManager {
  public:
    virtual ~CMFCVisualManager() = default;
    template <class Manager>
    static void SetDefaultManager() {
        static Manager manager;
        default_manager_ = &manager;
    }
    static const CMFCVisualManager* GetInstance() { return default_manager_; }

  private:
    static inline const CMFCVisualManager* default_manager_ = nullptr;
};

class CMFCVisualManagerWindows : public CMFCVisualManager {};
