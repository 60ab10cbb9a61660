// The script injected at document start into the top frame of each page, in a script world of
// the program's own that page scripts cannot reach.
#pragma once

namespace platform::gtk {

extern const char kBridgeWorld[];
extern const char kBridgeHandler[];
extern const char kPageBridgeScript[];
// The host's own style: a page shows no scroll bars and does not scroll, as a dialog's face.
extern const char kHostStyleSheet[];
// Replaces the inner HTML of the one element whose id is `id` by `html`; both are arguments.
extern const char kSetElementContentFunction[];
// Posts "painted" once the page has loaded with its pictures and fonts and two frames have been
// drawn since.
extern const char kReportPaintScript[];

}  // namespace platform::gtk
