/*
 * Tests message-map dispatch for windows. Each window class publishes a static entry table and a
 * map that chains to its base class's map, and GetMessageMap returns the most-derived map.
 * SendMessage then searches from that map toward CWnd's own, so a derived entry hides a base entry
 * for the same message. Messages that no entry takes go to default processing, where WM_CLOSE
 * destroys the window. PostMessage only queues: delivery waits for the backend's RunPostedTasks,
 * which skips windows destroyed in the meantime.
 */
#include <string>
#include <vector>

#include "scripted_fixture.h"

namespace {

class BaseWindow : public CWnd {
  public:
    // Creating the native window here gives SendMessage and PostMessage a live target from
    // construction on.
    BaseWindow() { CreateNative(platform::WindowLayout{10, 10, false, ""}, 0); }
    void OnBaseTimer(UINT_PTR) { calls.push_back("base timer"); }
    void OnBaseSysCommand(UINT command, LPARAM) {
        calls.push_back("base syscommand " + std::to_string(command));
    }
    std::vector<std::string> calls;
    // Public so DerivedWindow's map can name it as the next map to search.
    static const MessageMap kMap;

  protected:
    // Dispatch starts from whatever table this returns, so each class in the chain must override
    // it for its own entries to be seen.
    const MessageMap* GetMessageMap() const override { return &kMap; }

  private:
    static const MessageEntry kEntries[];
};

// EndOfMessages marks where the table ends. The base handles timers and system commands.
const MessageEntry BaseWindow::kEntries[] = {OnTimerMessage(&BaseWindow::OnBaseTimer),
                                             OnSysCommandMessage(&BaseWindow::OnBaseSysCommand),
                                             EndOfMessages()};
// Messages not found in kEntries continue on to CWnd's map.
const MessageMap BaseWindow::kMap = {&CWnd::kMessageMap, kEntries};

class DerivedWindow : public BaseWindow {
  public:
    void OnDerivedTimer(UINT_PTR id) { calls.push_back("derived timer " + std::to_string(id)); }
    void OnYes() { calls.push_back("yes"); }
    void OnNo() { calls.push_back("no"); }

  protected:
    const MessageMap* GetMessageMap() const override { return &kDerivedMap; }

  private:
    static const MessageEntry kDerivedEntries[];
    static const MessageMap kDerivedMap;
};

// The derived timer entry shadows the base one. With no system-command entry here, WM_SYSCOMMAND
// falls through to the base table. Commands are matched by their identifier.
const MessageEntry DerivedWindow::kDerivedEntries[] = {
    OnTimerMessage(&DerivedWindow::OnDerivedTimer), OnCommand(IDOK, &DerivedWindow::OnYes),
    OnCommand(IDCANCEL, &DerivedWindow::OnNo), EndOfMessages()};
const MessageMap DerivedWindow::kDerivedMap = {&BaseWindow::kMap, kDerivedEntries};

using MessageTables = ScriptedTest;

TEST_F(MessageTables, TheDerivedTableIsSearchedBeforeTheBase) {
    DerivedWindow window;
    // Timer id 42 is caught by the derived table first. The syscommand 0x0010 reaches the base
    // table and is printed in decimal as 16. The two commands go to their own entries in the order
    // they are sent.
    window.SendMessage(WM_TIMER, 42);
    window.SendMessage(WM_SYSCOMMAND, 0x0010);
    window.SendMessage(WM_COMMAND, IDCANCEL);
    window.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"derived timer 42", "base syscommand 16", "no", "yes"}));
}

TEST_F(MessageTables, UnhandledMessagesGoToTheDefaultProcessing) {
    DerivedWindow window;
    // 1234 matches neither IDOK nor IDCANCEL, so no handler runs and the window is left standing.
    window.SendMessage(WM_COMMAND, 1234);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_TRUE(IsWindow(&window));
    // The handle is taken before the close so that IsWindow can be checked after the object has
    // let go of it.
    CWnd* handle = window.GetSafeHwnd();
    // The default processing of WM_CLOSE destroys a plain window.
    window.SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(window.GetSafeHwnd(), nullptr);
    // Sending to a destroyed window returns 0 and reaches no handler.
    EXPECT_EQ(window.SendMessage(WM_TIMER, 1), 0);
    EXPECT_TRUE(window.calls.empty()) << "nothing reaches a window that is gone";
}

TEST_F(MessageTables, PostedMessagesArriveFromTheLoopAndNeverAtAWindowThatIsGone) {
    DerivedWindow kept;
    DerivedWindow gone;
    // Posting succeeds even for a window that will be destroyed before delivery.
    EXPECT_TRUE(kept.PostMessage(WM_TIMER, 7));
    EXPECT_TRUE(gone.PostMessage(WM_TIMER, 8));
    EXPECT_TRUE(kept.calls.empty()) << "a posted message waits for the loop";
    // Destroyed before the loop runs, so its queued timer must be dropped rather than delivered.
    gone.DestroyWindow();
    backend.RunPostedTasks();
    EXPECT_EQ(kept.calls, (std::vector<std::string>{"derived timer 7"}));
    EXPECT_TRUE(gone.calls.empty());
}

}  // namespace
