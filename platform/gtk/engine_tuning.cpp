#include "platform/gtk/engine_tuning.h"

#include <glib.h>

namespace platform::gtk {

void TuneEngineEnvironment() {
    // The pages' scripts are small and run rarely; without the script compiler the engine's
    // web process keeps about 8 MB less, at no start-up time that the benchmark can tell.
    g_setenv("JSC_useJIT", "false", FALSE);
    // The pages are painted without hardware acceleration, so the engine's GPU buffer sharing
    // between its processes is never used; left on, it costs the window's process about 4 MB.
    g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
    // The engine's memory-pressure watch wakes a thread of the window's process every second
    // and makes the page's process read its whole memory map every 30 seconds: nearly all the
    // CPU the program used while idle. The two small pages hold little worth shedding.
    g_setenv("WEBKIT_DISABLE_MEMORY_PRESSURE_MONITOR", "1", FALSE);
    // Either variable, set for some other program, would open the engine's remote inspector on
    // its port, and any local user could then run script in the program's pages.
    g_unsetenv("WEBKIT_INSPECTOR_HTTP_SERVER");
    g_unsetenv("WEBKIT_INSPECTOR_SERVER");
}

}  // namespace platform::gtk
