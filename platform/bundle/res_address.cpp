/*
 * Builds and parses addresses of the res scheme. FormatPageAddress percent-encodes the program's
 * path into a page address. ParseResAddress picks a form by prefix: a page address, whose decoded
 * path must equal the given module path exactly, or a companion address TYPE/#number.
 * ParseFontAddress accepts only TYPE/number. The parsers share strict checks: numbers with no sign
 * or leading zero, type names of upper-case letters and digits, no ".." segment and no encoded
 * NUL.
 */
#include "platform/bundle/res_address.h"

#include <cstdio>

namespace platform {

namespace {

// kCompanionPrefix is itself a prefix of kPagePrefix, so the order of the prefix tests below
// matters.
constexpr std::string_view kPagePrefix = "res://";
constexpr std::string_view kCompanionPrefix = "res:/";
constexpr unsigned kLargestNumber = 65535;

// The characters a page address keeps as they are. '/' stays unescaped so the path's separators
// remain separators, and the parser's last slash is the one before the number.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // A '%' needs two more characters: for "%4" at the end, i + 2 equals the size and the text
        // is refused.
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        // %00 is refused, so a decoded path never holds a NUL character.
        if (high < 0 || low < 0 || (high == 0 && low == 0)) {
            return std::nullopt;
        }
        // For example, "%41" gives 4 * 16 + 1 = 65, which is 'A'.
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

// A resource number: decimal digits only, no sign, no leading zero, at most 65535.
std::optional<unsigned> ParseNumber(std::string_view text) {
    // The length limit also keeps value from overflowing: "70000" passes this check and is refused
    // below, and "123456" never reaches the loop.
    if (text.empty() || text.size() > 5 || text.front() == '0') {
        return std::nullopt;
    }
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > kLargestNumber) {
        return std::nullopt;
    }
    return value;
}

bool HasDotDotSegment(std::string_view path) {
    // Using start <= size also visits a trailing empty segment. For example, "a/.." is split into
    // "a" and "..".
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (path.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool IsTypeName(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

std::optional<ResourceName> ParsePage(std::string_view rest, std::string_view module_path) {
    rest = WithoutFragment(rest);
    const std::size_t slash = rest.rfind('/');
    // The number follows the last slash. A '?' anywhere refuses the address.
    if (slash == std::string_view::npos || rest.find('?') != std::string_view::npos) {
        return std::nullopt;
    }
    const auto number = ParseNumber(rest.substr(slash + 1));
    const auto path = PercentDecoded(rest.substr(0, slash));
    // The ".." test runs on both the raw and the decoded path, so a ".." spelled "%2E%2E" is
    // caught too. An empty module path never matches.
    if (!number || !path || HasDotDotSegment(rest) || HasDotDotSegment(*path) ||
        module_path.empty() || *path != module_path) {
        return std::nullopt;
    }
    return ResourceName{"HTML", *number};
}

// TYPE, the separator, then the number, and nothing else.
std::optional<ResourceName> ParseTypeAndNumber(std::string_view rest, std::string_view separator) {
    // The first separator splits type from number. With "/#", "ICON/#1/#2" fails because "1/#2" is
    // not a number.
    const std::size_t at = rest.find(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view type = rest.substr(0, at);
    const auto number = ParseNumber(rest.substr(at + separator.size()));
    if (!IsTypeName(type) || !number) {
        return std::nullopt;
    }
    return ResourceName{std::string(type), *number};
}

}  // namespace

std::string_view WithoutFragment(std::string_view address) {
    return address.substr(0, address.find('#'));
}

std::string FormatPageAddress(std::string_view module_path, unsigned number) {
    std::string address(kPagePrefix);
    for (unsigned char c : module_path) {
        if (IsUnreserved(c)) {
            address += static_cast<char>(c);
        } else {
            char escaped[4];
            // Four bytes hold '%', two upper-case hex digits and the terminator.
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            address += escaped;
        }
    }
    return address + "/" + std::to_string(number);
}

std::optional<ResourceName> ParseResAddress(std::string_view address,
                                            std::string_view module_path) {
    // The page prefix must be tested first, because every page address also starts with the
    // companion prefix.
    if (address.starts_with(kPagePrefix)) {
        return ParsePage(address.substr(kPagePrefix.size()), module_path);
    }
    if (address.starts_with(kCompanionPrefix)) {
        return ParseTypeAndNumber(address.substr(kCompanionPrefix.size()), "/#");
    }
    return std::nullopt;
}

std::optional<ResourceName> ParseFontAddress(std::string_view address) {
    if (!address.starts_with(kCompanionPrefix) || address.starts_with(kPagePrefix)) {
        return std::nullopt;
    }
    return ParseTypeAndNumber(address.substr(kCompanionPrefix.size()), "/");
}

}  // namespace platform
