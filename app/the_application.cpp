// The one application object, constructed before the entry point runs.
#include "app/harborlight_app.h"

namespace {
CHarborlightApp the_application;
}
