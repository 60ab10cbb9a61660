// UTF-16, the texts of templates and version blocks, to and from the UTF-8 of everything else.
#pragma once

#include <string>
#include <string_view>

namespace formats {

// Malformed input becomes U+FFFD, one for each byte or unit that cannot be read.
std::u16string Utf16FromUtf8(std::string_view utf8);
std::string Utf8FromUtf16(std::u16string_view utf16);

}  // namespace formats
