// Both pages as a screen reader reads them on the accessibility bus: every text the user sees,
// in the order the page shows it, the controls by their roles and names, the progress as a
// value, the ring's split in words, and English as the language.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "accessible_tree.h"
#include "gtk_harness.h"
#include "page_probe.h"
#include "platform/system/text.h"
#include "run/run_state.h"
#include "windows/harborlight_dlg.h"
#include "windows/optimized_dlg.h"

namespace {

using namespace harness;

constexpr DWORDLONG kGiB = 1024ull * 1024 * 1024;

// Letters in capitals and no white space: the pages set some texts in capitals by their style,
// and the engine joins the lines of a text with spaces of its own.
std::string Comparable(const std::string& text) {
    std::string comparable;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0) {
            comparable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return comparable;
}

// Every text the page shows is spoken, in the order the page shows them.
void ExpectEveryShownTextSpokenInOrder(WebKitWebView* view,
                                       const std::vector<AccessibleNode>& document) {
    const std::vector<std::string> shown = ShownTexts(view);
    ASSERT_FALSE(shown.empty());
    const std::string spoken = Comparable(SpokenText(document));
    std::size_t from = 0;
    for (const std::string& text : shown) {
        const std::size_t at = spoken.find(Comparable(text), from);
        EXPECT_NE(at, std::string::npos)
            << "\"" << text
            << "\" is not spoken after what came before it; spoken: " << SpokenText(document);
        if (at != std::string::npos) {
            from = at + Comparable(text).size();
        }
    }
}

// The document declares English, and the engine reads every object of it as English.
void ExpectEnglish(WebKitWebView* view, const std::vector<AccessibleNode>& document) {
    EXPECT_EQ(Evaluate(view, "document.documentElement.lang"), "en");
    for (std::size_t at = 1; at < document.size(); ++at) {
        EXPECT_EQ(document[at].locale, "en") << document[at].role << " " << document[at].name;
    }
}

void ExpectCloseButton(const std::vector<AccessibleNode>& document) {
    const AccessibleNode* close = FindNode(document, "push button", "Close");
    ASSERT_NE(close, nullptr) << "no button named Close";
    EXPECT_EQ(close->text, "X");
}

// The figures as the page shows them.
struct ShownFigures {
    std::string total, used, free;
};

ShownFigures FiguresIn(WebKitWebView* view) {
    return {InnerHtml(view, "totalmem"), InnerHtml(view, "usedmem"), InnerHtml(view, "freemem")};
}

class MainPageSpoken : public ::testing::Test {
  protected:
    MainPageSpoken() { AfxGetApp()->m_pMainWnd = &dialog; }

    // Runs `steps` once the page shows its first measured figures.
    void OnThePage(const std::function<void(WebKitWebView*)>& steps) {
        WhileRunning(dialog, [&] {
            ASSERT_TRUE(WaitForPage(dialog));
            WebKitWebView* view = NewestView();
            ASSERT_TRUE(WaitUntil([view] { return InnerHtml(view, "totalmem") != "1024"; }));
            steps(view);
            dialog.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
    }

    CHarborlightDlg dialog;
};

TEST_F(MainPageSpoken, EveryTextInOrderAndEveryControlByItsRole) {
    OnThePage([](WebKitWebView* view) {
        const std::vector<AccessibleNode> document = LastDocument(ReadAccessibleTree());
        ASSERT_FALSE(document.empty()) << "the page is not on the accessibility bus";
        ExpectEveryShownTextSpokenInOrder(view, document);
        ExpectEnglish(view, document);
        ExpectCloseButton(document);
        // The slogan, the badge's words and the figures with their labels.
        const std::string spoken = Comparable(SpokenText(document));
        const ShownFigures figures = FiguresIn(view);
        for (const std::string& said :
             {std::string("Quillbright | Make your computer RUN faster! Quillbright Memory Lab"),
              "Your computer has " + figures.total + " Gb of memory (RAM) Used memory " +
                  figures.used + " Gb Free memory " + figures.free + " Gb"}) {
            EXPECT_NE(spoken.find(Comparable(said)), std::string::npos) << said;
        }
        EXPECT_NE(FindNode(document, "image", "Quillbright Memory Lab"), nullptr);
        const AccessibleNode* progress = FindNode(document, "progress bar", "Progress");
        ASSERT_NE(progress, nullptr) << "no progress bar named Progress";
        EXPECT_EQ(progress->value, "0/0/100");
        EXPECT_NE(FindNode(document, "link", "START OPTIMIZATION"), nullptr);
    });
}

// While a run counts, the progress bar's value is the count the page shows, and the Cancel
// link is read by its text.
TEST_F(MainPageSpoken, TheProgressBarFollowsTheCount) {
    OnThePage([](WebKitWebView* view) {
        Click(view, "run");
        ASSERT_TRUE(WaitUntil([view] { return Percent(view) >= 5; }));
        const int before = Percent(view);
        const std::vector<AccessibleNode> document = LastDocument(ReadAccessibleTree());
        const int after = Percent(view);
        const AccessibleNode* progress = FindNode(document, "progress bar", "Progress");
        ASSERT_NE(progress, nullptr);
        const int value = std::atoi(progress->value.c_str());
        EXPECT_GE(value, before) << progress->value;
        EXPECT_LE(value, after) << progress->value;
        EXPECT_EQ(progress->value.substr(progress->value.find('/')), "/0/100");
        EXPECT_NE(FindNode(document, "link", "CANCEL"), nullptr);
        Click(view, "stop");
    });
}

// The completion page read whole, its ring as a picture whose words state the figures of the
// sample it draws, or that they could not be read.
TEST(CompletionPageSpoken, EveryTextInOrderAndTheRingInWords) {
    const struct {
        std::optional<MemorySample> sample;
        std::string ring;
        const char* header;
    } cases[] = {
        {MemorySample{16 * kGiB, 12 * kGiB},
         "Used memory 4.00 GB, free memory 12.00 GB, of 16.00 GB",
         "YOUR MEMORY FIGURES ARE UP TO DATE"},
        {std::nullopt, "Your memory figures could not be read",
         "YOUR MEMORY FIGURES COULD NOT BE READ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ring);
        COptimizedDlg dialog(c.sample);
        AfxGetApp()->m_pMainWnd = &dialog;
        WhileRunning(dialog, [&] {
            ASSERT_TRUE(WaitForPage(dialog));
            WebKitWebView* view = NewestView();
            const std::vector<AccessibleNode> document = LastDocument(ReadAccessibleTree());
            ASSERT_FALSE(document.empty()) << "the page is not on the accessibility bus";
            ExpectEveryShownTextSpokenInOrder(view, document);
            ExpectEnglish(view, document);
            ExpectCloseButton(document);
            EXPECT_NE(FindNode(document, "image", c.ring), nullptr) << SpokenText(document);
            const std::string spoken = Comparable(SpokenText(document));
            EXPECT_NE(spoken.find(Comparable("OPTIMIZING IS FINISHED " + std::string(c.header) +
                                             " " + c.ring)),
                      std::string::npos)
                << "the header, then the ring";
            const auto items =
                std::count_if(document.begin(), document.end(),
                              [](const auto& node) { return node.role == "list item"; });
            EXPECT_EQ(items, 4);
            dialog.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
    }
}

}  // namespace
