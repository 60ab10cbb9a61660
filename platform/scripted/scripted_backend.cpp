/*
 * Drives the test backend's fakes: windows and pages register with the backend when created and
 * take themselves off its record in their destructors, so its lists hold only live objects. Timers
 * sit in a map ordered by due time and then token, while posted tasks and modal steps wait in
 * queues. AdvanceBy moves the virtual clock and fires what falls due, and RunModalLoop drains
 * posted tasks before it takes each queued step. Input goes to the events object the window or
 * page was given, and only while the window is enabled.
 */
#include "platform/scripted/scripted_backend.h"

#include <algorithm>

#include "platform/system/text.h"

namespace platform::scripted {

ScriptedWindow::~ScriptedWindow() {
    backend_.Forget(this);
}

void ScriptedWindow::PressKey(DialogKey key) {
    if (enabled) {
        events_.OnDialogKey(key);
    }
}

bool ScriptedWindow::ChooseFromPopup(UINT_PTR id) {
    // An item counts as offered only when its id matches and it is not a separator, grayed or
    // disabled.
    const bool offered =
        std::any_of(popup_items.begin(), popup_items.end(), [id](const MenuItem& item) {
            return item.id == id && (item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) == 0;
        });
    // The popup closes whatever the outcome: its choice is taken and its items cleared before the
    // check, so a second choice on the same popup returns false.
    MenuChoice choice = std::move(popup_choice_);
    popup_items.clear();
    if (!offered || !choice) {
        return false;
    }
    choice(id);
    return true;
}

ScriptedPage::~ScriptedPage() {
    backend_.Forget(this);
}

void ScriptedPage::SetElementContent(const std::string& id, const std::string& html) {
    // Writes made before the first document, or to an id that is missing or repeated in it, are
    // dropped and are not recorded in `writes`.
    if (!loaded_) {
        return;
    }
    const auto matches = std::count_if(elements_.begin(), elements_.end(),
                                       [&id](const auto& element) { return element.first == id; });
    if (matches != 1) {
        return;
    }
    for (auto& element : elements_) {
        if (element.first == id) {
            element.second = html;
        }
    }
    writes.emplace_back(id, html);
}

void ScriptedPage::LoadDocument(std::vector<std::pair<std::string, std::string>> elements) {
    // Navigation starts before the elements change and the document is ready after, so
    // OnDocumentReady handlers see the new elements.
    events_.OnNavigationStarting();
    elements_ = std::move(elements);
    loaded_ = true;
    events_.OnDocumentReady();
}

HRESULT ScriptedPage::Click(const std::string& id) {
    // A disabled host turns the click away with S_FALSE before any handler runs.
    if (!host.enabled) {
        return S_FALSE;
    }
    return events_.OnElementEvent(DISPID_HTMLELEMENTEVENTS_ONCLICK, ToWide(id));
}

std::optional<std::string> ScriptedPage::Content(const std::string& id) const {
    std::optional<std::string> content;
    for (const auto& element : elements_) {
        if (element.first == id) {
            // A second match makes the id ambiguous, so nothing is returned.
            if (content) {
                return std::nullopt;
            }
            content = element.second;
        }
    }
    return content;
}

ScriptedBackend::ScriptedBackend() = default;

ScriptedBackend::~ScriptedBackend() = default;

std::unique_ptr<NativeWindow> ScriptedBackend::CreateNativeWindow(const WindowLayout& layout,
                                                                  NativeWindowEvents& events) {
    auto window = std::make_unique<ScriptedWindow>(*this, layout, events);
    windows_.push_back(window.get());
    return window;
}

std::unique_ptr<PageView> ScriptedWindow::CreatePageView(PageEvents& events) {
    return backend_.CreatePageView(*this, events);
}

std::unique_ptr<PageView> ScriptedBackend::CreatePageView(ScriptedWindow& host,
                                                          PageEvents& events) {
    if (page_creation_fails) {
        return nullptr;
    }
    auto page = std::make_unique<ScriptedPage>(*this, host, events);
    pages_.push_back(page.get());
    return page;
}

TimerToken ScriptedBackend::ScheduleOnce(unsigned milliseconds, std::function<void()> fire) {
    // Tokens start at 1 and rise, so timers due at the same moment fire in the order they were
    // scheduled.
    const TimerToken token = next_token_++;
    scheduled_.emplace(Due{now_ms_ + milliseconds, token}, std::move(fire));
    return token;
}

void ScriptedBackend::Cancel(TimerToken token) {
    // Cancelling an unknown or already fired token removes nothing.
    std::erase_if(scheduled_, [token](const auto& entry) { return entry.first.token == token; });
}

void ScriptedBackend::Post(std::function<void()> task) {
    posted_.push_back(std::move(task));
}

void ScriptedBackend::RunPostedTasks() {
    // Tasks posted by a running task join the queue and run in this same call.
    while (!posted_.empty()) {
        auto task = std::move(posted_.front());
        posted_.pop_front();
        task();
    }
}

void ScriptedBackend::RunModalLoop(const bool& done) {
    while (!done) {
        if (!posted_.empty()) {
            RunPostedTasks();
            continue;
        }
        // With neither posted tasks nor steps left, nothing could ever change `done`.
        if (steps_.empty()) {
            throw ModalLoopStalled("a modal loop is waiting and the test has nothing left for it");
        }
        auto step = std::move(steps_.front());
        steps_.pop_front();
        step();
    }
}

void ScriptedBackend::AdvanceBy(unsigned milliseconds) {
    const unsigned long long until = now_ms_ + milliseconds;
    RunPostedTasks();
    // A timer that a callback schedules for a time up to `until` also fires in this call. Example:
    // at 0, AdvanceBy(100) with timers at 30 and 70 sets the clock to 30 and fires, then to 70 and
    // fires, and ends at 100.
    while (!scheduled_.empty() && scheduled_.begin()->first.at_ms <= until) {
        auto next = scheduled_.begin();
        // The clock reads the due time while the callback runs, so the timers it schedules count
        // from there.
        now_ms_ = next->first.at_ms;
        auto fire = std::move(next->second);
        // The entry is erased before firing, so a callback that cancels its own token finds
        // nothing.
        scheduled_.erase(next);
        fire();
        RunPostedTasks();
    }
    // The clock ends at `until` even when nothing fell due.
    now_ms_ = std::max(now_ms_, until);
}

ScriptedPage* ScriptedBackend::PageOf(const ScriptedWindow* window) const {
    for (ScriptedPage* page : pages_) {
        // Pages are matched by host address, and the oldest recorded page in the window is
        // returned.
        if (&page->host == window) {
            return page;
        }
    }
    return nullptr;
}

void ScriptedBackend::Forget(ScriptedWindow* window) {
    std::erase(windows_, window);
}

void ScriptedBackend::Forget(ScriptedPage* page) {
    std::erase(pages_, page);
}

}  // namespace platform::scripted
