/*
 * Implements the window object. A window counts as live while its handle is in a process-wide set.
 * Messages run synchronously through the class's message tables and then the default handling.
 * Posted messages, timer ticks and native events such as close, control commands and the
 * system-menu key all come back through SendMessage. Destruction sends WM_DESTROY, stops the
 * timers and runs the subclass hook before the native window is released.
 */
#include "platform/framework/wnd.h"

#include <set>

#include "platform/system/text.h"
#include "platform/framework/winapp.h"

namespace {

std::set<HWND>& LiveWindows() {
    static std::set<HWND> windows;
    return windows;
}

}  // namespace

const MessageEntry CWnd::kMessages[] = {EndOfMessages()};

const MessageMap CWnd::kMessageMap = {nullptr, kMessages};

BOOL IsWindow(HWND window) {
    return LiveWindows().count(window) != 0 ? TRUE : FALSE;
}

CWnd::~CWnd() {
    // Run from this destructor, the virtual calls inside DestroyWindow (GetMessageMap,
    // OnNativeDestroying) reach CWnd's own versions, not a subclass's. A window already destroyed
    // makes this a no-op.
    DestroyWindow();
}

bool CWnd::CreateNative(const platform::WindowLayout& layout, DWORD style) {
    native_ = platform::ActiveBackend().CreateNativeWindow(layout, *this);
    if (!native_) {
        return false;
    }
    style_ = style;
    system_menu_.reset();
    m_hWnd = this;
    LiveWindows().insert(m_hWnd);
    enabled_ = true;
    return true;
}

void CWnd::ShowNative(CWnd* owner) {
    if (native_) {
        native_->Show(owner != nullptr ? owner->native_.get() : nullptr);
    }
}

void CWnd::HideNative() {
    if (native_) {
        native_->Hide();
    }
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    // The order matters. WM_DESTROY handlers still see a live window, the timers stop so no tick
    // follows, and the subclass hook runs while the native window still exists.
    SendMessage(WM_DESTROY);
    timers_.StopAll();
    OnNativeDestroying();
    // Once the handle leaves the live set, posted messages and popup-menu choices still aimed at
    // it are dropped.
    LiveWindows().erase(m_hWnd);
    if (AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd == this) {
        AfxGetApp()->m_pMainWnd = nullptr;
    }
    m_hWnd = nullptr;
    native_.reset();
    return TRUE;
}

CMenu* CWnd::GetSystemMenu(BOOL revert) {
    if (m_hWnd == nullptr || (style_ & WS_SYSMENU) == 0) {
        return nullptr;
    }
    if (revert) {
        // Reverting discards any appended items; the next non-revert call rebuilds only the
        // standard ones.
        system_menu_.reset();
        return nullptr;
    }
    if (!system_menu_) {
        system_menu_ = std::make_unique<CMenu>();
        for (const MenuItem& item : platform::StandardSystemMenuItems(style_)) {
            system_menu_->AppendMenuW(item.flags, item.id, item.text.c_str());
        }
    }
    return system_menu_.get();
}

