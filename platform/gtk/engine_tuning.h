// The web engine's settings that can only be given through the environment, before the
// toolkit starts.
#pragma once

namespace platform::gtk {

// Sets each tuning variable unless the user's environment already gives it, and clears the
// variables that would open the engine to other programs.
void TuneEngineEnvironment();

}  // namespace platform::gtk
