// Conversions between the program's wide strings and the UTF-8 of the toolkit.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string ToUtf8(std::wstring_view text);
std::wstring ToWide(std::string_view utf8);

}  // namespace platform
