// Icons by number from the program's resources, each an icon group as its icon file holds it.
#pragma once

#include "formats/icon_file.h"
#include "platform/framework/wintypes.h"

// The icon group with that number from the program's resources; null when there is none.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
