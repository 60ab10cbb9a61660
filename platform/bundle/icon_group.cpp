/*
 * Returns icon groups by resource number, reading each ICON resource once and keeping the parsed
 * group in a process-wide cache that the returned handle points into.
 */
#include "platform/bundle/icon_group.h"

#include <map>

#include "platform/bundle/resource_bundle.h"

HICON LoadIconW(HINSTANCE /*instance*/, LPCWSTR name) {
    if (!IS_INTRESOURCE(name)) {
        return nullptr;
    }
    const auto number = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(name));
    static std::map<unsigned, formats::IconGroup> loaded;
    if (auto found = loaded.find(number); found != loaded.end()) {
        return &found->second;
    }
    const auto bytes = platform::LoadResourceBytes("ICON", number);
    if (!bytes) {
        return nullptr;
    }
    auto group = formats::ReadIconFile(*bytes);
    if (!group) {
        return nullptr;
    }
    // std::map never moves its elements on insertion, so handles returned earlier stay valid.
    return &loaded.emplace(number, std::move(*group)).first->second;
}
