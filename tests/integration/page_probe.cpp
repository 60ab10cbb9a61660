/*
 * Harness helpers that read a web view through Evaluate. OnElement applies a script expression to
 * the first element matching a selector, and several helpers build on it: computed styles, layout
 * boxes and the percent text. Other helpers return the visible texts, the numbers in a string, a
 * pixel snapshot, an image's natural size, and whether typed keys were cancelled.
 */
#include "page_probe.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace harness {

std::string OnElement(WebKitWebView* view, const std::string& selector,
                      const std::string& expression) {
    // Wraps the expression in an arrow function applied to the first match. When nothing matches,
    // e is null.
    return Evaluate(view, "(e => " + expression + ")(document.querySelector('" + selector + "'))");
}

std::string ComputedStyle(WebKitWebView* view, const std::string& selector,
                          const std::string& property, const std::string& pseudo) {
    // The pseudo string is passed as getComputedStyle's second argument.
    return OnElement(view, selector,
                     "getComputedStyle(e, '" + pseudo + "').getPropertyValue('" + property + "')");
}

std::vector<std::string> ShownTexts(WebKitWebView* view) {
    // Skips text under script, role=img or aria-hidden elements, and text whose parent is not
    // visible. Whitespace runs collapse to one space, empty texts are dropped, and the rest are
    // joined by newlines, which are split apart again below.
    const std::string joined =
        Evaluate(view,
                 "(() => { const texts = [];"
                 " const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);"
                 " for (let node = walker.nextNode(); node; node = walker.nextNode()) {"
                 "  const parent = node.parentElement;"
                 "  if (parent.closest('script, [role=img], [aria-hidden=true]') ||"
                 "      !parent.checkVisibility()) { continue; }"
                 "  const text = node.textContent.replace(/\\s+/g, ' ').trim();"
                 "  if (text) { texts.push(text); } }"
                 " return texts.join('\\n'); })()");
    std::vector<std::string> texts;
    std::istringstream lines(joined);
    for (std::string line; std::getline(lines, line);) {
        texts.push_back(line);
    }
    return texts;
}

// Reads numbers with strtod, which skips leading whitespace, until a position parses nothing. For
// example, "1 2.5 x 3" gives {1, 2.5}, because parsing stops at the x.
std::vector<double> Numbers(const std::string& text) {
    std::vector<double> numbers;
    const char* at = text.c_str();
    for (char* end = nullptr;; at = end) {
        const double number = std::strtod(at, &end);
        if (end == at) {
            return numbers;
        }
        numbers.push_back(number);
    }
}

Box LayoutBox(WebKitWebView* view, const std::string& selector) {
    const std::vector<double> numbers = Numbers(OnElement(
        view, selector,
        "(r => [r.left, r.top, r.width, r.height].join(' '))(e.getBoundingClientRect())"));
    // Anything other than exactly four numbers fails the test and returns an empty box.
    if (numbers.size() != 4) {
        ADD_FAILURE() << "no layout box for " << selector;
        return {};
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

PageSnapshot::PageSnapshot(WebKitWebView* view) {
    struct Answer {
        bool done = false;
        cairo_surface_t* surface = nullptr;
    } answer;
    // Requests the visible region asynchronously. The callback fills the stack Answer, and the
    // constructor waits on its done flag.
    webkit_web_view_get_snapshot(
        view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            auto* answer = static_cast<Answer*>(data);
            answer->surface =
                webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, nullptr);
            answer->done = true;
        },
        &answer);
    EXPECT_TRUE(WaitUntil([&answer] { return answer.done; }));
    if (answer.surface != nullptr) {
        // Flushes pending drawing before the raw pixel data is read.
        cairo_surface_flush(answer.surface);
    }
    surface_.reset(answer.surface);
}

// The page is opaque, so the premultiplied pixels are the colours themselves.
Colour PageSnapshot::At(double x, double y) const {
    // Returns {-1, -1, -1} when there is no surface, the format is not 32-bit, or the point lies
    // outside the image.
    if (!surface_) {
        return {-1, -1, -1};
    }
    const cairo_format_t format = cairo_image_surface_get_format(surface_.get());
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        return {-1, -1, -1};
    }
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    if (column < 0 || row < 0 || column >= cairo_image_surface_get_width(surface_.get()) ||
        row >= cairo_image_surface_get_height(surface_.get())) {
        return {-1, -1, -1};
    }
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    std::uint32_t pixel = 0;
    // Reads the pixel at row * stride + column * 4 as a native-order 32-bit word. Red, green and
    // blue are bits 16-23, 8-15 and 0-7, so 0xff112233 gives {0x11, 0x22, 0x33}.
    std::memcpy(&pixel, data + row * cairo_image_surface_get_stride(surface_.get()) + column * 4,
                sizeof pixel);
    return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
            static_cast<int>(pixel & 0xff)};
}

int Percent(WebKitWebView* view) {
    // atoi takes the leading integer, so "42%" gives 42, and text with no leading digits gives 0.
    return std::atoi(OnElement(view, ".percent", "e.textContent").c_str());
}

std::string NaturalSize(WebKitWebView* view, const std::string& address) {
    // Settles with "widthxheight" once the image loads, or with "error" when it fails to load.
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
    // Types every key first, then waits until the listener has recorded as many events as keys
    // were typed.
    for (const guint key : keys) {
        TypeKey(window, key);
    }
    const std::string expected_count = std::to_string(keys.size());
    EXPECT_TRUE(WaitUntil(
        [&] { return Evaluate(view, "String(window.keysSeen.length)") == expected_count; }));
    std::vector<bool> cancelled;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A key counts as cancelled only when its recorded defaultPrevented reads "true".
        cancelled.push_back(Evaluate(view, "String(window.keysSeen[" + std::to_string(i) + "])") ==
                            "true");
    }
    return cancelled;
}

}  // namespace harness
