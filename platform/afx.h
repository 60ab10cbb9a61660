// Everything the program calls on the platform.
#pragma once

#include "platform/debug_trace.h"
#include "platform/dhtml_dialog.h"
#include "platform/dialog.h"
#include "platform/icon_group.h"
#include "platform/inert.h"
#include "platform/instance_guard.h"
#include "platform/memory_status.h"
#include "platform/module_path.h"
#include "platform/strings.h"
#include "platform/winapp.h"
#include "platform/wintypes.h"
#include "platform/wnd.h"
