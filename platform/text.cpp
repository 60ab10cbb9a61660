/*
 * Converts between wide strings and UTF-8 by hand, one code point per wchar_t, with no library.
 * Encoding writes one to four bytes per unit. Decoding reads a sequence's length and leading bits
 * from SequenceLength, gathers the continuation bits, and rejects truncated, overlong, surrogate
 * or out-of-range sequences, writing U+FFFD in their place and moving on.
 */
#include "platform/text.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t code) {
    // Surrogates and values past U+10FFFF have no UTF-8 form, so they become U+FFFD; 0xD800, for
    // example, is written as EF BF BD (0xE0|0xF, 0x80|0x3F, 0x80|0x3D).
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = kReplacement;
    }
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Length of the sequence a lead byte starts, and the bits it carries; 0 for a stray byte.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        bits = lead & 0x1F;
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        bits = lead & 0x0F;
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

}  // namespace

std::string ToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t unit : text) {
        AppendUtf8(out, static_cast<char32_t>(unit));
    }
    return out;
}

std::wstring ToWide(std::string_view utf8) {
    // kSmallest[length] is the least code point that needs that many bytes: C0 80 decodes to 0,
    // below 0x80, and is rejected as overlong; index 0 is never reached with valid set, because a
    // stray byte has length 0.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::wstring out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t code = 0;
        const int length = SequenceLength(static_cast<unsigned char>(utf8[i]), code);
        bool valid = length > 0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        valid = valid && code >= kSmallest[length] && code <= 0x10FFFF &&
                !(code >= 0xD800 && code <= 0xDFFF);
        out += static_cast<wchar_t>(valid ? code : kReplacement);
        // A bad sequence skips only its lead byte, so a valid character right after it is still
        // read, and each rejected byte yields its own U+FFFD.
        i += valid ? length : 1;
    }
    return out;
}

}  // namespace platform
