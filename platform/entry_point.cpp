// The process entry point: the toolkit is set up without the command line, which the program
// never reads, and the application object's life becomes the exit code.
#include <gtk/gtk.h>

#include "platform/gtk/engine_tuning.h"
#include "platform/gtk/gtk_backend.h"
#include "platform/winapp.h"

int main() {
    // The program keeps no files; the GL driver would otherwise keep a shader cache in the
    // user's cache folder.
    g_setenv("MESA_SHADER_CACHE_DISABLE", "true", TRUE);
    platform::gtk::TuneEngineEnvironment();
    // The window's class names the program, as the desktop entry's StartupWMClass expects.
    g_set_prgname("quillbright");
    g_set_application_name("Quillbright");
    gtk_init(nullptr, nullptr);
    static platform::gtk::GtkBackend backend;
    platform::InstallBackend(&backend);
    return platform::RunApplication();
}
