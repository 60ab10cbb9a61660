/*
 * Keeps the one installed backend, which the caller still owns, and aborts with a trace line when
 * ActiveBackend is asked for one before any is installed or after it was removed.
 */
#include "platform/backend.h"

#include <cstdlib>

#include "platform/system/debug_trace.h"

namespace platform {

namespace {
Backend* installed_backend = nullptr;
}

Backend& ActiveBackend() {
    if (installed_backend == nullptr) {
        AfxTraceLine(L"no display backend is installed");
        std::abort();
    }
    return *installed_backend;
}

void InstallBackend(Backend* backend) {
    installed_backend = backend;
}

}  // namespace platform
