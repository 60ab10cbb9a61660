/*
 * Finds resources in the catalogue linked into the program and reads their bytes from the GLib
 * resources registered in the process, at /TYPE/NUMBER.
 */
#include "platform/bundle/resource_bundle.h"

#include <gio/gio.h>

#include <span>

namespace platform {

// This is a linear scan in which the first entry matching both type and number wins, so a later
// duplicate is never found.
const CatalogueEntry* FindCatalogueEntry(std::string_view type, unsigned number) {
    for (const CatalogueEntry& entry :
         std::span(kResourceCatalogueEntries, kResourceCatalogueSize)) {
        if (entry.type == type && entry.number == number) {
            return &entry;
        }
    }
    return nullptr;
}

std::optional<std::string> LoadResourceBytes(std::string_view type, unsigned number) {
    if (FindCatalogueEntry(type, number) == nullptr) {
        return std::nullopt;
    }
    // For example, type "ICON" and number 3 give "/ICON/3".
    const std::string path = "/" + std::string(type) + "/" + std::to_string(number);
    GBytes* bytes = g_resources_lookup_data(path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (bytes == nullptr) {
        return std::nullopt;
    }
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    std::string copy(data != nullptr ? data : "", size);
    g_bytes_unref(bytes);
    return copy;
}

}  // namespace platform
