// The web engine's settings that can only be given through the environment, before the
// toolkit starts.
#pragma once

namespace platform::gtk {

// Sets each variable unless the user's environment already gives it.
void TuneEngineEnvironment();

}  // namespace platform::gtk
