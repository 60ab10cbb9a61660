/*
 * Checks how a page dialog's system menu is built from the window style and how items appended to
 * it reach the dialog. MenuDialog appends a separator and one command in OnInitDialog and records
 * each WM_SYSCOMMAND it receives. The tests open its system menu through the scripted window's
 * Alt+Space and its page's context menu, and choose items from them. A separate table checks which
 * standard items each style enables.
 */
#include <vector>

#include "scripted_fixture.h"

namespace {

using platform::scripted::ScriptedPage;
using platform::scripted::ScriptedWindow;

// Below the SC_ range, so it cannot match any standard item's identifier.
constexpr UINT_PTR kExtraCommand = 0x0010;
// Template 102's: a pop-up with a system menu and a modal frame, no boxes, no sizing frame.
constexpr DWORD kPageWindowStyle = 0x800800C8;

// A page dialog that appends one item to its system menu and records the commands it gets.
class MenuDialog : public CDHtmlDialog {
  public:
    // Template 102 is the one whose style kPageWindowStyle copies.
    MenuDialog() : CDHtmlDialog(102, 104) {}

    BOOL OnInitDialog() override {
        // The base runs first so the window and its system menu exist before items are appended.
        CDHtmlDialog::OnInitDialog();
        CMenu* menu = GetSystemMenu(FALSE);
        menu->AppendMenuW(MF_SEPARATOR);
        menu->AppendMenuW(MF_STRING, kExtraCommand, L"&Extra...");
        return TRUE;
    }
    // Records every command, but handles only the appended one; the others go to default
    // processing, so Move begins a move and Close ends the dialog.
    void OnSysCommand(UINT command, LPARAM lparam) {
        commands.push_back(command);
        if (command != kExtraCommand) {
            DefWindowProc(WM_SYSCOMMAND, command, lparam);
        }
    }
    std::vector<UINT> commands;

  protected:
    const MessageMap* GetMessageMap() const override { return &kMap; }

