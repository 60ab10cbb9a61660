// Confines the engine's web processes in the engine's own sandbox, where the system lets it.
#pragma once

#include <webkit2/webkit2.h>

namespace platform::gtk {

// Starts the trial confinement as a child process, so that it runs while the toolkit starts and
// the first window is made rather than before the first page can load. Called once, before the
// toolkit starts and after the environment is settled.
void StartTrialConfinement();

// Turns the sandbox on for the context when the trial confinement succeeds here (waiting for the
// trial started above, or running it now if none was); otherwise leaves it off and says so once
// on standard error, since the engine would abort the program when it cannot start a confined
// process.
void ConfineWebProcesses(WebKitWebContext* context);

}  // namespace platform::gtk
