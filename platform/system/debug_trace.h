// The developer-facing debug trace: standard error, one line at a time.
#pragma once

#include "platform/framework/wintypes.h"

void AfxTraceLine(LPCWSTR text);
