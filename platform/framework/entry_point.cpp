// The process entry point: the toolkit is set up without the command line, which the program
// never reads, and the application object's life becomes the exit code.
#include <glib.h>

#include "platform/gtk/toolkit_start.h"
#include "platform/system/module_path.h"
#include "platform/framework/winapp.h"

int main() {
    platform::ModulePathUtf8();
    // The program keeps no files; the GL driver would otherwise keep a shader cache in the
    // user's cache folder.
    g_setenv("MESA_SHADER_CACHE_DISABLE", "true", TRUE);
    // The window's class names the program, as the desktop entry's StartupWMClass expects.
    g_set_prgname("quillbright");
    g_set_application_name("Quillbright");
    platform::gtk::StartToolkitAndBackend();
    return platform::RunApplication();
}
