// The window object: a handle, a message table searched before its base class's, timers,
// text and icons. Its native window comes from the active backend.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/framework/menu.h"
#include "platform/framework/message_map.h"
#include "platform/framework/window_timers.h"
#include "platform/framework/wintypes.h"

class CWnd : protected platform::NativeWindowEvents {
  public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    // The window's handle while it exists, null before and after.
    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }

    LRESULT SendMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
    BOOL PostMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

    UINT_PTR SetTimer(UINT_PTR id, UINT elapse_ms, void* callback);
    BOOL KillTimer(UINT_PTR id);
    // The interval of the window's running timer, 0 when none runs.
    UINT TimerInterval(UINT_PTR id) const { return timers_.Interval(id); }

    void SetWindowTextW(LPCWSTR text);
    std::wstring GetWindowTextW() const { return text_; }
    HICON SetIcon(HICON icon, BOOL big_icon);
    HICON GetIcon(BOOL big_icon) const { return big_icon ? big_icon_ : small_icon_; }

    BOOL EnableWindow(BOOL enable);
    BOOL IsWindowEnabled() const { return m_hWnd != nullptr && enabled_; }

    BOOL DestroyWindow();

    // The window's system menu, for a window with WS_SYSMENU; with `revert` the menu goes back
    // to its standard items and the answer is null.
    CMenu* GetSystemMenu(BOOL revert);
    // The items appended after the standard ones.
    std::vector<MenuItem> AppendedSystemMenuItems() const;

    virtual LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam);

    static const MessageMap kMessageMap;

    platform::NativeWindow* native_window() const { return native_.get(); }

  protected:
    virtual const MessageMap* GetMessageMap() const { return &kMessageMap; }

    // Creates the native window with these window styles; false when the backend cannot.
    bool CreateNative(const platform::WindowLayout& layout, DWORD style);
    void ShowNative(CWnd* owner);
    void HideNative();

    // Called while the window is being destroyed, before its native window goes away.
    virtual void OnNativeDestroying() {}

    void OnDialogKey(platform::DialogKey key) override;
    void OnCloseRequested() override;
    void OnSystemMenuKey() override;
    void OnControlCommand(UINT id) override;

  private:
    static const MessageEntry kMessages[];

    bool Dispatch(const MessageEntry& entry, WPARAM wparam, LPARAM lparam);

    // Each tick reaches the window as a timer message.
    platform::WindowTimers timers_{[this](UINT_PTR id) { SendMessage(WM_TIMER, id, 0); }};
    std::unique_ptr<platform::NativeWindow> native_;
    DWORD style_ = 0;
    std::unique_ptr<CMenu> system_menu_;
    std::wstring text_;
    HICON small_icon_ = nullptr;
    HICON big_icon_ = nullptr;
    bool enabled_ = true;
};

// True while `window` names a window that exists.
BOOL IsWindow(HWND window);
