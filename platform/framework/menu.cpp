/*
 * Builds menus as plain item lists. CMenu appends strings and separators, and
 * StandardSystemMenuItems turns a window style and state into the system menu's seven standard
 * items, graying the ones that style or state does not allow.
 */
#include "platform/framework/menu.h"

BOOL CMenu::AppendMenuW(UINT flags, UINT_PTR id, LPCWSTR text) {
    // A separator keeps neither the id nor the text it was given, nor any other flag bit, so any
    // two separators compare equal.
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
    return menu != nullptr ? menu->AppendMenuW(flags, id, text) : FALSE;
}

namespace platform {

namespace {

// What enables each standard item: a style bit of the window, or (Restore) its being minimised
// or maximised; an item that needs neither is always enabled.
struct StandardItem {
    UINT flags;
    UINT_PTR id;
    const wchar_t* text;
    DWORD style_needed;
    bool needs_minimized_or_maximized;
};

constexpr StandardItem kStandardItems[] = {
    {MF_STRING, SC_RESTORE, L"&Restore", 0, true},
    {MF_STRING, SC_MOVE, L"&Move", 0, false},
    {MF_STRING, SC_SIZE, L"&Size", WS_THICKFRAME, false},
    {MF_STRING, SC_MINIMIZE, L"Mi&nimize", WS_MINIMIZEBOX, false},
    {MF_STRING, SC_MAXIMIZE, L"Ma&ximize", WS_MAXIMIZEBOX, false},
    {MF_SEPARATOR, 0, L"", 0, false},
    {MF_STRING, SC_CLOSE, L"&Close\tAlt+F4", 0, false},
};

}  // namespace

std::vector<MenuItem> StandardSystemMenuItems(DWORD style, bool minimized_or_maximized) {
    std::vector<MenuItem> items;
    for (const StandardItem& item : kStandardItems) {
        // Example: a style with WS_THICKFRAME but no WS_MINIMIZEBOX keeps Size enabled but grays
        // Minimize. Items whose style_needed is 0 pass the style test for any style.
        const bool enabled = (style & item.style_needed) == item.style_needed &&
                             (!item.needs_minimized_or_maximized || minimized_or_maximized);
        items.push_back(MenuItem{item.flags | (enabled ? 0u : MF_GRAYED), item.id, item.text});
    }
    return items;
}

}  // namespace platform
