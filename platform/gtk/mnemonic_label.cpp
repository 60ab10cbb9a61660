/*
 * Converts ampersand access keys to GTK underscores; a final lone ampersand stays as it is.
 * Example: "&Save && E_xit" gives "_Save & E__xit".
 */
#include "platform/gtk/mnemonic_label.h"

#include "platform/system/text.h"

namespace platform::gtk {

std::string MnemonicLabel(const std::wstring& text) {
    std::wstring label;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'_') {
            label += L"__";
        } else if (text[i] == L'&' && i + 1 < text.size()) {
            label += text[i + 1] == L'&' ? L'&' : L'_';
            if (text[i + 1] == L'&') {
                ++i;
            }
        } else {
            label += text[i];
        }
    }
    return ToUtf8(label);
}

}  // namespace platform::gtk
