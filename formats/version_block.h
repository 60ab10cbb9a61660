// Version blocks: a tree of nodes, each its length, the length of its value (in UTF-16 units
// for a text, in bytes otherwise), its kind, its UTF-16 key, its value, then its children, with
// the key's end, the value and each child aligned to 32 bits.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

struct VersionNode {
    std::u16string key;
    bool is_text = false;
    std::string value;  // a text's value is its UTF-16 units and their zero unit
    std::vector<VersionNode> children;
};

std::string WriteVersionBlock(const VersionNode& root);

// Nothing unless every node lies within its parent and the block within the bytes.
std::optional<VersionNode> ReadVersionBlock(std::string_view bytes);

// The value of a text node as the text it holds, without its zero unit.
std::u16string TextOf(const VersionNode& node);
// A text as a text node's value.
std::string TextValue(std::u16string_view text);

}  // namespace formats
