/*
 * Reads an icon file's directory into an IconGroup that holds each image's size, bit depth, PNG
 * flag and bytes. LoadIconW hands out groups from the program's ICON resources; each group is
 * parsed once and cached by its number.
 */
#include "platform/icon_group.h"

#include <map>

#include "platform/resource_bundle.h"
#include "platform/stored_values.h"

namespace platform {

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

}  // namespace

std::optional<IconGroup> ParseIconFile(std::string_view bytes) {
    // The header needs a zero reserved word and type 1 at offset 2, and the image count at offset
    // 4.
    if (bytes.size() < kDirectorySize || StoredValueAt<WORD>(bytes, 0) != 0 ||
        StoredValueAt<WORD>(bytes, 2) != 1) {
        return std::nullopt;
    }
    const WORD count = StoredValueAt<WORD>(bytes, 4);
    // Every directory entry must fit: two images need 6 + 2 × 16 = 38 bytes.
    if (count == 0 || bytes.size() < kDirectorySize + count * kEntrySize) {
        return std::nullopt;
    }
    IconGroup group;
    for (WORD i = 0; i < count; ++i) {
        const std::size_t entry = kDirectorySize + i * kEntrySize;
        const auto width = StoredValueAt<BYTE>(bytes, entry);
        const auto height = StoredValueAt<BYTE>(bytes, entry + 1);
        const auto bit_count = StoredValueAt<WORD>(bytes, entry + 6);
        const auto size = StoredValueAt<DWORD>(bytes, entry + 8);
        const auto offset = StoredValueAt<DWORD>(bytes, entry + 12);
        // The checks are written so that offset plus size cannot overflow; an empty image rejects
        // the whole file.
        if (size == 0 || offset > bytes.size() || size > bytes.size() - offset) {
            return std::nullopt;
        }
        const std::string_view data = bytes.substr(offset, size);
        // A width or height byte of 0 stands for 256.
        group.images.push_back(
            IconGroup::Image{width == 0 ? 256 : width, height == 0 ? 256 : height, bit_count,
                             data.starts_with(kPngSignature), std::string(data)});
    }
    return group;
}

}  // namespace platform

HICON LoadIconW(HINSTANCE /*instance*/, LPCWSTR name) {
    if (!IS_INTRESOURCE(name)) {
        return nullptr;
    }
    const auto number = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(name));
    // Map nodes never move, so returned pointers stay valid. Failed loads are not cached and are
    // tried again on each call.
    static std::map<unsigned, IconGroup> loaded;
    if (auto found = loaded.find(number); found != loaded.end()) {
        return &found->second;
    }
    const auto bytes = platform::LoadResourceBytes("ICON", number);
    if (!bytes) {
        return nullptr;
    }
    auto group = platform::ParseIconFile(*bytes);
    if (!group) {
        return nullptr;
    }
    return &loaded.emplace(number, std::move(*group)).first->second;
}
