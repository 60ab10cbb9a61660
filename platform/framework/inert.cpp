/*
 * Keeps a copy of the last well-formed common-controls request; a null or wrongly sized record is
 * refused.
 */
#include "platform/framework/inert.h"

namespace {
INITCOMMONCONTROLSEX requested_controls{};
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls) {
    if (controls == nullptr || controls->dwSize != sizeof(INITCOMMONCONTROLSEX)) {
        return FALSE;
    }
    requested_controls = *controls;
    return TRUE;
}

void AfxEnableControlContainer() {}
