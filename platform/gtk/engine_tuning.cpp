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
    // The window's process paints the pages without GL, yet two things would load the machine's
    // GL driver into it (with Mesa's software renderer about 20 MB of set size, most of it the
    // LLVM library behind it): the engine sets up a GL display whenever it finds a render
    // device, and the toolkit looks for GL visuals on X11 when it is the first on its display
    // to do so. Without a render device the engine sets up none, and with GL disabled the
    // toolkit never looks; the pages paint the same pixels. The page's process still loads the
    // driver: the engine ends that process when it cannot set up a GL display there. No file
    // can ever be created at this path, under /proc.
    g_setenv("WEBKIT_WEB_RENDER_DEVICE_FILE", "/proc/self/no-render-device", FALSE);
    g_setenv("GDK_GL", "disable", FALSE);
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
