// What the window classes need from a display: native windows, pages in them, a clock and a
// message loop. The real backend stands on GTK, WebKitGTK and Linux;
// the scripted backend of the tests stands on a virtual clock and recorded pages.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/menu.h"
#include "platform/framework/wintypes.h"

namespace platform {

enum class DialogKey { Escape, Enter };

// What a native window reports to the window object that owns it.
class NativeWindowEvents {
  public:
    // A key that nothing inside the window consumed.
    virtual void OnDialogKey(DialogKey key) = 0;
    // The window manager asks the window to close, or Alt+F4 was pressed in it.
    virtual void OnCloseRequested() = 0;
    // Alt+Space was pressed in the window.
    virtual void OnSystemMenuKey() = 0;
    // A push button of the window was pressed.
    virtual void OnControlCommand(UINT id) = 0;

  protected:
    ~NativeWindowEvents() = default;
};

struct WindowLayout {
    int client_width = 0;  // pixels at scale 1
    int client_height = 0;
    bool has_caption = false;
    std::string caption;
    int font_points = 0;  // the dialog font's size for the controls; 0 for the desktop's own
};

using MenuChoice = std::function<void(UINT_PTR id)>;

enum class ControlKind { Text, Icon, PushButton };

// A control of a dialog template, placed in pixels at scale 1.
struct ControlLayout {
    ControlKind kind = ControlKind::Text;
    UINT id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;
    bool access_keys = true;  // "&" marks an access key
    bool is_default = false;  // the default push button, focused first
    HICON icon = nullptr;
    bool operator==(const ControlLayout&) const = default;
};

// What a page reports to the window that shows it.
class PageEvents {
  public:
    // A top-level navigation begins: the document in hand is no longer the window's.
    virtual void OnNavigationStarting() = 0;
    // The window's own page has a document whose elements can be reached.
    virtual void OnDocumentReady() = 0;
    // An event reached the document; `source_id` is the id of the element it occurred at.
    virtual HRESULT OnElementEvent(DISPID event, const std::wstring& source_id) = 0;
    // Items that end the page's context menu, and the choice of one of them.
    virtual std::vector<MenuItem> ContextMenuAdditions() = 0;
    virtual void OnContextMenuCommand(UINT_PTR id) = 0;

  protected:
    ~PageEvents() = default;
};

class PageView {
  public:
    virtual ~PageView() = default;
    virtual void Navigate(const std::string& address) = 0;
    // Replaces the inner HTML of the one element with this id; nothing when it is missing or
    // not unique. Both strings reach the page as data.
    virtual void SetElementContent(const std::string& id, const std::string& html) = 0;
};

class NativeWindow {
  public:
    virtual ~NativeWindow() = default;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetIcons(HICON small_icon, HICON big_icon) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Places the window centred over its owner (or on the primary monitor without one), inside
    // the work area, and shows it; a window holding a page appears once the page has painted.
    virtual void Show(NativeWindow* owner) = 0;
    virtual void Hide() = 0;
    virtual void Activate() = 0;
    // Shows the items as a popup menu at the window's top left; `chosen` gets the chosen id.
    virtual void PopupMenu(const std::vector<MenuItem>& items, MenuChoice chosen) = 0;
    virtual void AddControl(const ControlLayout& control) = 0;
    // Lets the user move the window with the keyboard or the pointer.
    virtual void BeginMove() = 0;
    virtual void Minimize() = 0;
    virtual bool IsMinimizedOrMaximized() const = 0;
    // A page filling the window; null when no page can be shown in it.
    virtual std::unique_ptr<PageView> CreatePageView(PageEvents& events) = 0;
};

using TimerToken = std::uint64_t;

class Backend {
  public:
    virtual ~Backend() = default;
    virtual std::unique_ptr<NativeWindow> CreateNativeWindow(const WindowLayout& layout,
                                                             NativeWindowEvents& events) = 0;
    // Runs `fire` once, `milliseconds` from now, on the user-interface thread.
    virtual TimerToken ScheduleOnce(unsigned milliseconds, std::function<void()> fire) = 0;
    virtual void Cancel(TimerToken token) = 0;
    // Runs `task` from the message loop, after what is already waiting.
    virtual void Post(std::function<void()> task) = 0;
    // Dispatches everything that comes until `done` is true.
    virtual void RunModalLoop(const bool& done) = 0;
};

Backend& ActiveBackend();
// The backend stays the caller's; pass null to remove it.
void InstallBackend(Backend* backend);

}  // namespace platform
