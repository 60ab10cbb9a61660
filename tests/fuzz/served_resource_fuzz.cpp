// Fuzz target: any address given to the "res" scheme either serves nothing or serves one
// resource of the bundle, and then only by one of the three address forms.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/bundle/res_address.h"
#include "platform/bundle/resource_bundle.h"
#include "platform/bundle/served_resource.h"

namespace {

constexpr std::string_view kModule = "/opt/quill bright/bin/quillbright";

void Require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view address(reinterpret_cast<const char*>(data), size);
    const platform::CatalogueEntry* entry = platform::ServedEntry(address, kModule);
    if (entry == nullptr) {
        return 0;
    }
    const auto catalogue = std::span(kResourceCatalogueEntries, kResourceCatalogueSize);
    Require(entry >= catalogue.data() && entry < catalogue.data() + catalogue.size());
    Require(platform::LoadResourceBytes(entry->type, entry->number).has_value());
    const auto name = platform::ParseResAddress(address, kModule);
    const auto font = platform::ParseFontAddress(address);
    Require(name.has_value() != font.has_value());
    const platform::ResourceName& served = name ? *name : *font;
    Require(served.type == entry->type && served.number == entry->number);
    Require(!font || std::string_view(entry->media_type).starts_with("font/"));
    Require(address.starts_with("res:/"));
    Require(platform::WithoutFragment(address).find("..") == std::string_view::npos);
    return 0;
}
