#include "platform/gtk/page_refusals.h"

namespace platform::gtk {

namespace {

gboolean RefusePrinting(WebKitWebView*, WebKitPrintOperation*, gpointer) {
    return TRUE;
}

// Handled without a dialog: alert returns, confirm answers no, prompt answers nothing. A page
// asking before it is left is let go, so it can never hold the window's reload or its close.
gboolean RefuseScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer) {
    if (webkit_script_dialog_get_dialog_type(dialog) ==
        WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM) {
        webkit_script_dialog_confirm_set_confirmed(dialog, TRUE);
    }
    return TRUE;
}

}  // namespace

void RefuseOutsideRequests(WebKitWebView* view) {
    // The engine makes its view a drop target, and runs a dropped javascript: address in the
    // page without asking the navigation policy; a page of the bundle takes no drops at all.
    gtk_drag_dest_unset(GTK_WIDGET(view));
    g_signal_connect(view, "print", G_CALLBACK(RefusePrinting), nullptr);
    g_signal_connect(view, "script-dialog", G_CALLBACK(RefuseScriptDialog), nullptr);
}

}  // namespace platform::gtk
