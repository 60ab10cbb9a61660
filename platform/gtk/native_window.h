// A GTK top-level window standing for a dialog. A window that holds a page is mapped out of
// sight and moved into place once the page has painted (or after two seconds), so it never
// appears as a blank rectangle.
#pragma once

#include <gtk/gtk.h>

#include "platform/backend.h"

namespace platform::gtk {

class GtkBackend;

class GtkNativeWindow final : public NativeWindow {
  public:
    // The window is on the backend's record for as long as it lives.
    GtkNativeWindow(GtkBackend& backend, const WindowLayout& layout, NativeWindowEvents& events);
    ~GtkNativeWindow() override;

    void SetTitle(const std::string& title) override;
    void SetIcons(HICON small_icon, HICON big_icon) override;
    void SetEnabled(bool enabled) override;
    void Show(NativeWindow* owner) override;
    void Hide() override;
    void Activate() override;
    void PopupMenu(const std::vector<MenuItem>& items, MenuChoice chosen) override;
    void AddControl(const ControlLayout& control) override;
    void BeginMove() override;
    void Minimize() override;
    bool IsMinimizedOrMaximized() const override;
    std::unique_ptr<PageView> CreatePageView(PageEvents& events) override;

    GtkWindow* window() const { return GTK_WINDOW(window_); }
    // The page view fills the window and decides when it is revealed.
    void AttachPage(GtkWidget* view);
    void PagePainted();
    // Puts a plain message in the page's place, for a page that cannot be shown.
    void ReplacePageWithMessage(const char* message);
    bool revealed() const { return revealed_; }

  private:
    static gboolean OnKeyPress(GtkWidget* widget, GdkEventKey* event, gpointer self);
    static gboolean OnDelete(GtkWidget* widget, GdkEvent* event, gpointer self);
    void Reveal();
    void UseDialogFont(GtkWidget* container) const;
    GdkRectangle Placement() const;

    GtkBackend& backend_;
    NativeWindowEvents& events_;
    GtkWidget* window_;
    GtkWindow* owner_ = nullptr;
    int width_;
    int height_;
    int font_points_;
    bool holds_page_ = false;
    bool page_painted_ = false;
    bool shown_ = false;
    bool revealed_ = false;
    guint reveal_fallback_ = 0;
    GtkWidget* controls_ = nullptr;  // holds the template's controls at their positions
    GtkWidget* default_button_ = nullptr;
};

}  // namespace platform::gtk
