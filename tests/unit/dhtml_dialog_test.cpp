/*
 * Tests the page-dialog layer, CDHtmlDialog with its element event map, through a dialog that
 * records which handler each click reached. RunWith runs the dialog modally, performs the given
 * steps on its scripted page inside the loop, and then ends it with IDOK. The tests cover where
 * the dialog navigates, how clicks are dispatched by element id, and that a disabled window takes
 * no clicks. They also check that content set with SetElementHtml is held until a document is
 * bound and applied again on each binding.
 */
#include <string>
#include <vector>

#include "platform/system/module_path.h"
#include "platform/bundle/res_address.h"
#include "scripted_fixture.h"

namespace {

using platform::scripted::ScriptedPage;

// A page dialog over the main page whose handlers record what reached them.
class RecordingPageDialog : public CDHtmlDialog {
  public:
    // Uses dialog template 102 and page resource 104; the navigation test expects the address of
    // resource 104.
    RecordingPageDialog() : CDHtmlDialog(102, 104) {}

    HRESULT OnRun(IHTMLElement* element) { return Record("run", element); }
    HRESULT OnFirstDuplicate(IHTMLElement* element) { return Record("first", element); }
    HRESULT OnSecondDuplicate(IHTMLElement* element) { return Record("second", element); }
    HRESULT OnRefusing(IHTMLElement* element) {
        Record("refusing", element);
        return E_FAIL;
    }

    std::vector<std::string> calls;

  protected:
    const ElementEventMap* GetElementEventMap() const override { return &kMap; }

  private:
    // Records the handler and the source element's id as "what:id". The id's wide units are
    // narrowed one by one, which suits the ASCII ids used here.
    HRESULT Record(const std::string& what, IHTMLElement* element) {
        calls.push_back(what + ":" + std::string(element->id.begin(), element->id.end()));
        return S_OK;
    }

    static const ElementEventEntry kEntries[];
    static const ElementEventMap kMap;
};

// Two entries share the id "dup"; the click test shows that only the first of them is called.
const CDHtmlEventSink::ElementEventEntry RecordingPageDialog::kEntries[] = {
    OnElementClick(L"run", &RecordingPageDialog::OnRun),
    OnElementClick(L"dup", &RecordingPageDialog::OnFirstDuplicate),
    OnElementClick(L"dup", &RecordingPageDialog::OnSecondDuplicate),
    OnElementClick(L"refuse", &RecordingPageDialog::OnRefusing),
    EndOfElementEvents(),
};
// The map names CDHtmlEventSink's own map as its base, ahead of these entries.
const CDHtmlEventSink::ElementEventMap RecordingPageDialog::kMap = {
    &CDHtmlEventSink::kElementEventMap, kEntries};

class PageDialog : public ScriptedTest {
  protected:
    // Runs the dialog with `steps` done in its modal loop, then ends it.
    void RunWith(std::function<void(ScriptedPage&)> steps) {
        // steps is captured by reference, which holds because DoModal returns before RunWith does.
        backend.QueueModalStep([&] {
            steps(PageOf(LastWindow()));
            dialog.EndDialog(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
    }

    RecordingPageDialog dialog;
};

TEST_F(PageDialog, NavigatesToItsPageInTheProgramsOwnResources) {
    RunWith([](ScriptedPage& page) {
        ASSERT_EQ(page.navigations.size(), 1u);
        EXPECT_EQ(page.navigations[0],
                  platform::FormatPageAddress(platform::ModulePathUtf8(), 104));
    });
}

TEST_F(PageDialog, ClicksAreDispatchedByTheExactIdOfTheSourceElement) {
    RunWith([this](ScriptedPage& page) {
        // Before any document is bound no element exists, so even an id that has a handler is not
        // found.
        EXPECT_EQ(page.Click("run"), DISP_E_MEMBERNOTFOUND) << "no document bound yet";
        page.LoadDocument({{"run", "Start"}, {"dup", ""}, {"refuse", ""}, {"totalmem", "1"}});
        // Ids must match exactly: a case change, a trailing space or an empty id finds nothing.
        // "totalmem" exists in the document but has no handler. A handler's failure code, E_FAIL
        // here, is returned by Click.
        const struct {
            const char* id;
            HRESULT expected;
        } clicks[] = {
            {"run", S_OK},
            {"Run", DISP_E_MEMBERNOTFOUND},
            {"run ", DISP_E_MEMBERNOTFOUND},
            {"", DISP_E_MEMBERNOTFOUND},
            {"totalmem", DISP_E_MEMBERNOTFOUND},
            {"dup", S_OK},
            {"refuse", E_FAIL},
        };
        for (const auto& click : clicks) {
            EXPECT_EQ(page.Click(click.id), click.expected) << click.id;
        }
        EXPECT_EQ(dialog.calls,
                  (std::vector<std::string>{"run:run", "first:dup", "refusing:refuse"}));
    });
}

TEST_F(PageDialog, ADisabledWindowTakesNoClicks) {
    RunWith([this](ScriptedPage& page) {
        page.LoadDocument({{"run", ""}});
        dialog.EnableWindow(FALSE);
        // This click's result is not checked; the recorded calls show that it reached no handler.
        page.Click("run");
        dialog.EnableWindow(TRUE);
        EXPECT_EQ(page.Click("run"), S_OK);
        EXPECT_EQ(dialog.calls, (std::vector<std::string>{"run:run"}));
    });
}

TEST_F(PageDialog, ContentWrittenBeforeTheDocumentIsBoundAppearsWhenItIs) {
    RunWith([this](ScriptedPage& page) {
        dialog.SetElementHtml(L"totalmem", L"8.00");
        dialog.SetElementHtml(L"freemem", L"3.00");
        // A later write to the same id replaces the earlier one, so 16.00 is what appears.
        dialog.SetElementHtml(L"totalmem", L"16.00");
        EXPECT_TRUE(page.writes.empty());
        // On binding, held content replaces the document's own text, while usedmem, which was
        // never written, keeps 124.
        page.LoadDocument({{"totalmem", "1024"}, {"freemem", "900"}, {"usedmem", "124"}});
        EXPECT_EQ(page.Content("totalmem"), "16.00");
        EXPECT_EQ(page.Content("freemem"), "3.00");
        EXPECT_EQ(page.Content("usedmem"), "124");
    });
}

TEST_F(PageDialog, AReloadedDocumentGetsTheLatestContentAgain) {
    RunWith([this](ScriptedPage& page) {
        page.LoadDocument({{"usedmem", "124"}});
        dialog.SetElementHtml(L"usedmem", L"5.00");
        EXPECT_EQ(page.Content("usedmem"), "5.00");
        page.LoadDocument({{"usedmem", "124"}});
        EXPECT_EQ(page.Content("usedmem"), "5.00");
    });
}

TEST_F(PageDialog, MissingOrRepeatedIdsChangeNothing) {
    RunWith([this](ScriptedPage& page) {
        page.LoadDocument({{"twice", "a"}, {"twice", "b"}, {"once", "c"}});
        dialog.SetElementHtml(L"absent", L"x");
        dialog.SetElementHtml(L"twice", L"x");
        EXPECT_EQ(page.Content("once"), "c");
        // An absent id and an id the document carries twice are both left unwritten.
        EXPECT_TRUE(page.writes.empty());
    });
}

}  // namespace
