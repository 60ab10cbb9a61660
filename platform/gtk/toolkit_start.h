// Starting the real backend: the engine's settings, the toolkit, then the backend itself. The
// program and everything that drives its windows (tests, benchmarks, tools) start the same way,
// so they all see the engine as the program does.
#pragma once

namespace platform::gtk {

class GtkBackend;

// The backend stays installed for the rest of the process.
GtkBackend& StartToolkitAndBackend();

}  // namespace platform::gtk
