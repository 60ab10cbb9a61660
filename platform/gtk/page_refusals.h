// What a page view refuses, whatever its page or another window asks: drops, printing and
// script dialogs. Nothing is shown for them.
#pragma once

#include <webkit2/webkit2.h>

namespace platform::gtk {

void RefuseOutsideRequests(WebKitWebView* view);

}  // namespace platform::gtk
