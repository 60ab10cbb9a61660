#include "page_probe.h"

#include <cstdlib>

namespace harness {

std::string OnElement(WebKitWebView* view, const std::string& selector,
                      const std::string& expression) {
    return Evaluate(view, "(e => " + expression + ")(document.querySelector('" + selector + "'))");
}

std::string ComputedStyle(WebKitWebView* view, const std::string& selector,
                          const std::string& property, const std::string& pseudo) {
    return OnElement(view, selector,
                     "getComputedStyle(e, '" + pseudo + "').getPropertyValue('" + property + "')");
}

Box LayoutBox(WebKitWebView* view, const std::string& selector) {
    const std::string text =
        OnElement(view, selector,
                  "(r => [r.left, r.top, r.width, r.height].join(' '))(e.getBoundingClientRect())");
    Box box{};
    char* at = const_cast<char*>(text.c_str());
    box.left = std::strtod(at, &at);
    box.top = std::strtod(at, &at);
    box.width = std::strtod(at, &at);
    box.height = std::strtod(at, &at);
    return box;
}

std::string NaturalSize(WebKitWebView* view, const std::string& address) {
    return AwaitSettled(view,
                        "settle => { const i = new Image(); i.onload = () => "
                        "settle(i.naturalWidth + 'x' + i.naturalHeight); "
                        "i.onerror = () => settle('error'); i.src = '" +
                            address + "'; }");
}

std::vector<bool> KeysCancelled(WebKitWebView* view, GtkWindow* window,
                                const std::vector<guint>& keys) {
    // Listens on the document, after the body's own handler has had the key.
    Evaluate(view,
             "window.keysSeen = []; document.addEventListener('keydown', e => "
             "window.keysSeen.push(e.defaultPrevented)); 1");
    for (const guint key : keys) {
        TypeKey(window, key);
    }
    const std::string expected_count = std::to_string(keys.size());
    EXPECT_TRUE(WaitUntil(
        [&] { return Evaluate(view, "String(window.keysSeen.length)") == expected_count; }));
    std::vector<bool> cancelled;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        cancelled.push_back(Evaluate(view, "String(window.keysSeen[" + std::to_string(i) + "])") ==
                            "true");
    }
    return cancelled;
}

}  // namespace harness
