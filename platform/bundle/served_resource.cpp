/*
 * Decides which catalogued resource an address serves. The page and companion forms are tried
 * first; the font form is tried next and serves only entries whose media type starts with "font/".
 */
#include "platform/bundle/served_resource.h"

#include "platform/bundle/res_address.h"

namespace platform {

namespace {

bool IsFont(const CatalogueEntry& entry) {
    return std::string_view(entry.media_type).starts_with("font/");
}

}  // namespace

const CatalogueEntry* ServedEntry(std::string_view address, std::string_view module_path) {
    if (const auto name = ParseResAddress(address, module_path)) {
        return FindCatalogueEntry(name->type, name->number);
    }
    const auto font = ParseFontAddress(address);
    const CatalogueEntry* entry = font ? FindCatalogueEntry(font->type, font->number) : nullptr;
    return entry != nullptr && IsFont(*entry) ? entry : nullptr;
}

}  // namespace platform
