// The resources compiled into the program, each at /TYPE/NUMBER, and their catalogue.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct CatalogueEntry {
    const char* type;
    unsigned number;
    unsigned language;
    const char* media_type;
};

const CatalogueEntry* FindCatalogueEntry(std::string_view type, unsigned number);

// The bytes of a catalogued resource; nothing for anything not in the catalogue.
std::optional<std::string> LoadResourceBytes(std::string_view type, unsigned number);

}  // namespace platform

// Supplied by the program's resource data.
extern const platform::CatalogueEntry kResourceCatalogueEntries[];
extern const std::size_t kResourceCatalogueSize;
// The hash source of each inline script of the bundle's pages, separated by spaces, for the
// pages' content policy; computed at build time.
extern const char kBundleInlineScriptHashes[];
