#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "run_fixture.h"

namespace {

constexpr int kRuns = 1000;

// The process's resident memory in kilobytes.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

bool UnderAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

class LongLife : public MainWindowOverTime {};

// A thousand runs, each completed, its window closed and its five-minute wait ended, leave
// nothing behind: one window, one page, no timer, and memory where it was after the first run.
TEST_F(LongLife, AThousandRunsLeaveNothingBehind) {
    long after_first_run = 0;
    WhileShown([&] {
        for (int run = 1; run <= kRuns; ++run) {
            CompleteARun();
            backend.AdvanceBy(kMeasuredFiguresReturnMs);
            ASSERT_EQ(completion_windows, run);
            ASSERT_EQ(backend.windows().size(), 1u) << "after run " << run;
            ASSERT_EQ(backend.pages().size(), 1u) << "after run " << run;
            ASSERT_EQ(backend.scheduled_count(), 0u) << "after run " << run;
            ASSERT_EQ(main_page->writes.size(), 6u) << "post-run and measured figures";
            main_page->writes.clear();
            if (run == 1) {
                after_first_run = ResidentKilobytes();
            }
        }
    });
    const long after_last_run = ResidentKilobytes();
    std::printf("resident memory: %ld kB after the first run, %ld kB after run %d\n",
                after_first_run, after_last_run, kRuns);
    if (UnderAddressSanitizer()) {
        GTEST_SKIP() << "the address sanitizer keeps freed memory back; measured without it";
    }
    EXPECT_LE(after_last_run, after_first_run * 105 / 100);
}

}  // namespace
