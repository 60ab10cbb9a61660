// Access keys as GTK spells them: "&Close" becomes "_Close", "&&" a literal ampersand, and a
// literal underscore is doubled.
#pragma once

#include <string>

namespace platform::gtk {

std::string MnemonicLabel(const std::wstring& text);

}  // namespace platform::gtk
