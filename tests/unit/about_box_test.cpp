/*
 * Tests the About box on the scripted backend: its item at the end of the system menu and the
 * page's context menu, which system commands open it, its layout and owner over the disabled main
 * window, each way of closing it with DoModal's result, the item's absence when its text is empty,
 * LoadStringW's copying, and a run completing while the box is open. Steps queued with
 * backend.QueueModalStep run once a modal loop starts and act on LastWindow, the box just shown.
 */
#include "platform/bundle/strings.h"
#include "resources/resource_ids.h"
#include "run_fixture.h"
#include "windows/about_dlg.h"

// These lay an empty IDS_ABOUTBOX over the bundle and lift it again. The two calls are paired
// within one test, so later tests see the real text.
extern "C" void empty_about_text_register_resource(void);
extern "C" void empty_about_text_unregister_resource(void);

namespace {

using platform::ControlKind;
using platform::DialogKey;
using platform::scripted::ScriptedWindow;

// Template 102's style: no minimize or maximize box, no sizing frame.
constexpr DWORD kMainWindowStyle = 0x800800C8;
// This text is exactly what LoadStringW returns for IDS_ABOUTBOX, as the LoadString test checks.
const MenuItem kAboutItem = {MF_STRING, 0x0010,
                             L"&\u041E \u043F\u0440\u043E\u0435\u043A\u0442\u0435 Harborlight..."};

class AboutBox : public MainWindowOverTime {
  public:
    // Queues what to do with the next About box once it is shown, and counts the boxes shown.
    void WhenTheBoxOpens(std::function<void(ScriptedWindow&)> act) {
        // act is copied into the queued step, so it outlives this call. boxes_shown rises only if
        // a modal loop actually starts.
        backend.QueueModalStep([this, act] {
            ++boxes_shown;
            act(LastWindow());
        });
    }
    // This counter is reset for every case of the command loop, because all the cases share one
    // fixture.
    int boxes_shown = 0;
};

TEST_F(AboutBox, ItsItemEndsTheSystemMenuAndThePageContextMenu) {
    WhileShown([this] {
        main_window->PressSystemMenuKey();
        std::vector<MenuItem> expected = platform::StandardSystemMenuItems(kMainWindowStyle);
        expected.push_back({MF_SEPARATOR, 0, L""});
        expected.push_back(kAboutItem);
        EXPECT_EQ(main_window->popup_items, expected);
        EXPECT_EQ(main_page->ContextMenuAdditions(),
                  (std::vector<MenuItem>{{MF_SEPARATOR, 0, L""}, kAboutItem}));
    });
}

// Commands are masked with 0xFFF0: the sixteen from 0x0010 open the box, the standard system
// commands keep their default processing.
TEST_F(AboutBox, WhichCommandsOpenIt) {
    // The mask keeps all but the low four bits. 0x0017 and 0x001F become 0x0010 and open the box,
    // while 0x000F becomes 0 and 0x0020 stays 0x0020. SC_MOVE is 0xF010, so SC_MOVE | 0x0010 is
    // SC_MOVE itself.
    const struct {
        UINT command;
        bool opens_box;
    } cases[] = {
        {0x0010, true},   {0x0011, true},       {0x0017, true},
        {0x001F, true},   {0x000F, false},      {0x0020, false},
        {SC_MOVE, false}, {SC_MINIMIZE, false}, {SC_MOVE | 0x0010, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // A new window for each case keeps one case's box from touching the next.
        CHarborlightDlg window;
        RunMainWindow(window, [&] {
            boxes_shown = 0;
            if (c.opens_box) {
                // Escape ends the box's modal loop, and only then does SendMessage return.
                WhenTheBoxOpens([](ScriptedWindow& box) { box.PressKey(DialogKey::Escape); });
            }
            window.SendMessage(WM_SYSCOMMAND, c.command, 0);
            EXPECT_EQ(boxes_shown, c.opens_box ? 1 : 0);
            // Commands passed to default processing, such as SC_MINIMIZE, must not destroy the
            // window.
            EXPECT_TRUE(IsWindow(&window));
        });
    }
}

TEST_F(AboutBox, ChoosingTheItemShowsTheBoxOverTheDisabledMainWindow) {
    WhileShown([this] {
        WhenTheBoxOpens([this](ScriptedWindow& box) {
            EXPECT_TRUE(box.layout.has_caption);
            // The caption is compared as UTF-8 bytes.
            EXPECT_EQ(
                box.layout.caption,
                "\xD0\x9E \xD0\xBF\xD1\x80\xD0\xBE\xD0\xB5\xD0\xBA\xD1\x82\xD0\xB5 Harborlight");
            EXPECT_EQ(box.layout.client_width, 255);
            EXPECT_EQ(box.layout.client_height, 100);
            EXPECT_EQ(box.owner, main_window);
            EXPECT_FALSE(main_window->enabled);
            // S_FALSE is the page's answer while its window is disabled.
            EXPECT_EQ(main_page->Click("run"), S_FALSE) << "the main page takes no input";
            const HICON picture = LoadIconW(nullptr, MAKEINTRESOURCEW(129));
            // The third control's text is copied from the box, so only its other fields are
            // compared; the check after this one requires that text to be non-empty.
            const std::vector<platform::ControlLayout> expected = {
                {ControlKind::Icon, 0xFFFF, 21, 22, 31, 32, "", true, false, picture},
                {ControlKind::Text, 0xFFFF, 63, 22, 171, 13,
                 "Harborlight, \xD0\xB2\xD0\xB5\xD1\x80\xD1\x81\xD0\xB8\xD1\x8F 1.0", false, false,
                 nullptr},
                {ControlKind::Text, 0xFFFF, 63, 42, 171, 13, box.controls.at(2).text, true, false,
                 nullptr},
                {ControlKind::PushButton, IDOK, 169, 66, 75, 22, "\xD0\x9E\xD0\x9A", true, true,
                 nullptr},
            };
            EXPECT_EQ(box.controls, expected);
            EXPECT_FALSE(box.controls.at(2).text.empty()) << "the rights notice";
            box.PressButton(IDOK);
        });
        main_window->PressSystemMenuKey();
        // The queued step runs inside this choice, while the box is modal.
        EXPECT_TRUE(main_window->ChooseFromPopup(0x0010));
        EXPECT_EQ(boxes_shown, 1);
        EXPECT_TRUE(main_window->enabled);
        // Only the main window remains.
        EXPECT_EQ(backend.windows().size(), 1u) << "the box is gone";
    });
}

// Every way of closing the box, one after another: it opens each time with the same content.
TEST_F(AboutBox, EveryWayOfClosingItAndItsResult) {
    // The button and Enter give IDOK. Escape, the close box and the system menu's Close give
    // IDCANCEL.
    const struct {
        const char* way;
        std::function<void(ScriptedWindow&)> close;
        INT_PTR expected;
    } cases[] = {
        {"its button", [](ScriptedWindow& box) { box.PressButton(IDOK); }, IDOK},
        {"Enter", [](ScriptedWindow& box) { box.PressKey(DialogKey::Enter); }, IDOK},
        {"Escape", [](ScriptedWindow& box) { box.PressKey(DialogKey::Escape); }, IDCANCEL},
        {"its close box", [](ScriptedWindow& box) { box.RequestClose(); }, IDCANCEL},
        {"its system menu's Close",
         [](ScriptedWindow& box) {
             box.PressSystemMenuKey();
             EXPECT_TRUE(box.ChooseFromPopup(SC_CLOSE));
         },
         IDCANCEL},
    };
    WhileShown([&] {
        // The first opening records the content, and every later opening must match it.
        std::vector<platform::ControlLayout> first_content;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.way);
            // A new box for each case, opened with DoModal directly rather than through the menu.
            CAboutDlg box;
            backend.QueueModalStep([&] {
                ScriptedWindow& native = LastWindow();
                if (first_content.empty()) {
                    first_content = native.controls;
                }
                EXPECT_EQ(native.controls, first_content);
                c.close(native);
            });
            EXPECT_EQ(box.DoModal(), c.expected);
            EXPECT_TRUE(main_window->enabled);
        }
    });
}