  private:
    static const MessageEntry kEntries[];
    static const MessageMap kMap;
};

const MessageEntry MenuDialog::kEntries[] = {OnSysCommandMessage(&MenuDialog::OnSysCommand),
                                             EndOfMessages()};
// Chains to CDHtmlDialog's map, so its handlers still apply and only WM_SYSCOMMAND is added here.
const MessageMap MenuDialog::kMap = {&CDHtmlDialog::kMessageMap, kEntries};

class SystemMenu : public ScriptedTest {
  protected:
    MenuDialog dialog;
};

TEST_F(SystemMenu, StandardItemsThenTheAppendedOnesOnAltSpace) {
    backend.QueueModalStep([this] {
        ScriptedWindow& window = LastWindow();
        window.PressSystemMenuKey();
        // The popup is the standard items for the template's style followed by the two appended
        // ones, in that order.
        std::vector<MenuItem> expected = platform::StandardSystemMenuItems(kPageWindowStyle);
        expected.push_back({MF_SEPARATOR, 0, L""});
        expected.push_back({MF_STRING, kExtraCommand, L"&Extra..."});
        EXPECT_EQ(window.popup_items, expected);
        EXPECT_TRUE(window.ChooseFromPopup(kExtraCommand));
        EXPECT_EQ(dialog.commands, std::vector<UINT>{kExtraCommand});

        window.PressSystemMenuKey();
        // Grayed items are refused and never reach OnSysCommand, which is why the recorded
        // commands list only Extra, Move and Close.
        EXPECT_FALSE(window.ChooseFromPopup(SC_MAXIMIZE)) << "grayed items cannot be chosen";
        window.PressSystemMenuKey();
        EXPECT_TRUE(window.ChooseFromPopup(SC_MOVE));
        EXPECT_EQ(window.moves_begun, 1);
        window.PressSystemMenuKey();
        EXPECT_FALSE(window.ChooseFromPopup(SC_MINIMIZE)) << "the window has no minimize box";
        EXPECT_EQ(window.times_minimized, 0);
        window.PressSystemMenuKey();
        EXPECT_TRUE(window.ChooseFromPopup(SC_CLOSE));
    });
    // The IDCANCEL comes from DefWindowProc handling SC_CLOSE.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "Close goes through the default processing";
    EXPECT_EQ(dialog.commands, (std::vector<UINT>{kExtraCommand, SC_MOVE, SC_CLOSE}));
}

TEST_F(SystemMenu, AppendedItemsAlsoEndThePageContextMenu) {
    backend.QueueModalStep([this] {
        ScriptedPage& page = PageOf(LastWindow());
        // The page's context menu ends with the same items appended to the system menu, and
        // choosing one arrives as a system command.
        EXPECT_EQ(page.ContextMenuAdditions(),
                  (std::vector<MenuItem>{{MF_SEPARATOR, 0, L""},
                                         {MF_STRING, kExtraCommand, L"&Extra..."}}));
        page.ChooseFromContextMenu(kExtraCommand);
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.commands, std::vector<UINT>{kExtraCommand});
}

TEST_F(SystemMenu, ADisabledWindowOpensNoMenu) {
    backend.QueueModalStep([this] {
        ScriptedWindow& window = LastWindow();
        // While disabled, neither Alt+Space nor the context menu delivers a command; the window is
        // enabled again before the dialog ends.
        dialog.EnableWindow(FALSE);
        window.PressSystemMenuKey();
        EXPECT_TRUE(window.popup_items.empty());
        PageOf(window).ChooseFromContextMenu(kExtraCommand);
        EXPECT_TRUE(dialog.commands.empty());
        dialog.EnableWindow(TRUE);
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(SystemMenu, RevertingRestoresTheStandardItems) {
    backend.QueueModalStep([this] {
        // Reverting returns null and puts back exactly the standard items, with nothing appended.
        EXPECT_EQ(dialog.GetSystemMenu(TRUE), nullptr);
        EXPECT_EQ(dialog.GetSystemMenu(FALSE)->items(),
                  platform::StandardSystemMenuItems(kPageWindowStyle));
        EXPECT_TRUE(dialog.AppendedSystemMenuItems().empty());
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// Each standard item is enabled by what the window has: Minimize by a minimize box, Maximize by
// a maximize box, Size by a sizing frame, Restore by the window being minimised or maximised;
// Move and Close always.
TEST(StandardSystemMenu, ItemsFollowTheWindowsStyleAndState) {
    const struct {
        const char* window;
        DWORD style;
        bool minimized_or_maximized;
        std::vector<UINT_PTR> enabled;
    } cases[] = {
        {"page window", kPageWindowStyle, false, {SC_MOVE, SC_CLOSE}},
        {"with a minimize box",
         kPageWindowStyle | WS_MINIMIZEBOX,
         false,
         {SC_MOVE, SC_MINIMIZE, SC_CLOSE}},
        {"with a maximize box",
         kPageWindowStyle | WS_MAXIMIZEBOX,
         false,
         {SC_MOVE, SC_MAXIMIZE, SC_CLOSE}},
        {"with a sizing frame",
         kPageWindowStyle | WS_THICKFRAME,
         false,
         {SC_MOVE, SC_SIZE, SC_CLOSE}},
        {"minimised",
         kPageWindowStyle | WS_MINIMIZEBOX,
         true,
         {SC_RESTORE, SC_MOVE, SC_MINIMIZE, SC_CLOSE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        std::vector<UINT_PTR> enabled;
        std::vector<UINT_PTR> all;
        for (const MenuItem& item :
             platform::StandardSystemMenuItems(c.style, c.minimized_or_maximized)) {
            // Separators are skipped; every other item is collected, and it counts as enabled when
            // MF_GRAYED is clear.
            if ((item.flags & MF_SEPARATOR) != 0) {
                continue;
            }
            all.push_back(item.id);
            if ((item.flags & MF_GRAYED) == 0) {
                enabled.push_back(item.id);
            }
        }
        // The same six items appear in this order for every style; only their grayed flags vary.
        EXPECT_EQ(all, (std::vector<UINT_PTR>{SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE,
                                              SC_MAXIMIZE, SC_CLOSE}));
        EXPECT_EQ(enabled, c.enabled);
    }
}

}  // namespace
