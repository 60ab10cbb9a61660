/*
 * Checks how measured physical memory becomes the main page's texts. FiguresOf turns a total and
 * an available byte count into total, free and used texts in units of 2^30 bytes with two
 * decimals, or into dashes when there is no sample. FormatUsedShare gives the used share with six
 * decimals. The first tests call these directly in each locale. The rest use the
 * MainWindowOverTime fixture: they set the sample with memory.Set and move time with
 * backend.AdvanceBy to see which sample each page write carries, and in what order.
 */
#include <clocale>
#include <string>

#include "platform/system/text.h"
#include "run/memory_figures.h"
#include "run_fixture.h"

namespace {

// A total and an available byte count, with the texts expected from them.
struct Sample {
    DWORDLONG total;
    DWORDLONG available;
    const wchar_t* total_text;
    const wchar_t* free_text;
    const wchar_t* used_text;
    const wchar_t* used_share_text;
};

const Sample kSamples[] = {
    {8589934592, 3221225472, L"8.00", L"3.00", L"5.00", L"0.625000"},
    // Exact halves of a hundredth go up: 12.5 and 787.5 hundredths, so used plus free is 8.01.
    {8589934592, 134217728, L"8.00", L"0.13", L"7.88", L"0.984375"},
    {17045651456, 6442450944, L"15.88", L"6.00", L"9.88", L"0.622047"},
    // Most of the memory available: free stays below the total, used above zero.
    {8589934592, 8053063680, L"8.00", L"7.50", L"0.50", L"0.062500"},
    {8589934592, 8589934592, L"8.00", L"8.00", L"0.00", L"0.000000"},
    {8589934592, 0, L"8.00", L"0.00", L"8.00", L"1.000000"},
    // Just under a half rounds down; the largest count the record can hold still fits.
    {1073741824, 5368709, L"1.00", L"0.00", L"1.00", L"0.995000"},
    {~DWORDLONG{0}, 0, L"17179869184.00", L"0.00", L"17179869184.00", L"1.000000"},
};

// The locales a user may run in; a comma-decimal one must not change the texts.
const char* const kLocales[] = {"C", "de_DE.UTF-8"};

class InLocale {
  public:
    // setlocale returns null for a locale that is not installed, and applied() reports that.
    explicit InLocale(const char* name) : applied_(std::setlocale(LC_ALL, name) != nullptr) {}
    // C is restored whatever was applied, so later tests do not inherit the comma-decimal locale.
    ~InLocale() { std::setlocale(LC_ALL, "C"); }
    bool applied() const { return applied_; }

  private:
    bool applied_;
};

TEST(MemoryFigures, OfASampleInEveryLocale) {
    for (const char* locale : kLocales) {
        InLocale in_locale(locale);
        if (!in_locale.applied()) {
            // A missing locale fails the test, but the loop goes on to the next locale.
            ADD_FAILURE() << locale << " is not installed; the test command generates it";
            continue;
        }
        for (const Sample& sample : kSamples) {
            SCOPED_TRACE(std::string(locale) + ", T=" + std::to_string(sample.total) +
                         ", A=" + std::to_string(sample.available));
            // For 1 GiB with 5368709 bytes available, free is just under 0.005 and rounds to 0.00.
            // Used is just over 0.995 and rounds to 1.00.
            const MemorySample measured{sample.total, sample.available};
            const MemoryFigures figures = FiguresOf(measured);
            EXPECT_EQ(figures.total, sample.total_text);
            EXPECT_EQ(figures.free, sample.free_text);
            EXPECT_EQ(figures.used, sample.used_text);
            EXPECT_EQ(FormatUsedShare(measured), sample.used_share_text);
        }
    }
}

TEST(MemoryFigures, WithoutASampleEveryFigureIsDashes) {
    // Passing std::nullopt is the case of an unreadable memory status.
    const MemoryFigures figures = FiguresOf(std::nullopt);
    EXPECT_EQ(figures.total, L"--");
    EXPECT_EQ(figures.free, L"--");
    EXPECT_EQ(figures.used, L"--");
    EXPECT_EQ(FormatUsedShare(std::nullopt), L"--");
}

class FiguresOnThePage : public MainWindowOverTime {};

// The measured figures at the first tick and the post-run figures of a run, for each sample.
TEST_F(FiguresOnThePage, MeasuredAndPostRunAlikeInTheirOrder) {
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(std::to_string(sample.total) + ", " + std::to_string(sample.available));
        // Writes are expected in this order: total, then free, then used.
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"totalmem", platform::ToUtf8(sample.total_text)},
            {"freemem", platform::ToUtf8(sample.free_text)},
            {"usedmem", platform::ToUtf8(sample.used_text)}};
        CHarborlightDlg window;
        // The sample is set before the window shows, so the first tick reads it.
        memory.Set(platform::PhysicalMemory{sample.total, sample.available});
        RunMainWindow(window, [&] {
            backend.AdvanceBy(kFirstFiguresDelayMs);
            // The first tick, after kFirstFiguresDelayMs, writes the measured figures.
            EXPECT_EQ(main_page->writes, expected) << "measured";
            main_page->writes.clear();
            EXPECT_EQ(main_page->Click("run"), S_OK);
            CloseNextCompletionWindow();
            backend.AdvanceBy(kRunDurationMs);
            // After the run's duration the post-run figures are written. They match because the
            // sample has not changed.
            EXPECT_EQ(main_page->writes, expected) << "post-run";
        });
    }
}

