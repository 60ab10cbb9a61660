/*
 * Builds menus as lists of items: the member appends to a menu's own list, the free function
 * forwards to it through a handle, and the standard system menu comes as a ready list.
 */
#include "platform/menu.h"

BOOL CMenu::AppendMenuW(UINT flags, UINT_PTR id, LPCWSTR text) {
    // A separator keeps only its flag, with no id and empty text, whatever the caller passed.
    if ((flags & MF_SEPARATOR) != 0) {
        items_.push_back(MenuItem{MF_SEPARATOR, 0, L""});
        return TRUE;
    }
    if (text == nullptr) {
        return FALSE;
    }
    items_.push_back(MenuItem{flags, id, text});
    return TRUE;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text) {
    // A null handle fails without touching any menu.
    return menu != nullptr ? menu->AppendMenuW(flags, id, text) : FALSE;
}

namespace platform {

std::vector<MenuItem> StandardSystemMenuItems() {
    // Restore, Size and Maximize are grayed, so only Move, Minimize and Close can be chosen from
    // this menu.
    return {
        {MF_STRING | MF_GRAYED, SC_RESTORE, L"&Restore"},   {MF_STRING, SC_MOVE, L"&Move"},
        {MF_STRING | MF_GRAYED, SC_SIZE, L"&Size"},         {MF_STRING, SC_MINIMIZE, L"Mi&nimize"},
        {MF_STRING | MF_GRAYED, SC_MAXIMIZE, L"Ma&ximize"}, {MF_SEPARATOR, 0, L""},
        {MF_STRING, SC_CLOSE, L"&Close\tAlt+F4"},
    };
}

}  // namespace platform