// Without its text the item is not appended, and nothing opens the box from the menus.
TEST_F(AboutBox, NoItemWithoutItsText) {
    // The program's bundle registers at its first use; the empty text is laid over it after.
    wchar_t text[8] = L"x";
    // This first load registers the bundle, so the empty text laid over it afterwards takes
    // effect.
    ASSERT_GT(LoadStringW(nullptr, IDS_ABOUTBOX, text, 8), 0);
    empty_about_text_register_resource();
    ASSERT_EQ(LoadStringW(nullptr, IDS_ABOUTBOX, text, 8), 0) << "the empty text is in force";
    WhileShown([this] {
        main_window->PressSystemMenuKey();
        EXPECT_EQ(main_window->popup_items, platform::StandardSystemMenuItems(kMainWindowStyle));
        EXPECT_TRUE(main_page->ContextMenuAdditions().empty());
    });
    empty_about_text_unregister_resource();
}

TEST(LoadString, CopiesCutsAndTerminates) {
    wchar_t text[64];
    // The count leaves out the terminator.
    EXPECT_EQ(LoadStringW(nullptr, IDS_ABOUTBOX, text, 64), 25);
    EXPECT_EQ(std::wstring(text), kAboutItem.text);
    wchar_t short_buffer[4] = L"xyz";
    // A buffer of 4 takes 3 characters plus the terminator, and the call returns 3.
    EXPECT_EQ(LoadStringW(nullptr, IDS_ABOUTBOX, short_buffer, 4), 3);
    EXPECT_EQ(std::wstring(short_buffer), L"&\u041E ");
    wchar_t untouched[2] = L"u";
    // With no such string, the call still writes a terminator at index 0 and returns 0.
    EXPECT_EQ(LoadStringW(nullptr, 102, untouched, 2), 0) << "no string 102";
    EXPECT_EQ(untouched[0], L'\0');
    EXPECT_EQ(LoadStringW(nullptr, IDS_ABOUTBOX, untouched, 0), 0);
}

