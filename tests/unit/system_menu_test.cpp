#include <vector>

#include "scripted_fixture.h"

namespace {

using platform::scripted::ScriptedPage;
using platform::scripted::ScriptedWindow;

constexpr UINT_PTR kExtraCommand = 0x0010;

// A page dialog that appends one item to its system menu and records the commands it gets.
class MenuDialog : public CDHtmlDialog {
  public:
    MenuDialog() : CDHtmlDialog(102, 104) {}

    BOOL OnInitDialog() override {
        CDHtmlDialog::OnInitDialog();
        CMenu* menu = GetSystemMenu(FALSE);
        menu->AppendMenuW(MF_SEPARATOR);
        menu->AppendMenuW(MF_STRING, kExtraCommand, L"&Extra...");
        return TRUE;
    }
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
const MessageMap MenuDialog::kMap = {&CDHtmlDialog::kMessageMap, kEntries};

class SystemMenu : public ScriptedTest {
  protected:
    MenuDialog dialog;
};

TEST_F(SystemMenu, StandardItemsThenTheAppendedOnesOnAltSpace) {
    backend.QueueModalStep([this] {
        ScriptedWindow& window = LastWindow();
        window.PressSystemMenuKey();
        std::vector<MenuItem> expected = platform::StandardSystemMenuItems();
        expected.push_back({MF_SEPARATOR, 0, L""});
        expected.push_back({MF_STRING, kExtraCommand, L"&Extra..."});
        EXPECT_EQ(window.popup_items, expected);
        EXPECT_TRUE(window.ChooseFromPopup(kExtraCommand));
        EXPECT_EQ(dialog.commands, std::vector<UINT>{kExtraCommand});

        window.PressSystemMenuKey();
        EXPECT_FALSE(window.ChooseFromPopup(SC_MAXIMIZE)) << "grayed items cannot be chosen";
        window.PressSystemMenuKey();
        EXPECT_TRUE(window.ChooseFromPopup(SC_MOVE));
        EXPECT_EQ(window.moves_begun, 1);
        window.PressSystemMenuKey();
        EXPECT_TRUE(window.ChooseFromPopup(SC_MINIMIZE));
        EXPECT_EQ(window.times_minimized, 1);
        window.PressSystemMenuKey();
        EXPECT_TRUE(window.ChooseFromPopup(SC_CLOSE));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "Close goes through the default processing";
    EXPECT_EQ(dialog.commands, (std::vector<UINT>{kExtraCommand, SC_MOVE, SC_MINIMIZE, SC_CLOSE}));
}

TEST_F(SystemMenu, AppendedItemsAlsoEndThePageContextMenu) {
    backend.QueueModalStep([this] {
        ScriptedPage& page = PageOf(LastWindow());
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
        EXPECT_EQ(dialog.GetSystemMenu(TRUE), nullptr);
        EXPECT_EQ(dialog.GetSystemMenu(FALSE)->items(), platform::StandardSystemMenuItems());
        EXPECT_TRUE(dialog.AppendedSystemMenuItems().empty());
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace
