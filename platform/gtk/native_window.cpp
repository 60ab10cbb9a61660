/*
 * Maps the program's dialog windows onto GTK top-level windows: template controls go into a fixed
 * container at their measured positions, an attached web page fills the window, and keys, closing
 * and control clicks go to the window's event handler. Show and PagePainted may arrive in either
 * order; the window is revealed only once it is shown and, when it holds a page, that page has
 * painted or the fallback timer has run. Until then it is mapped fully transparent far off screen.
 * The constructor registers the window with the backend and the destructor removes it, so owners
 * can be found by WindowOf.
 */
#include "platform/gtk/native_window.h"

#include <algorithm>

#include "platform/gtk/gtk_backend.h"
#include "platform/gtk/icon_pixbufs.h"
#include "platform/gtk/menu_widgets.h"
#include "platform/gtk/mnemonic_label.h"
#include "platform/gtk/web_page_view.h"
#include "platform/system/text.h"

namespace platform::gtk {

namespace {

// Far outside any monitor: where a window waits, mapped, for its page's first paint.
constexpr int kOutOfSight = -20000;
// How long a shown window holding a page waits for its first paint before it is revealed anyway.
constexpr guint kRevealFallbackMs = 2000;

// An absent monitor gives an empty rectangle, which Placement then treats as no work area to clamp
// to.
GdkRectangle WorkAreaOf(GdkMonitor* monitor) {
    GdkRectangle area{0, 0, 0, 0};
    if (monitor != nullptr) {
        gdk_monitor_get_workarea(monitor, &area);
    }
    return area;
}

}  // namespace

GtkNativeWindow::GtkNativeWindow(GtkBackend& backend, const WindowLayout& layout,
                                 NativeWindowEvents& events)
    : backend_(backend),
      events_(events),
      window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)),
      width_(layout.client_width),
      height_(layout.client_height),
      font_points_(layout.font_points) {
    // Sinks the floating reference so window_ stays a valid object until the destructor's final
    // unref, even after gtk_widget_destroy.
    g_object_ref_sink(window_);
    gtk_window_set_decorated(window(), layout.has_caption);
    gtk_window_set_resizable(window(), FALSE);
    // The window is not resizable, so both the requested and the default size are set to the
    // layout's client size to open it at exactly that size.
    gtk_widget_set_size_request(window_, width_, height_);
    gtk_window_set_default_size(window(), width_, height_);
    gtk_window_set_title(window(), layout.caption.c_str());
    // Both handlers take this as their data, which lets the destructor disconnect them by data
    // alone.
    g_signal_connect(window_, "key-press-event", G_CALLBACK(OnKeyPress), this);
    g_signal_connect(window_, "delete-event", G_CALLBACK(OnDelete), this);
    backend_.Remember(this);
}

GtkNativeWindow::~GtkNativeWindow() {
    backend_.Forget(this);
    // A pending reveal timer and the signal handlers all carry this, so they are removed before
    // the object goes and cannot run on a dead window.
    if (reveal_fallback_ != 0) {
        g_source_remove(reveal_fallback_);
    }
    g_signal_handlers_disconnect_by_data(window_, this);
    gtk_widget_destroy(window_);
    // Drops the reference taken by g_object_ref_sink.
    g_object_unref(window_);
}

void GtkNativeWindow::SetTitle(const std::string& title) {
    gtk_window_set_title(window(), title.c_str());
}

// When both handles are the same icon its group is read only once. PixbufsOf returns fresh
// references and the window keeps its own, so the list and its references are freed here.
void GtkNativeWindow::SetIcons(HICON small_icon, HICON big_icon) {
    GList* pixbufs = nullptr;
    for (HICON icon : {small_icon, big_icon}) {
        if (icon != nullptr) {
            pixbufs = g_list_concat(pixbufs, PixbufsOf(*icon));
        }
        if (small_icon == big_icon) {
            break;
        }
    }
    // With no icons at all the null list clears the window's icon list.
    gtk_window_set_icon_list(window(), pixbufs);
    g_list_free_full(pixbufs, g_object_unref);
}

void GtkNativeWindow::SetEnabled(bool enabled) {
    gtk_widget_set_sensitive(window_, enabled);
}

void GtkNativeWindow::AttachPage(GtkWidget* view) {
    holds_page_ = true;
    gtk_container_add(GTK_CONTAINER(window_), view);
    gtk_widget_show(view);
}

// Centres on the owner's frame when the owner has a surface, otherwise on the work area of the
// primary monitor or, lacking one, monitor 0, then clamps into that monitor's work area. Example:
// a 400×300 window over a 1920×1040 work area at 0,0 gets x = (1920 − 400) / 2 = 760 and y = (1040
// − 300) / 2 = 370, already inside.
GdkRectangle GtkNativeWindow::Placement() const {
    GdkDisplay* display = gtk_widget_get_display(window_);
    GdkRectangle place{0, 0, width_, height_};
    GdkMonitor* monitor = nullptr;
    GdkRectangle centre_on{0, 0, 0, 0};
    GdkWindow* owner_surface =
        owner_ != nullptr ? gtk_widget_get_window(GTK_WIDGET(owner_)) : nullptr;
    if (owner_surface != nullptr) {
        gdk_window_get_frame_extents(owner_surface, &centre_on);
        monitor = gdk_display_get_monitor_at_window(display, owner_surface);
    } else {
        monitor = gdk_display_get_primary_monitor(display);
        if (monitor == nullptr) {
            monitor = gdk_display_get_monitor(display, 0);
        }
        centre_on = WorkAreaOf(monitor);
    }
    place.x = centre_on.x + (centre_on.width - width_) / 2;
    place.y = centre_on.y + (centre_on.height - height_) / 2;
    const GdkRectangle area = WorkAreaOf(monitor);
    // An empty work area leaves the centred position unclamped; a window wider or taller than the
    // area ends at the area's left or top edge, since the max is applied last.
    if (area.width > 0 && area.height > 0) {
        place.x = std::max(area.x, std::min(place.x, area.x + area.width - width_));
        place.y = std::max(area.y, std::min(place.y, area.y + area.height - height_));
    }
    return place;
}

void GtkNativeWindow::Show(NativeWindow* owner) {
    // Only a window of this backend can be an owner; any other pointer, or null, gives an
    // independent, non-modal window. owner_ is reset on each Show.
    GtkNativeWindow* owner_window = backend_.WindowOf(owner);
    owner_ = owner_window != nullptr ? owner_window->window() : nullptr;
    if (owner_ != nullptr) {
        gtk_window_set_transient_for(window(), owner_);
        gtk_window_set_type_hint(window(), GDK_WINDOW_TYPE_HINT_DIALOG);
        gtk_window_set_modal(window(), TRUE);
    }
    shown_ = true;
    // A page not yet painted: the window is mapped transparent and far off screen so the engine
    // can draw into it, and is revealed by PagePainted or, failing that, by the fallback timer.
    if (holds_page_ && !page_painted_) {
        gtk_widget_set_opacity(window_, 0.0);
        gtk_window_move(window(), kOutOfSight, kOutOfSight);
        gtk_widget_show(window_);
        reveal_fallback_ = g_timeout_add(
            kRevealFallbackMs,
            [](gpointer self) -> gboolean {
                // Cleared before Reveal, so Reveal does not try to remove the source that is
                // running now; returning G_SOURCE_REMOVE ends it.
                static_cast<GtkNativeWindow*>(self)->reveal_fallback_ = 0;
                static_cast<GtkNativeWindow*>(self)->Reveal();
                return G_SOURCE_REMOVE;
            },
            this);
        return;
    }
    Reveal();
}

// The message counts as the page's paint, so a window waiting for its page is revealed showing the
// message.
void GtkNativeWindow::ReplacePageWithMessage(const char* message) {
    if (GtkWidget* page = gtk_bin_get_child(GTK_BIN(window_))) {
        gtk_container_remove(GTK_CONTAINER(window_), page);
    }
    GtkWidget* label = gtk_label_new(message);
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_container_add(GTK_CONTAINER(window_), label);
    gtk_widget_show(label);
    PagePainted();
}

// Reveals only if Show has already run; otherwise Show finds page_painted_ set and reveals at
// once.
void GtkNativeWindow::PagePainted() {
    page_painted_ = true;
    if (shown_) {
        Reveal();
    }
}

// Does nothing until Hide clears revealed_. A pending fallback timer is cancelled here so it
// cannot fire later on a revealed window.
void GtkNativeWindow::Reveal() {
    if (revealed_) {
        return;
    }
    if (reveal_fallback_ != 0) {
        g_source_remove(reveal_fallback_);
        reveal_fallback_ = 0;
    }
    revealed_ = true;
    // The template's default button takes default and focus before the window appears.
    if (default_button_ != nullptr) {
        gtk_widget_grab_default(default_button_);
        gtk_widget_grab_focus(default_button_);
    }
    const GdkRectangle place = Placement();
    gtk_window_move(window(), place.x, place.y);
    gtk_widget_set_opacity(window_, 1.0);
    gtk_widget_show(window_);
    gtk_window_present(window());
}

// Clears shown_ and revealed_ so the next Show goes through reveal again; page_painted_ stays set,
// so a window whose page has painted then appears at once.
void GtkNativeWindow::Hide() {
    gtk_widget_hide(window_);
    shown_ = false;
    revealed_ = false;
}

void GtkNativeWindow::Activate() {
    gtk_window_present(window());
}

// The menu opens at the window's top-left corner with its first item selected, for keyboard use,
// and is destroyed after it closes.
void GtkNativeWindow::PopupMenu(const std::vector<MenuItem>& items, MenuChoice chosen) {
    GtkWidget* menu = gtk_menu_new();
    AppendMenuItems(GTK_MENU_SHELL(menu), items, std::move(chosen));
    gtk_menu_attach_to_widget(GTK_MENU(menu), window_, nullptr);
    g_signal_connect(menu, "deactivate", G_CALLBACK(+[](GtkMenuShell* shell, gpointer) {
                         // Destroyed once the chosen item's activation has run.
                         g_idle_add(
                             [](gpointer widget) -> gboolean {
                                 gtk_widget_destroy(GTK_WIDGET(widget));
                                 return G_SOURCE_REMOVE;
                             },
                             shell);
                     }),
                     nullptr);
    gtk_menu_popup_at_widget(GTK_MENU(menu), window_, GDK_GRAVITY_NORTH_WEST,
                             GDK_GRAVITY_NORTH_WEST, nullptr);
    // TRUE makes the search skip insensitive items and separators when choosing the first item.
    gtk_menu_shell_select_first(GTK_MENU_SHELL(menu), TRUE);
}

namespace {

// The image of the group nearest the standard icon size.
GdkPixbuf* StandardSizeImage(HICON icon) {
    // Picks by width alone; only a strictly smaller distance replaces best, so on a tie the
    // earlier image wins. Example: widths 16 and 48 are both 16 away from 32, so 16 is kept. The
    // chosen pixbuf gets its own reference before the list is freed, and the caller must unref it.
    constexpr int kStandardIconSize = 32;
    GList* images = PixbufsOf(*icon);
    GdkPixbuf* best = nullptr;
    for (GList* image = images; image != nullptr; image = image->next) {
        auto* pixbuf = GDK_PIXBUF(image->data);
        const int distance = std::abs(gdk_pixbuf_get_width(pixbuf) - kStandardIconSize);
        if (best == nullptr ||
            distance < std::abs(gdk_pixbuf_get_width(best) - kStandardIconSize)) {
            best = pixbuf;
        }
    }
    if (best != nullptr) {
        g_object_ref(best);
    }
    g_list_free_full(images, g_object_unref);
    return best;
}

}  // namespace

// The controls' places in the template are measured in units of the dialog font, so they are
// drawn in that font's size; the children inherit it.
void GtkNativeWindow::UseDialogFont(GtkWidget* container) const {
    // A template with no font size keeps the theme's font.
    if (font_points_ <= 0) {
        return;
    }
    GtkCssProvider* font = gtk_css_provider_new();
    // For 9 points the rule reads "fixed { font-size: 9pt; }"; added to the container's own style
    // context rather than the screen's, it reaches only this container. The context keeps its own
    // reference to the provider, so the local one is dropped.
    const std::string css = "fixed { font-size: " + std::to_string(font_points_) + "pt; }";
    gtk_css_provider_load_from_data(font, css.c_str(), -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(container),
                                   GTK_STYLE_PROVIDER(font),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(font);
}

void GtkNativeWindow::AddControl(const ControlLayout& control) {
    // The fixed container is made with the first control, so a window that only shows a page never
    // has one.
    if (controls_ == nullptr) {
        controls_ = gtk_fixed_new();
        UseDialogFont(controls_);
        gtk_container_add(GTK_CONTAINER(window_), controls_);
        gtk_widget_show(controls_);
    }
    GtkWidget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::Text: {
            const std::wstring text = ToWide(control.text);
            // Access-key text goes through MnemonicLabel; otherwise the text is used as given, so
            // any & or _ shows literally.
            widget = control.access_keys ? gtk_label_new_with_mnemonic(MnemonicLabel(text).c_str())
                                         : gtk_label_new(control.text.c_str());
            gtk_label_set_xalign(GTK_LABEL(widget), 0.0f);
            gtk_label_set_yalign(GTK_LABEL(widget), 0.0f);
            // A text longer than its place is cut rather than widening the window.
            gtk_label_set_ellipsize(GTK_LABEL(widget), PANGO_ELLIPSIZE_END);
            break;
        }
        case ControlKind::Icon: {
            // A null icon handle, or a group with no decodable image, gives an empty image widget.
            GdkPixbuf* image = control.icon != nullptr ? StandardSizeImage(control.icon) : nullptr;
            widget = image != nullptr ? gtk_image_new_from_pixbuf(image) : gtk_image_new();
            gtk_widget_set_halign(widget, GTK_ALIGN_START);
            gtk_widget_set_valign(widget, GTK_ALIGN_START);
            if (image != nullptr) {
                // The image widget holds its own reference to the pixbuf, so the one from
                // StandardSizeImage is released.
                g_object_unref(image);
            }
            break;
        }
        case ControlKind::PushButton: {
            widget = gtk_button_new_with_mnemonic(MnemonicLabel(ToWide(control.text)).c_str());
            // The id is stored on the button itself, so one handler shape, with this as data,
            // serves every button.
            g_object_set_data(G_OBJECT(widget), "control-id", GUINT_TO_POINTER(control.id));
            g_signal_connect(
                widget, "clicked", G_CALLBACK(+[](GtkButton* button, gpointer self) {
                    static_cast<GtkNativeWindow*>(self)->events_.OnControlCommand(
                        GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(button), "control-id")));
                }),
                this);
            // When several controls are marked default, the last one added is the default button.
            if (control.is_default) {
                gtk_widget_set_can_default(widget, TRUE);
                default_button_ = widget;
            }
            break;
        }
    }
    // Sizes and positions come straight from the layout, in the fixed container's pixels.
    gtk_widget_set_size_request(widget, control.width, control.height);
    gtk_fixed_put(GTK_FIXED(controls_), widget, control.x, control.y);
    gtk_widget_show(widget);
}

// Button 0 asks the window manager for a keyboard move, which the pointer may take over.
void GtkNativeWindow::BeginMove() {
    int x = 0;
    int y = 0;
    gtk_window_get_position(window(), &x, &y);
    // No triggering event is at hand, so the current time is passed.
    gtk_window_begin_move_drag(window(), 0, x, y, GDK_CURRENT_TIME);
}

void GtkNativeWindow::Minimize() {
    gtk_window_iconify(window());
}

bool GtkNativeWindow::IsMinimizedOrMaximized() const {
    GdkWindow* surface = gtk_widget_get_window(window_);
    // Before the window is realized it has no surface and counts as neither minimized nor
    // maximized.
    return surface != nullptr && (gdk_window_get_state(surface) &
                                  (GDK_WINDOW_STATE_ICONIFIED | GDK_WINDOW_STATE_MAXIMIZED)) != 0;
}

std::unique_ptr<PageView> GtkNativeWindow::CreatePageView(PageEvents& events) {
    return WebPageView::Create(*this, events);
}

// Escape and Enter go to the page first; the page view answers at once that it took them and
// hands them back later when the page did not consume them. Only then are they dialog keys.
gboolean GtkNativeWindow::OnKeyPress(GtkWidget* widget, GdkEventKey* event, gpointer self) {
    auto& events = static_cast<GtkNativeWindow*>(self)->events_;
    // Only modifiers in the default accelerator mask count, so lock keys such as Caps Lock or Num
    // Lock do not spoil a match.
    const auto modifiers = event->state & gtk_accelerator_get_default_mod_mask();
    // Alt+Space and Alt+F4 are taken here and go no further.
    if (modifiers == GDK_MOD1_MASK && event->keyval == GDK_KEY_space) {
        events.OnSystemMenuKey();
        return TRUE;
    }
    if (modifiers == GDK_MOD1_MASK && event->keyval == GDK_KEY_F4) {
        events.OnCloseRequested();
        return TRUE;
    }
    // Any other key with a modifier is left to GTK's normal handling.
    if (modifiers != 0) {
        return FALSE;
    }
    DialogKey key;
    switch (event->keyval) {
        case GDK_KEY_Escape:
            key = DialogKey::Escape;
            break;
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
        case GDK_KEY_ISO_Enter:
            key = DialogKey::Enter;
            break;
        default:
            return FALSE;
    }
    // Offered to the focus widget first; a key any widget there claims stops here.
    if (gtk_window_propagate_key_event(GTK_WINDOW(widget), event)) {
        return TRUE;
    }
    // An unclaimed Escape or Enter becomes a dialog key, and returning TRUE keeps GTK's own
    // handling from acting on it as well.
    events.OnDialogKey(key);
    return TRUE;
}

// Returning TRUE stops GTK from destroying the window; whether it closes is left to the event
// handler.
gboolean GtkNativeWindow::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
    static_cast<GtkNativeWindow*>(self)->events_.OnCloseRequested();
    return TRUE;
}

}  // namespace platform::gtk
