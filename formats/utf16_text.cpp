/*
 * Converts text between UTF-8 and UTF-16 with GLib, first repairing the input so that neither
 * conversion has a reason to fail. UTF-8 goes through g_utf8_make_valid first, and UTF-16 goes
 * through WithPairsWhole, which turns lone surrogates into U+FFFD.
 */
#include "formats/utf16_text.h"

#include <glib.h>

namespace formats {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsLeading(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsTrailing(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// GLib refuses a text with a lone half of a surrogate pair; it becomes U+FFFD instead.
std::u16string WithPairsWhole(std::u16string_view utf16) {
    std::u16string whole(utf16);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A leading unit followed by a trailing unit is a whole pair, and both are kept; D800
        // followed by 'A' becomes FFFD 'A', and a lone DC00 becomes FFFD.
        if (IsLeading(whole[i]) && i + 1 < whole.size() && IsTrailing(whole[i + 1])) {
            ++i;
        } else if (IsLeading(whole[i]) || IsTrailing(whole[i])) {
            whole[i] = kReplacement;
        }
    }
    return whole;
}

}  // namespace

std::u16string Utf16FromUtf8(std::string_view utf8) {
    // Invalid sequences are replaced with U+FFFD in a new string, which is released once it has
    // been converted.
    gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
    glong units = 0;
    gunichar2* converted = g_utf8_to_utf16(valid, -1, nullptr, &units, nullptr);
    g_free(valid);
    // The count from GLib excludes the terminating zero, so it does not enter the text.
    std::u16string text(reinterpret_cast<const char16_t*>(converted),
                        static_cast<std::size_t>(units));
    g_free(converted);
    return text;
}

std::string Utf8FromUtf16(std::u16string_view utf16) {
    const std::u16string whole = WithPairsWhole(utf16);
    glong bytes = 0;
    // The length is given explicitly, so zero units inside the text are converted as well.
    gchar* converted = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(whole.data()),
                                       static_cast<glong>(whole.size()), nullptr, &bytes, nullptr);
    std::string text(converted, static_cast<std::size_t>(bytes));
    g_free(converted);
    return text;
}

}  // namespace formats
