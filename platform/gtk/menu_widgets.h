// Menu items as GTK widgets: "&" becomes the access key, a tab's right side the shortcut.
#pragma once

#include <gtk/gtk.h>

#include <vector>

#include "platform/backend.h"

namespace platform::gtk {

void AppendMenuItems(GtkMenuShell* shell, const std::vector<MenuItem>& items, MenuChoice chosen);

}  // namespace platform::gtk