std::vector<MenuItem> CWnd::AppendedSystemMenuItems() const {
    if (!system_menu_) {
        return {};
    }
    const auto& items = system_menu_->items();
    // The standard list always has seven entries, since disabled items are grayed rather than left
    // out, so the first seven items are skipped whatever the style.
    const std::size_t standard = platform::StandardSystemMenuItems(style_).size();
    return std::vector<MenuItem>(items.begin() + static_cast<std::ptrdiff_t>(standard),
                                 items.end());
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    if (m_hWnd == nullptr) {
        return 0;
    }
    return WindowProc(message, wparam, lparam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    // The handle is checked when the message runs, so a window destroyed before delivery receives
    // nothing.
    const HWND target = m_hWnd;
    platform::ActiveBackend().Post([target, message, wparam, lparam] {
        if (IsWindow(target)) {
            target->SendMessage(message, wparam, lparam);
        }
    });
    return TRUE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse_ms, void* /*callback*/) {
    if (m_hWnd == nullptr) {
        return 0;
    }
    timers_.Start(id, elapse_ms);
    // An id of 0 still starts a timer keyed 0, but the answer is 1 so that it differs from the 0
    // of a window not created.
    return id == 0 ? 1 : id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    return m_hWnd != nullptr && timers_.Stop(id) ? TRUE : FALSE;
}

void CWnd::SetWindowTextW(LPCWSTR text) {
    text_ = text != nullptr ? text : L"";
    if (native_) {
        native_->SetTitle(platform::ToUtf8(text_));
    }
}

HICON CWnd::SetIcon(HICON icon, BOOL big_icon) {
    HICON& slot = big_icon ? big_icon_ : small_icon_;
    const HICON previous = slot;
    slot = icon;
    if (native_) {
        native_->SetIcons(small_icon_, big_icon_);
    }
    return previous;
}

BOOL CWnd::EnableWindow(BOOL enable) {
    const BOOL was_disabled = enabled_ ? FALSE : TRUE;
    enabled_ = enable != FALSE;
    if (native_) {
        native_->SetEnabled(enabled_);
    }
    return was_disabled;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        // Tables are searched from the most derived class down and each table in order. The first
        // matching entry handles the message, so a subclass entry hides the base class's.
        for (const MessageEntry* entry = map->entries; entry->shape != HandlerShape::End; ++entry) {
            if (entry->message != message) {
                continue;
            }
            if (entry->shape == HandlerShape::Command &&
                entry->command_id != static_cast<UINT>(wparam & 0xFFFF)) {
                continue;
            }
            if (Dispatch(*entry, wparam, lparam)) {
                return 0;
            }
        }
    }
    return DefWindowProc(message, wparam, lparam);
}

bool CWnd::Dispatch(const MessageEntry& entry, WPARAM wparam, LPARAM lparam) {
    switch (entry.shape) {
        case HandlerShape::Plain:
        case HandlerShape::Command:
            (this->*entry.handler.plain)();
            return true;
        case HandlerShape::Timer:
            (this->*entry.handler.timer)(static_cast<UINT_PTR>(wparam));
            return true;
        case HandlerShape::SysCommand:
            (this->*entry.handler.sys_command)(static_cast<UINT>(wparam), lparam);
            return true;
        case HandlerShape::End:
            break;
    }
    return false;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wparam, LPARAM /*lparam*/) {
    if (message == WM_CLOSE) {
        DestroyWindow();
        return 0;
    }
    if (message != WM_SYSCOMMAND) {
        return 0;
    }
    // The low four bits are masked off, so 0xF063 still closes. Size, Maximize and Restore fall to
    // the default and do nothing here.
    switch (static_cast<UINT>(wparam & 0xFFF0)) {
        case SC_CLOSE:
            SendMessage(WM_CLOSE);
            break;
        case SC_MOVE:
            native_->BeginMove();
            break;
        case SC_MINIMIZE:
            native_->Minimize();
            break;
        default:
            break;
    }
    return 0;
}

void CWnd::OnDialogKey(platform::DialogKey /*key*/) {}

void CWnd::OnCloseRequested() {
    // Close goes through WM_SYSCOMMAND, so a table's system-command handler sees it before the
    // default WM_CLOSE. A disabled window ignores it.
    if (IsWindowEnabled()) {
        SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void CWnd::OnControlCommand(UINT id) {
    if (IsWindowEnabled()) {
        SendMessage(WM_COMMAND, id, 0);
    }
}

void CWnd::OnSystemMenuKey() {
    CMenu* menu = IsWindowEnabled() ? GetSystemMenu(FALSE) : nullptr;
    if (menu == nullptr) {
        return;
    }
    // The standard items as the window's style and state have them now, then the program's.
    std::vector<MenuItem> items =
        platform::StandardSystemMenuItems(style_, native_->IsMinimizedOrMaximized());
    const std::vector<MenuItem> appended = AppendedSystemMenuItems();
    items.insert(items.end(), appended.begin(), appended.end());
    const HWND target = m_hWnd;
    // The popup answers after this call returns, so the chosen item is checked against the
    // window's existence and enablement only when it arrives.
    native_->PopupMenu(items, [target](UINT_PTR id) {
        if (IsWindow(target) && target->IsWindowEnabled()) {
            target->SendMessage(WM_SYSCOMMAND, id, 0);
        }
    });
}