TEST_F(FiguresOnThePage, EachShowingTakesANewSample) {
    WhileShown([this] {
        memory.Set(platform::PhysicalMemory{8 * kGiB, 6 * kGiB});
        backend.AdvanceBy(kFirstFiguresDelayMs);
        EXPECT_EQ(Figures(), (PageFigures{"8.00", "6.00", "2.00"}));
        memory.Set(platform::PhysicalMemory{8 * kGiB, 5 * kGiB});
        // The sample changes before the run, and the post-run figures show 5 free, so each showing
        // reads memory afresh.
        CompleteARun();
        EXPECT_EQ(Figures(), (PageFigures{"8.00", "5.00", "3.00"}));
        memory.Set(platform::PhysicalMemory{16 * kGiB, 12 * kGiB});
        // After kMeasuredFiguresReturnMs the measured figures return, carrying the newest sample
        // of 16 with 12 free.
        backend.AdvanceBy(kMeasuredFiguresReturnMs);
        EXPECT_EQ(Figures(), (PageFigures{"16.00", "12.00", "4.00"}));
    });
}

TEST_F(FiguresOnThePage, AnUnreadableStatusShowsDashesUntilTheNextGoodSample) {
    WhileShown([this] {
        memory.Set(std::nullopt);
        backend.AdvanceBy(kFirstFiguresDelayMs);
        // With no sample, all three figures are dashes rather than stale or zero texts.
        EXPECT_EQ(Figures(), (PageFigures{"--", "--", "--"}));
        memory.Set(platform::PhysicalMemory{8 * kGiB, 3 * kGiB});
        CompleteARun();
        EXPECT_EQ(Figures(), (PageFigures{"8.00", "3.00", "5.00"}));
    });
}

// The completion window draws the very sample of the post-run figures: a status that changes
// before its page loads does not reach it, and an unreadable one reaches it as dashes.
TEST_F(FiguresOnThePage, TheCompletionPageGetsThePostRunSample) {
    const struct {
        std::optional<platform::PhysicalMemory> status;
        PageFigures post_run;
        const char* used_share;
    } cases[] = {
        {platform::PhysicalMemory{8 * kGiB, 6 * kGiB}, {"8.00", "6.00", "2.00"}, "0.250000"},
        {std::nullopt, {"--", "--", "--"}, "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used_share);
        CHarborlightDlg window;
        RunMainWindow(window, [&] {
            memory.Set(c.status);
            Click("run");
            PageFigures on_completion_page;
            std::optional<std::string> used_share;
            backend.QueueModalStep([&] {
                auto& page = PageOf(LastWindow());
                // The status changes just before the completion page loads. The page must still
                // show the sample taken for the post-run figures.
                memory.Set(platform::PhysicalMemory{16 * kGiB, 1 * kGiB});
                page.LoadDocument({{"ButtonCancel", "X"},
                                   {"totalmem", ""},
                                   {"freemem", ""},
                                   {"usedmem", ""},
                                   {"usedshare", ""}});
                on_completion_page = {page.Content("totalmem").value_or("?"),
                                      page.Content("freemem").value_or("?"),
                                      page.Content("usedmem").value_or("?")};
                used_share = page.Content("usedshare");
                EXPECT_EQ(page.Click("ButtonCancel"), S_OK);
            });
            backend.AdvanceBy(kRunDurationMs);
            EXPECT_EQ(Figures(), c.post_run);
            EXPECT_EQ(on_completion_page, c.post_run);
            // The used share is 2 / 8 = 0.250000, or dashes when there was no sample.
            EXPECT_EQ(used_share, c.used_share);
        });
    }
}

// Figures written before the page has loaded reach it when it loads.
TEST_F(FiguresOnThePage, TheFirstFiguresReachAPageThatLoadsLate) {
    backend.QueueModalStep([this] {
        auto& page = PageOf(LastWindow());
        // Five first-figure delays pass before any document exists, so the figures are written to
        // a page that has not loaded.
        backend.AdvanceBy(kFirstFiguresDelayMs * 5);
        // On load, the placeholder contents are replaced by the figures of the fixture's current
        // sample.
        page.LoadDocument({{"totalmem", "1024"}, {"freemem", "900"}, {"usedmem", "124"}});
        EXPECT_EQ(page.Content("totalmem"), "8.00");
        EXPECT_EQ(page.Content("freemem"), "3.00");
        EXPECT_EQ(page.Content("usedmem"), "5.00");
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

}  // namespace
