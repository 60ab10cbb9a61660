/*
 * Copies the bundle's STRING resources, converted from UTF-8 to wide text, into callers' buffers.
 */
#include "platform/bundle/strings.h"

#include <algorithm>
#include <string>

#include "platform/bundle/resource_bundle.h"
#include "platform/system/text.h"

int LoadStringW(HINSTANCE /*instance*/, UINT id, LPWSTR buffer, int buffer_size) {
    if (buffer == nullptr || buffer_size <= 0) {
        return 0;
    }
    const auto bytes = platform::LoadResourceBytes("STRING", id);
    const std::wstring text = bytes ? platform::ToWide(*bytes) : std::wstring();
    // With buffer_size 5 and a 10-character text, 4 characters are copied and buffer[4] ends the
    // string. A missing string writes just the terminator.
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(buffer_size - 1));
    std::copy_n(text.begin(), copied, buffer);
    buffer[copied] = L'\0';
    return static_cast<int>(copied);
}
