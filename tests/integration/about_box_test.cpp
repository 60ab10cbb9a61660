/*
 * Integration tests that drive the real main window, completion window and About box through GTK:
 * opening the system menu with Alt+Space, reaching the box through its menu item or the About
 * command, closing the box each way with its result, a run completing while the box is open, and
 * which standard menu items each window enables. Helpers find the mapped popup menu, list its item
 * labels and walk a window's widgets. Each test hands its steps to WhileRunning for the main
 * window, ends them by closing it, and then calls DoModal.
 */
#include <map>
#include <string>
#include <vector>

#include "gtk_harness.h"
#include "platform/gtk/web_page_view.h"
#include "platform/framework/window_timers.h"
#include "run/run_state.h"
#include "windows/about_dlg.h"
#include "windows/harborlight_dlg.h"
#include "windows/optimized_dlg.h"

namespace {

using namespace harness;

// The box's title, compared byte for byte with the UTF-8 title GTK reports; the About menu item
// carries the same text with a leading underscore and a trailing ellipsis.
const std::string kCaption =
    "\xD0\x9E \xD0\xBF\xD1\x80\xD0\xBE\xD0\xB5\xD0\xBA\xD1\x82\xD0\xB5 Harborlight";
const std::string kButtonText = "\xD0\x9E\xD0\x9A";  // Cyrillic O and K

GtkWindow* ShownBox() {
    // The tests rely on this returning null when no box is shown.
    return ShownWindowTitled(kCaption);
}

// The menu the window popped up.
GtkMenu* PoppedUpMenu(GtkWindow* window) {
    // The attach list can hold menus that are not on screen; only a mapped one counts as popped
    // up, and null means none yet, which callers poll for.
    for (GList* menus = gtk_menu_get_for_attach_widget(GTK_WIDGET(window)); menus != nullptr;
         menus = menus->next) {
        if (gtk_widget_get_mapped(GTK_WIDGET(menus->data))) {
            return GTK_MENU(menus->data);
        }
    }
    return nullptr;
}

// Its items' labels ("-" for a separator, " (grayed)" after a disabled one), and the item with
// the label `wanted`.
std::vector<std::string> MenuLabels(GtkMenu* menu, const std::string& wanted = "",
                                    GtkWidget** found = nullptr) {
    std::vector<std::string> labels;
    // gtk_container_get_children returns a new list the caller frees, hence g_list_free below; the
    // items stay owned by the menu.
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* child = children; child != nullptr; child = child->next) {
        GtkWidget* item = GTK_WIDGET(child->data);
        if (GTK_IS_SEPARATOR_MENU_ITEM(item)) {
            labels.push_back("-");
            continue;
        }
        // Labels keep their mnemonic underscores, so callers compare against strings such as
        // "_Close".
        const std::string label = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
        labels.push_back(label + (gtk_widget_get_sensitive(item) ? "" : " (grayed)"));
        // If several items share the label, the last one is returned.
        if (found != nullptr && label == wanted) {
            *found = item;
        }
    }
    g_list_free(children);
    return labels;
}

// The texts of a window's labels and its push button, in the order they were added.
struct BoxWidgets {
    std::vector<std::string> labels;
    GtkWidget* button = nullptr;
    GtkWidget* picture = nullptr;
};

// Walks depth first; a button is recorded without descending into it, so its own label is not
// collected among the texts, which keeps the label count at two.
void Collect(GtkWidget* widget, BoxWidgets& found) {
    if (GTK_IS_BUTTON(widget)) {
        found.button = widget;
        return;
    }
    if (GTK_IS_LABEL(widget)) {
        found.labels.push_back(gtk_label_get_text(GTK_LABEL(widget)));
    } else if (GTK_IS_IMAGE(widget)) {
        found.picture = widget;
    } else if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child != nullptr; child = child->next) {
            Collect(GTK_WIDGET(child->data), found);
        }
        g_list_free(children);
    }
}

class RealAboutBox : public ::testing::Test {
  protected:
    // Registers the dialog as the application's main window before any test step runs.
    RealAboutBox() { AfxGetApp()->m_pMainWnd = &main; }
    CHarborlightDlg main;
};

