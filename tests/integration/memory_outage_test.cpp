// The real program with the kernel's memory status taken away and given back: a file of the
// test's own is mounted over /proc/meminfo in a mount namespace private to this process, so
// what the program reads is exactly what the test wrote there.
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gtk_harness.h"
#include "platform/gtk/web_page_view.h"
#include "platform/timers.h"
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

        // Readable again before the run ends: the post-run figures are this status's.
        status.Say(
            "MemTotal:        8388608 kB\nMemFree:          524288 kB\n"
            "MemAvailable:    6291456 kB\n");
        Shown after_run;
        Watch completion([] { return ShownCompletionPage() != nullptr; },
                         [&] {
                             after_run = FiguresIn(main_view);
                             Click(ShownCompletionPage(), "ButtonCancel");
                         });
        Click(main_view, "run");
        ASSERT_TRUE(WaitUntil([&] { return completion.done() && RunState == 'p'; }, 20000));
        EXPECT_EQ(after_run, (Shown{"8.00", "6.00", "2.00"}));

        // A status without MemAvailable at the five-minute tick: dashes again, and the
        // program goes on with its page bound and the timer stopped.
        status.Say("MemTotal:        8388608 kB\nMemFree:          524288 kB\n");
        dialog.PostMessage(WM_TIMER, kRunTimerId, 0);
        ASSERT_TRUE(WaitUntil([&] { return FiguresIn(main_view) == kUnmeasured; }))
            << FiguresIn(main_view);
        EXPECT_TRUE(dialog.IsDocumentBound());
        EXPECT_EQ(platform::WindowTimerInterval(&dialog, kRunTimerId), 0u);
        Click(main_view, "ButtonCancel");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
