// What the "res" scheme serves for an address: a catalogued resource named by a page address of
// this program, a companion address, or, for fonts only, a font address. Nothing else.
#pragma once

#include <string_view>

#include "platform/bundle/resource_bundle.h"

namespace platform {

// The catalogue entry served for `address`, or null when the address serves nothing.
const CatalogueEntry* ServedEntry(std::string_view address, std::string_view module_path);

}  // namespace platform
