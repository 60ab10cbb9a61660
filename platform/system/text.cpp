/*
 * Converts between the program's UCS-4 wide strings and UTF-8 through GLib, turning invalid code
 * points or byte sequences into U+FFFD.
 */
#include "platform/system/text.h"

#include <glib.h>

namespace platform {

// The program's wide characters are UCS-4 here, as wchar_t is 32 bits on this platform.
static_assert(sizeof(wchar_t) == sizeof(gunichar));

std::string ToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t unit : text) {
        const auto code = static_cast<gunichar>(unit);
        gchar bytes[6];
        out.append(bytes, g_unichar_to_utf8(g_unichar_validate(code) ? code : 0xFFFD, bytes));
    }
    return out;
}

std::wstring ToWide(std::string_view utf8) {
    // g_utf8_to_ucs4_fast assumes valid input, so the text is repaired first; the repaired copy is
    // nul-terminated, hence the -1 length below.
    gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
    glong length = 0;
    gunichar* codes = g_utf8_to_ucs4_fast(valid, -1, &length);
    g_free(valid);
    std::wstring out(reinterpret_cast<const wchar_t*>(codes), static_cast<std::size_t>(length));
    g_free(codes);
    return out;
}

}  // namespace platform
