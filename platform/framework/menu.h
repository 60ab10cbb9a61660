// Menus as data: the items a window's system menu holds, shown by the backend as a popup.
#pragma once

#include <string>
#include <vector>

#include "platform/framework/wintypes.h"

struct MenuItem {
    UINT flags;  // MF_STRING, MF_SEPARATOR, MF_GRAYED
    UINT_PTR id;
    std::wstring text;  // "&" marks the access key; a tab separates the shortcut's label
    bool operator==(const MenuItem&) const = default;
};

class CMenu {
  public:
    BOOL AppendMenuW(UINT flags, UINT_PTR id = 0, LPCWSTR text = nullptr);
    const std::vector<MenuItem>& items() const { return items_; }

  private:
    std::vector<MenuItem> items_;
};

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text);

namespace platform {

// The standard items of the system menu of a window of this style: Minimize only with a
// minimize box, Maximize only with a maximize box, Size only with a sizing frame, Restore only
// while the window is minimised or maximised; Move and Close always.
std::vector<MenuItem> StandardSystemMenuItems(DWORD style, bool minimized_or_maximized = false);

}  // namespace platform
