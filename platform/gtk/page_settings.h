// The settings every page view runs with: no developer tools, storage, windows, media or
// speculative connections; only what the program's pages use.
#pragma once

#include <webkit2/webkit2.h>

namespace platform::gtk {

// A new settings object, owned by the caller.
WebKitSettings* NewPageSettings();

}  // namespace platform::gtk