TEST_F(RealAboutBox, AltSpaceOpensTheMenuWithTheAboutItemLast) {
    WhileRunning(main, [&] {
        ASSERT_TRUE(WaitForPage(main));
        GtkWindow* native = NativeOf(main)->window();
        TypeKey(native, GDK_KEY_space, true);
        GtkMenu* menu = nullptr;
        // The menu opens asynchronously, so the test polls until a mapped one appears; the
        // assignment inside the lambda hands it out.
        ASSERT_TRUE(WaitUntil([&] { return (menu = PoppedUpMenu(native)) != nullptr; }));
        GtkWidget* close_item = nullptr;
        // Only Move and Close are enabled, as the window has no sizing frame and no minimize or
        // maximize box; the About item comes last, after a separator.
        EXPECT_EQ(MenuLabels(menu, "_Close", &close_item),
                  (std::vector<std::string>{"_Restore (grayed)", "_Move", "_Size (grayed)",
                                            "Mi_nimize (grayed)", "Ma_ximize (grayed)", "-",
                                            "_Close", "-", "_" + kCaption + "..."}));
        ASSERT_NE(close_item, nullptr);
        // Choosing Close ends the main window, which is why DoModal below returns IDCANCEL without
        // any EndDialog call.
        gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu), close_item, TRUE);
    });
    EXPECT_EQ(main.DoModal(), IDCANCEL) << "Close ends the window as cancelled";
}

// Chosen from the menu, then sent again: the box opens each time with the same content.
TEST_F(RealAboutBox, TheAboutItemOpensTheBoxOverTheMainWindow) {
    WhileRunning(main, [&] {
        ASSERT_TRUE(WaitForPage(main));
        GtkWindow* native = NativeOf(main)->window();
        // The first opening goes through the menu and the second through the command message, so
        // both routes are shown to open the same box.
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(opening);
            Watch box_shown(
                [] { return ShownBox() != nullptr; },
                [&] {
                    GtkWindow* box = ShownBox();
                    EXPECT_EQ(gtk_window_get_transient_for(box), native);
                    // Shown modally, the box keeps its owner disabled for as long as it is open.
                    EXPECT_FALSE(gtk_widget_is_sensitive(GTK_WIDGET(native)));
                    EXPECT_TRUE(gtk_window_get_decorated(box)) << "the box has a caption";
                    BoxWidgets widgets;
                    Collect(GTK_WIDGET(box), widgets);
                    ASSERT_EQ(widgets.labels.size(), 2u);
                    EXPECT_EQ(widgets.labels[0],
                              "Harborlight, \xD0\xB2\xD0\xB5\xD1\x80\xD1\x81\xD0\xB8\xD1\x8F 1.0");
                    EXPECT_FALSE(widgets.labels[1].empty()) << "the rights notice";
                    ASSERT_NE(widgets.picture, nullptr);
                    EXPECT_NE(gtk_image_get_pixbuf(GTK_IMAGE(widgets.picture)), nullptr);
                    ASSERT_NE(widgets.button, nullptr);
                    EXPECT_EQ(gtk_button_get_label(GTK_BUTTON(widgets.button)), kButtonText);
                    EXPECT_EQ(gtk_window_get_focus(box), widgets.button);
                    // The box is centred over the main window.
                    int main_x = 0, main_y = 0, x = 0, y = 0, width = 0, height = 0;
                    gtk_window_get_position(native, &main_x, &main_y);
                    gtk_window_get_position(box, &x, &y);
                    gtk_window_get_size(box, &width, &height);
                    EXPECT_EQ(width, 255) << "170 dialog units";
                    EXPECT_EQ(height, 100) << "62 dialog units";
                    // With the box 255 wide, (718 - 255) / 2 is 231 in integer division, so its
                    // left edge is expected 231 pixels right of the main window's.
                    EXPECT_EQ(x, main_x + (718 - width) / 2);
                    EXPECT_EQ(y, main_y + (461 - height) / 2);
                    // Clicking the button closes the box, so the opening call can return and the
                    // next round starts.
                    gtk_button_clicked(GTK_BUTTON(widgets.button));
                });
            if (opening == 1) {
                TypeKey(native, GDK_KEY_space, true);
                GtkMenu* menu = nullptr;
                ASSERT_TRUE(WaitUntil([&] { return (menu = PoppedUpMenu(native)) != nullptr; }));
                GtkWidget* about_item = nullptr;
                MenuLabels(menu, "_" + kCaption + "...", &about_item);
                ASSERT_NE(about_item, nullptr);
                gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu), about_item, TRUE);
            } else {
                // 0x0010 is IDM_ABOUTBOX, sent straight to the window as a system command instead
                // of chosen from the menu.
                main.SendMessage(WM_SYSCOMMAND, 0x0010, 0);
            }
            // By now the modal box has closed, so its checks must have run and the main window
            // must be enabled again.
            EXPECT_TRUE(box_shown.done());
            EXPECT_EQ(ShownBox(), nullptr);
            EXPECT_TRUE(gtk_widget_is_sensitive(GTK_WIDGET(native)));
        }
        main.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(main.DoModal(), IDCANCEL);
}

