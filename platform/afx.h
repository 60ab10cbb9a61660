// Everything the program calls on the platform.
#pragma once

#include "platform/system/debug_trace.h"
#include "platform/framework/dhtml_dialog.h"
#include "platform/framework/dialog.h"
#include "platform/bundle/icon_group.h"
#include "platform/framework/inert.h"
#include "platform/system/instance_guard.h"
#include "platform/system/memory_status.h"
#include "platform/system/module_path.h"
#include "platform/bundle/strings.h"
#include "platform/framework/winapp.h"
#include "platform/framework/wintypes.h"
#include "platform/framework/wnd.h"
