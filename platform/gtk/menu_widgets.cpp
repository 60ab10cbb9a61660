/*
 * Builds GTK menu items from the program's menu descriptions: separators, insensitive entries,
 * access keys and a shortcut shown after a tab. Every item from one call holds the same choice
 * callback through a shared pointer in its signal data, so the callback lives until the last
 * item's handler is gone.
 */
#include "platform/gtk/menu_widgets.h"

#include <memory>

#include "platform/gtk/mnemonic_label.h"
#include "platform/system/text.h"

namespace platform::gtk {

namespace {

// Signal data for one item: the shared callback and the id it reports when the item is activated.
struct Choice {
    std::shared_ptr<MenuChoice> chosen;
    UINT_PTR id;
};

// Rewrites a shortcut such as "Ctrl+Shift+S" into GTK's "<Control><Shift>S"; prefixes are
// recognised only in the order Ctrl, Alt, Shift. The result is only displayed on the item's label;
// no accelerator is installed.
void SetShortcutLabel(GtkWidget* item, const std::wstring& shortcut) {
    std::string accelerator;
    std::wstring rest = shortcut;
    for (const auto& [prefix, gtk_name] :
         {std::pair{L"Ctrl+", "<Control>"}, std::pair{L"Alt+", "<Alt>"},
          std::pair{L"Shift+", "<Shift>"}}) {
        if (rest.starts_with(prefix)) {
            accelerator += gtk_name;
            rest.erase(0, std::wstring(prefix).size());
        }
    }
    accelerator += ToUtf8(rest);
    guint key = 0;
    GdkModifierType modifiers{};
    // Text that does not parse leaves key at 0, and then nothing is shown.
    gtk_accelerator_parse(accelerator.c_str(), &key, &modifiers);
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(item));
    if (key != 0 && GTK_IS_ACCEL_LABEL(label)) {
        gtk_accel_label_set_accel(GTK_ACCEL_LABEL(label), key, modifiers);
    }
}

}  // namespace

// Each item's Choice copies the shared pointer; its destroy notifier deletes the Choice when the
// handler is disconnected, normally with the widget.
void AppendMenuItems(GtkMenuShell* shell, const std::vector<MenuItem>& items, MenuChoice chosen) {
    auto shared_choice = std::make_shared<MenuChoice>(std::move(chosen));
    for (const MenuItem& item : items) {
        if ((item.flags & MF_SEPARATOR) != 0) {
            GtkWidget* separator = gtk_separator_menu_item_new();
            gtk_widget_show(separator);
            gtk_menu_shell_append(shell, separator);
            continue;
        }
        // Text left of the first tab is the label; with no tab, npos makes substr(0, tab) take the
        // whole text.
        const std::size_t tab = item.text.find(L'\t');
        GtkWidget* widget =
            gtk_menu_item_new_with_mnemonic(MnemonicLabel(item.text.substr(0, tab)).c_str());
        if (tab != std::wstring::npos) {
            SetShortcutLabel(widget, item.text.substr(tab + 1));
        }
        // Either MF_GRAYED or MF_DISABLED makes the item insensitive.
        gtk_widget_set_sensitive(widget, (item.flags & (MF_GRAYED | MF_DISABLED)) == 0);
        g_signal_connect_data(
            widget, "activate", G_CALLBACK(+[](GtkMenuItem*, gpointer data) {
                const auto* choice = static_cast<Choice*>(data);
                (*choice->chosen)(choice->id);
            }),
            new Choice{shared_choice, item.id},
            [](gpointer data, GClosure*) { delete static_cast<Choice*>(data); },
            static_cast<GConnectFlags>(0));
        gtk_widget_show(widget);
        gtk_menu_shell_append(shell, widget);
    }
}

}  // namespace platform::gtk
