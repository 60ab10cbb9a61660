// A backend for tests: a virtual clock, recorded windows and pages whose documents the test
// loads and clicks, and modal loops that run the steps the test queues for them.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"

namespace platform::scripted {

class ScriptedBackend;

class ScriptedWindow final : public NativeWindow {
  public:
    ScriptedWindow(ScriptedBackend& backend, const WindowLayout& layout, NativeWindowEvents& events)
        : layout(layout), backend_(backend), events_(events) {}
    ~ScriptedWindow() override;
    void SetTitle(const std::string& text) override { title = text; }
    void SetIcons(HICON small, HICON big) override {
        small_icon = small;
        big_icon = big;
    }
    void SetEnabled(bool value) override { enabled = value; }
    void Show(NativeWindow* by) override {
        owner = by;
        shown = true;
        ++times_shown;
    }
    void Hide() override { shown = false; }
    void Activate() override { ++times_activated; }
    void PopupMenu(const std::vector<MenuItem>& items, MenuChoice chosen) override {
        popup_items = items;
        popup_choice_ = std::move(chosen);
    }
    void AddControl(const ControlLayout& control) override { controls.push_back(control); }
    void BeginMove() override { ++moves_begun; }
    void Minimize() override {
        ++times_minimized;
        minimized = true;
    }
    bool IsMinimizedOrMaximized() const override { return minimized; }
    std::unique_ptr<PageView> CreatePageView(PageEvents& events) override;

    // Input reaches a window only while it is enabled, as on a display.
    void PressKey(DialogKey key);
    void RequestClose() { events_.OnCloseRequested(); }
    void PressSystemMenuKey() { events_.OnSystemMenuKey(); }
    void PressButton(UINT id) { events_.OnControlCommand(id); }
    // Chooses an item of the popup menu on show, as the user would; false without one.
    bool ChooseFromPopup(UINT_PTR id);

    WindowLayout layout;
    std::string title;
    HICON small_icon = nullptr;
    HICON big_icon = nullptr;
    bool enabled = true;
    bool shown = false;
    NativeWindow* owner = nullptr;
    int times_shown = 0;
    int times_activated = 0;
    int moves_begun = 0;
    int times_minimized = 0;
    bool minimized = false;
    std::vector<MenuItem> popup_items;  // the popup menu on show, empty when none
    std::vector<ControlLayout> controls;

  private:
    MenuChoice popup_choice_;
    ScriptedBackend& backend_;
    NativeWindowEvents& events_;
};

class ScriptedPage final : public PageView {
  public:
    ScriptedPage(ScriptedBackend& backend, ScriptedWindow& host, PageEvents& events)
        : host(host), backend_(backend), events_(events) {}
    ~ScriptedPage() override;

    void Navigate(const std::string& address) override { navigations.push_back(address); }
    void SetElementContent(const std::string& id, const std::string& html) override;

    // A new document with these elements (id, content; ids may repeat) becomes the page.
    void LoadDocument(std::vector<std::pair<std::string, std::string>> elements);
    // A click at the element with this id, as the document in hand reports it, bound or not.
    HRESULT Click(const std::string& id);
    // The content of the one element with this id; nothing when missing or not unique.
    std::optional<std::string> Content(const std::string& id) const;
    // The items the window adds to the page's context menu, and the choice of one.
    std::vector<MenuItem> ContextMenuAdditions() { return events_.ContextMenuAdditions(); }
    void ChooseFromContextMenu(UINT_PTR id) { events_.OnContextMenuCommand(id); }

    ScriptedWindow& host;
    std::vector<std::string> navigations;
    std::vector<std::pair<std::string, std::string>> writes;  // as they reached the page

  private:
    ScriptedBackend& backend_;
    PageEvents& events_;
    std::vector<std::pair<std::string, std::string>> elements_;
    bool loaded_ = false;
};

class ModalLoopStalled : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class ScriptedBackend final : public Backend {
  public:
    ScriptedBackend();
    ~ScriptedBackend() override;

    std::unique_ptr<NativeWindow> CreateNativeWindow(const WindowLayout& layout,
                                                     NativeWindowEvents& events) override;
    TimerToken ScheduleOnce(unsigned milliseconds, std::function<void()> fire) override;
    void Cancel(TimerToken token) override;
    void Post(std::function<void()> task) override;
    // Runs posted tasks first, then the queued steps, until `done`; a loop with nothing left
    // to run throws ModalLoopStalled.
    void RunModalLoop(const bool& done) override;

    // Steps run one at a time by modal loops, innermost loop first.
    void QueueModalStep(std::function<void()> step) { steps_.push_back(std::move(step)); }
    // Moves the virtual clock on, firing what falls due in order, each with its posted tasks.
    void AdvanceBy(unsigned milliseconds);
    void RunPostedTasks();
    unsigned long long now_ms() const { return now_ms_; }
    std::size_t scheduled_count() const { return scheduled_.size(); }

    // Windows and pages alive now, oldest first.
    const std::vector<ScriptedWindow*>& windows() const { return windows_; }
    const std::vector<ScriptedPage*>& pages() const { return pages_; }
    ScriptedPage* PageOf(const ScriptedWindow* window) const;
    // Windows and pages take themselves off the record when they go.
    void Forget(ScriptedWindow* window);
    void Forget(ScriptedPage* page);
    // A page in `host`, recorded with the others; null while page_creation_fails.
    std::unique_ptr<PageView> CreatePageView(ScriptedWindow& host, PageEvents& events);
    bool page_creation_fails = false;

  private:
    struct Due {
        unsigned long long at_ms;
        TimerToken token;
        bool operator<(const Due& other) const {
            return at_ms != other.at_ms ? at_ms < other.at_ms : token < other.token;
        }
    };

    unsigned long long now_ms_ = 0;
    TimerToken next_token_ = 1;
    std::map<Due, std::function<void()>> scheduled_;
    std::deque<std::function<void()>> posted_;
    std::deque<std::function<void()>> steps_;
    std::vector<ScriptedWindow*> windows_;
    std::vector<ScriptedPage*> pages_;
};

}  // namespace platform::scripted
