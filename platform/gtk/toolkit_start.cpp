/*
 * Prepares the engine's environment and confinement before GTK starts, then installs one
 * function-static backend that stays alive for the process, and returns it.
 */
#include "platform/gtk/toolkit_start.h"

#include <gtk/gtk.h>

#include "platform/backend.h"
#include "platform/gtk/engine_sandbox.h"
#include "platform/gtk/engine_tuning.h"
#include "platform/gtk/gtk_backend.h"

namespace platform::gtk {

GtkBackend& StartToolkitAndBackend() {
    TuneEngineEnvironment();
    StartTrialConfinement();
    gtk_init(nullptr, nullptr);
    static GtkBackend backend;
    InstallBackend(&backend);
    return backend;
}

}  // namespace platform::gtk
