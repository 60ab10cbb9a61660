// Confines the engine's web processes in the engine's own sandbox, where the system lets it.
#pragma once

#include <webkit2/webkit2.h>

namespace platform::gtk {

// Turns the sandbox on for the context when a trial confinement succeeds here; otherwise leaves
// it off and says so once on standard error, since the engine would abort the program when it
// cannot start a confined process.
void ConfineWebProcesses(WebKitWebContext* context);

}  // namespace platform::gtk
