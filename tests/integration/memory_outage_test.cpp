// The real program with the kernel's memory status taken away and given back: a file of the
// test's own is mounted over /proc/meminfo in a mount namespace private to this process, so
// what the program reads is exactly what the test wrote there.
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "gtk_harness.h"
#include "platform/gtk/web_page_view.h"
#include "platform/framework/window_timers.h"
#include "run/run_state.h"
#include "windows/harborlight_dlg.h"

namespace {

using namespace harness;

// The wrapper's unshare replaced itself with this test, so the parent is whoever ran the
// wrapper, still in the machine's namespace.
bool InPrivateMountNamespace() {
    std::error_code error;
    const auto own = std::filesystem::read_symlink("/proc/self/ns/mnt", error);
    const auto parents =
        std::filesystem::read_symlink("/proc/" + std::to_string(getppid()) + "/ns/mnt", error);
    return !error && own != parents;
}

// A stand-in for /proc/meminfo whose text the test sets; rewritten in place, so the mount
// keeps showing the same file.
class MemoryStatusFile {
  public:
    MemoryStatusFile() {
        char path[] = "/tmp/meminfo-XXXXXX";
        const int descriptor = mkstemp(path);
        if (descriptor >= 0) {
            close(descriptor);
            path_ = path;
            mounted_ = mount(path, "/proc/meminfo", nullptr, MS_BIND, nullptr) == 0;
        }
    }
    ~MemoryStatusFile() {
        if (mounted_) {
            umount("/proc/meminfo");
        }
        if (!path_.empty()) {
            std::filesystem::remove(path_);
        }
    }
    MemoryStatusFile(const MemoryStatusFile&) = delete;
    MemoryStatusFile& operator=(const MemoryStatusFile&) = delete;

    bool mounted() const { return mounted_; }
    void Say(const std::string& text) const { std::ofstream(path_, std::ios::trunc) << text; }

  private:
    std::string path_;
    bool mounted_ = false;
};

struct Shown {
    std::string total, free, used;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.total << " / " << shown.free << " / " << shown.used;
}

Shown FiguresIn(WebKitWebView* view) {
    return {InnerHtml(view, "totalmem"), InnerHtml(view, "freemem"), InnerHtml(view, "usedmem")};
}

const Shown kUnmeasured{"--", "--", "--"};

// What the completion page says of the sample: its header's second line, the words of its ring
// and which of its band's segments it draws.
struct CompletionAccount {
    std::string header, ring, segments;
    bool operator==(const CompletionAccount&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CompletionAccount& account) {
    return out << account.header << " / " << account.ring << " / " << account.segments;
}

CompletionAccount AccountIn(WebKitWebView* view) {
    return {Evaluate(view, "document.querySelector('.program-haed p + p').innerText.trim()"),
            Evaluate(view, "document.querySelector('.ring').getAttribute('aria-label')"),
            Evaluate(view,
                     "[...document.querySelectorAll('.segment')].filter(s => "
                     "getComputedStyle(s).display != 'none').map(s => s.classList[1]).join(' ')")};
}

// Runs a run to its end and gives the main page's post-run figures and the completion page's
// account, both read while the completion window is open.
std::pair<Shown, CompletionAccount> RunToCompletion(WebKitWebView* main_view) {
    Shown after_run;
    CompletionAccount account;
    Watch completion([] { return ShownCompletionPage() != nullptr; },
                     [&] {
                         after_run = FiguresIn(main_view);
                         account = AccountIn(ShownCompletionPage());
                         Click(ShownCompletionPage(), "ButtonCancel");
                     });
    Click(main_view, "run");
    EXPECT_TRUE(WaitUntil([&] { return completion.done() && RunState == 'p'; }, 20000));
    return {after_run, account};
}

TEST(MemoryStatusOutage, TheFiguresShowDashesUntilAStatusCanBeReadAndNumbersAfterIt) {
    ASSERT_TRUE(InPrivateMountNamespace())
        << "this test mounts over /proc/meminfo; run it through in_private_mounts.sh";
    MemoryStatusFile status;
    ASSERT_TRUE(status.mounted());

    CHarborlightDlg dialog;
    AfxGetApp()->m_pMainWnd = &dialog;
    WhileRunning(dialog, [&] {
        ASSERT_TRUE(WaitForPage(dialog));
        WebKitWebView* main_view = NewestView();
        // An empty status: the first figures are dashes, not the page's placeholders.
        ASSERT_TRUE(WaitUntil([&] { return FiguresIn(main_view) == kUnmeasured; }))
            << FiguresIn(main_view);

        // Readable again before the run ends: the post-run figures are this status's, and the
        // completion page draws and states the same split.
        status.Say(
            "MemTotal:        8388608 kB\nMemFree:          524288 kB\n"
            "MemAvailable:    6291456 kB\n");
        const auto [after_run, account] = RunToCompletion(main_view);
        EXPECT_EQ(after_run, (Shown{"8.00", "6.00", "2.00"}));
        EXPECT_EQ(account, (CompletionAccount{"YOUR MEMORY FIGURES ARE UP TO DATE",
                                              "Used memory 2.00 GB, free memory 6.00 GB, of "
                                              "8.00 GB",
                                              "used free"}));

        // A status without MemAvailable at the five-minute tick: dashes again, and the
        // program goes on with its page bound and the timer stopped.
        status.Say("MemTotal:        8388608 kB\nMemFree:          524288 kB\n");
        dialog.PostMessage(WM_TIMER, kRunTimerId, 0);
        ASSERT_TRUE(WaitUntil([&] { return FiguresIn(main_view) == kUnmeasured; }))
            << FiguresIn(main_view);
        EXPECT_TRUE(dialog.IsDocumentBound());
        EXPECT_EQ(platform::WindowTimerInterval(&dialog, kRunTimerId), 0u);

        // A run that ends while the status is unreadable: no split, and the page says so.
        const auto [unread_run, unread_account] = RunToCompletion(main_view);
        EXPECT_EQ(unread_run, kUnmeasured);
        EXPECT_EQ(unread_account,
                  (CompletionAccount{"YOUR MEMORY FIGURES COULD NOT BE READ",
                                     "Your memory figures could not be read", "neutral"}));
        Click(main_view, "ButtonCancel");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