TEST_F(RealAboutBox, EveryWayOfClosingItAndItsResult) {
    // The accepting ways end with IDOK, the dismissing ones with IDCANCEL.
    const struct {
        const char* way;
        std::function<void(GtkWindow*)> close;
        INT_PTR expected;
    } cases[] = {
        {"its button",
         [](GtkWindow* box) {
             BoxWidgets widgets;
             Collect(GTK_WIDGET(box), widgets);
             gtk_button_clicked(GTK_BUTTON(widgets.button));
         },
         IDOK},
        {"Enter", [](GtkWindow* box) { TypeKey(box, GDK_KEY_Return); }, IDOK},
        {"Escape", [](GtkWindow* box) { TypeKey(box, GDK_KEY_Escape); }, IDCANCEL},
        {"its close box", [](GtkWindow* box) { gtk_window_close(box); }, IDCANCEL},
        {"Alt+F4", [](GtkWindow* box) { TypeKey(box, GDK_KEY_F4, true); }, IDCANCEL},
    };
    WhileRunning(main, [&] {
        ASSERT_TRUE(WaitForPage(main));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.way);
            // A fresh box for each case, opened straight from the test instead of through the main
            // window's menu.
            CAboutDlg box;
            Watch shown([] { return ShownBox() != nullptr; }, [&] { c.close(ShownBox()); });
            // DoModal returns only once the watched action has closed the box, giving the result
            // of that way of closing.
            EXPECT_EQ(box.DoModal(), c.expected);
            EXPECT_TRUE(shown.done());
        }
        main.EndDialog(IDCANCEL);
    });
    main.DoModal();
}

// A run's nine-second tick while the box is open: the completion window opens over the box,
// which owns it and stays disabled; after it closes the box is still open.
TEST_F(RealAboutBox, ARunCompletesWhileTheBoxIsOpen) {
    WhileRunning(main, [&] {
        ASSERT_TRUE(WaitForPage(main));
        GtkWindow* native = NativeOf(main)->window();
        const auto& views = platform::gtk::LiveWebViews();
        Click(views.front(), "run");
        // 'o' is kRunStateRunning: the click has been handled and the nine-second timer is set.
        ASSERT_TRUE(WaitUntil([] { return RunState == 'o'; }));
        // The completion tick arrives through the box's modal loop; the completion page is the
        // second live web view, and the check waits until its window is shown.
        Watch completion(
            [&] { return views.size() == 2 && RevealedWindowOf(views.back()) != nullptr; },
            [&] {
                GtkWindow* box = ShownBox();
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(gtk_window_get_transient_for(RevealedWindowOf(views.back())), box);
                // Both the box and the main window stay disabled while the completion window is
                // up, so only it takes input.
                EXPECT_FALSE(gtk_widget_is_sensitive(GTK_WIDGET(box)));
                EXPECT_FALSE(gtk_widget_is_sensitive(GTK_WIDGET(native)));
                Click(views.back(), "ButtonCancel");
            });
        // 'p' is kRunStateCompleted, reached only after the completion window has closed; by then
        // the timer has been set to the long wait before the next figures.
        Watch after([&] { return completion.done() && RunState == 'p'; },
                    [&] {
                        GtkWindow* box = ShownBox();
                        ASSERT_NE(box, nullptr) << "the box outlives the completion window";
                        EXPECT_TRUE(gtk_widget_is_sensitive(GTK_WIDGET(box)));
                        EXPECT_EQ(platform::WindowTimerInterval(&main, kRunTimerId),
                                  kMeasuredFiguresReturnMs);
                        TypeKey(box, GDK_KEY_Escape);
                    });
        // Opens the box by the About command; the call returns only when the box closes, after
        // both watches have run.
        main.SendMessage(WM_SYSCOMMAND, 0x0010, 0);
        EXPECT_TRUE(after.done());
        EXPECT_TRUE(gtk_widget_is_sensitive(GTK_WIDGET(native)));
        main.EndDialog(IDCANCEL);
    });
    main.DoModal();
}

