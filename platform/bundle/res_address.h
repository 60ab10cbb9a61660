// Addresses of the "res" scheme. A window's page is res://<full path of this program>/<number>
// (an HTML resource), a companion resource res:/<TYPE>/#<number>, a web font res:/<TYPE>/<number>.
// Anything else is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct ResourceName {
    std::string type;
    unsigned number;
    bool operator==(const ResourceName&) const = default;
};

// The address of page `number` of the program at `module_path`, its path percent-encoded.
std::string FormatPageAddress(std::string_view module_path, unsigned number);

// The resource an address names, when it is one of the two forms above and, for a page, names
// exactly the program at `module_path`. A fragment after a page's number is a jump inside it.
std::optional<ResourceName> ParseResAddress(std::string_view address, std::string_view module_path);

// A web font's address, res:/<TYPE>/<number>. Fonts cannot take the companion form: the engine
// reads a fragment in a font's address as the name of a face inside a font collection. The
// server accepts this form for fonts only.
std::optional<ResourceName> ParseFontAddress(std::string_view address);

// The address without its fragment.
std::string_view WithoutFragment(std::string_view address);

}  // namespace platform
