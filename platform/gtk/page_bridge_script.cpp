#include "platform/gtk/page_bridge_script.h"

namespace platform::gtk {

const char kBridgeWorld[] = "quillbright-host";
const char kBridgeHandler[] = "host";

// Reports every event that reaches the document with the id of the element it occurred at
// (never an ancestor's), and the moment the document's elements can be reached.
const char kPageBridgeScript[] = R"js(
(() => {
    const host = window.webkit.messageHandlers.host;
    document.addEventListener('click', (event) => {
        const source = event.target;
        host.postMessage({kind: 'event', dispid: -600,
                          id: source instanceof Element ? source.id : ''});
    });
    const ready = () => host.postMessage({kind: 'ready'});
    if (document.readyState === 'loading') {
        document.addEventListener('DOMContentLoaded', ready, {once: true});
    } else {
        ready();
    }
})();
)js";

const char kHostStyleSheet[] = "html { overflow: hidden !important; }";

const char kSetElementContentFunction[] = R"js(
const matches = [];
for (const element of document.getElementsByTagName('*')) {
    if (element.id === id) {
        matches.push(element);
    }
}
if (matches.length === 1) {
    matches[0].innerHTML = html;
}
return matches.length;
)js";

// The page counts as painted once its pictures and web fonts are in and two frames have been
// drawn with them, so the window never appears with a picture missing or text in a stand-in font.
const char kReportPaintScript[] = R"js(
(() => {
    const painted = () => requestAnimationFrame(() => requestAnimationFrame(() =>
        window.webkit.messageHandlers.host.postMessage({kind: 'painted'})));
    const loaded = () => document.fonts.ready.then(painted, painted);
    if (document.readyState === 'complete') {
        loaded();
    } else {
        window.addEventListener('load', loaded, {once: true});
    }
})();
)js";

}  // namespace platform::gtk
