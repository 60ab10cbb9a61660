// The process entry point: the toolkit is set up without the command line, which the program
// never reads, and the application object's life becomes the exit code.
#include <gtk/gtk.h>

#include "platform/gtk/gtk_backend.h"
#include "platform/winapp.h"

int main() {
    // The program keeps no files; the GL driver would otherwise keep a shader cache in the
    // user's cache folder.
    g_setenv("MESA_SHADER_CACHE_DISABLE", "true", TRUE);
    // The pages' scripts are small and run rarely; without the script compiler the engine's
    // web process keeps about 8 MB less, at no start-up time that the benchmark can tell.
    g_setenv("JSC_useJIT", "false", FALSE);
    // The pages are painted without hardware acceleration, so the engine's GPU buffer sharing
    // between its processes is never used; left on, it costs the window's process about 4 MB.
    g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
    // The engine's memory-pressure watch wakes a thread of the window's process every second
    // and makes the page's process read its whole memory map every 30 seconds: nearly all the
    // CPU the program used while idle. The two small pages hold no cache worth shedding.
    g_setenv("WEBKIT_DISABLE_MEMORY_PRESSURE_MONITOR", "1", FALSE);
    // The window's class names the program, as the desktop entry's StartupWMClass expects.
    g_set_prgname("quillbright");
    g_set_application_name("Quillbright");
    gtk_init(nullptr, nullptr);
    static platform::gtk::GtkBackend backend;
    platform::InstallBackend(&backend);
    return platform::RunApplication();
}