// A run's nine-second tick while the box is open: the figures are written, the completion window
// opens over the box, which owns it and stays disabled, and the box outlives it.
TEST_F(AboutBox, ARunCompletesWhileTheBoxIsOpen) {
    WhileShown([this] {
        Click("run");
        // With 8 GiB total and 2 GiB free, used is 8 - 2 = 6, hence "8.00", "2.00" and "6.00".
        memory.Set(platform::PhysicalMemory{8 * kGiB, 2 * kGiB});
        WhenTheBoxOpens([this](ScriptedWindow& box) {
            CloseNextCompletionWindow([this, &box] {
                EXPECT_EQ(LastWindow().owner, &box);
                EXPECT_FALSE(box.enabled);
                EXPECT_FALSE(main_window->enabled);
                EXPECT_EQ(Figures(), (PageFigures{"8.00", "2.00", "6.00"}));
            });
            // Advancing by the run's duration fires its tick inside the box's loop. The completion
            // window opens and is closed by the step queued just above.
            backend.AdvanceBy(kRunDurationMs);
            EXPECT_EQ(completion_windows, 1);
            // The box is enabled again once the completion window closes, and the main window
            // stays disabled while the box is open.
            EXPECT_TRUE(box.enabled);
            EXPECT_FALSE(main_window->enabled);
            EXPECT_EQ(RunState, 'p');
            EXPECT_EQ(RunTimerInterval(), kMeasuredFiguresReturnMs);
            box.PressKey(DialogKey::Escape);
        });
        // This opens the box. The queued step then runs the whole completion inside its loop.
        dialog.SendMessage(WM_SYSCOMMAND, 0x0010, 0);
        EXPECT_EQ(boxes_shown, 1);
        EXPECT_TRUE(main_window->enabled);
    });
}

}  // namespace