// Whether each standard item of the window's system menu is enabled, read from the menu that
// Alt+Space pops up, which is then closed again.
std::map<std::string, bool> StandardItemStates(GtkWindow* window) {
    std::map<std::string, bool> states;
    TypeKey(window, GDK_KEY_space, true);
    GtkMenu* menu = nullptr;
    if (!WaitUntil([&] { return (menu = PoppedUpMenu(window)) != nullptr; })) {
        // An empty map makes each later lookup fail its assertion instead of reading a missing
        // item.
        return states;
    }
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* child = children; child != nullptr; child = child->next) {
        GtkWidget* item = GTK_WIDGET(child->data);
        if (!GTK_IS_SEPARATOR_MENU_ITEM(item)) {
            states[gtk_menu_item_get_label(GTK_MENU_ITEM(item))] = gtk_widget_get_sensitive(item);
        }
    }
    g_list_free(children);
    // The menu is closed and waited out, so the next Alt+Space on another window does not meet it
    // still open.
    gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu));
    WaitUntil([&] { return PoppedUpMenu(window) == nullptr; });
    return states;
}

// None of the three windows has a minimize or maximize box or a sizing frame, and none is ever
// minimised or maximised: only Move and Close are offered, so that a modal window can never be
// minimised and leave its owner disabled behind it.
TEST(RealSystemMenu, TheStandardItemsFollowEachWindowsStyle) {
    const struct {
        const char* window;
        const char* item;
        bool enabled;
    } cases[] = {
        {"main", "_Restore", false},        {"main", "_Move", true},
        {"main", "_Size", false},           {"main", "Mi_nimize", false},
        {"main", "Ma_ximize", false},       {"main", "_Close", true},
        {"completion", "_Restore", false},  {"completion", "_Move", true},
        {"completion", "_Size", false},     {"completion", "Mi_nimize", false},
        {"completion", "Ma_ximize", false}, {"completion", "_Close", true},
        {"about", "_Restore", false},       {"about", "_Move", true},
        {"about", "_Size", false},          {"about", "Mi_nimize", false},
        {"about", "Ma_ximize", false},      {"about", "_Close", true},
    };
    std::map<std::string, std::map<std::string, bool>> read;
    CHarborlightDlg main;
    AfxGetApp()->m_pMainWnd = &main;
    WhileRunning(main, [&] {
        ASSERT_TRUE(WaitForPage(main));
        read["main"] = StandardItemStates(NativeOf(main)->window());

        // No sample is needed, since only the window's menu is read.
        COptimizedDlg completion(std::nullopt);
        WhileRunning(completion, [&] {
            EXPECT_TRUE(WaitForPage(completion));
            read["completion"] = StandardItemStates(NativeOf(completion)->window());
            completion.EndDialog(IDCANCEL);
        });
        completion.DoModal();

        CAboutDlg box;
        Watch shown([] { return ShownBox() != nullptr; },
                    [&] {
                        read["about"] = StandardItemStates(ShownBox());
                        box.EndDialog(IDCANCEL);
                    });
        box.DoModal();
        main.EndDialog(IDCANCEL);
    });
    main.DoModal();
    // Results are checked only after every window has closed, so a failing assertion cannot leave
    // a modal window open.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.item);
        const auto& items = read[c.window];
        const auto found = items.find(c.item);
        // A missing item fails here, before its state is read from end().
        ASSERT_NE(found, items.end());
        EXPECT_EQ(found->second, c.enabled);
    }
}

}  // namespace
