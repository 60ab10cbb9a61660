/*
 * Writes and reads version blocks as a tree of nodes. NodeBytes builds each node in its own
 * buffer, children included, and then patches the node's total length into its first unit.
 * ReadNode reads a node at an absolute offset, limits its key, value and children to the node's
 * declared length, and recurses into each child, giving up below a depth of 8. TextOf and
 * TextValue convert between a text node's value bytes and UTF-16 text.
 */
#include "formats/version_block.h"

#include <cstdint>

#include "formats/byte_order.h"

namespace formats {

namespace {

constexpr std::uint16_t kBinary = 0;
constexpr std::uint16_t kText = 1;

std::string NodeBytes(const VersionNode& node) {
    ByteWriter out;
    out.U16(0);  // the length, known at the end
    // A text's value length counts UTF-16 units; "1.0" with its zero unit is 8 bytes, written as
    // 4.
    out.U16(static_cast<std::uint16_t>(node.is_text ? node.value.size() / 2 : node.value.size()));
    out.U16(node.is_text ? kText : kBinary);
    out.Utf16Text(node.key);
    // This alignment is counted from the node's own start, which matches the whole block because
    // every child is appended at an aligned offset.
    out.AlignTo32Bits();
    out.Append(node.value);
    for (const VersionNode& child : node.children) {
        out.AlignTo32Bits();
        out.Append(NodeBytes(child));
    }
    // The length is patched in only after the children are appended, so it covers them but no
    // padding after the last child.
    out.PutU16At(0, static_cast<std::uint16_t>(out.size()));
    return out.bytes();
}

std::optional<VersionNode> ReadNode(std::string_view bytes, std::size_t at, int depth) {
    ByteReader in(bytes, at);
    const auto length = in.Read<std::uint16_t>();
    const auto value_length = in.Read<std::uint16_t>();
    const auto kind = in.Read<std::uint16_t>();
    // A length under 6 cannot even hold the header; depths 0 to 8 are accepted and anything deeper
    // is refused.
    if (!in.ok() || length < 6 || length > bytes.size() - at || kind > kText || depth > 8) {
        return std::nullopt;
    }
    // The view still starts at byte 0, so offsets stay absolute and alignment is counted from the
    // block's start, while its end is this node's end.
    const std::string_view node_bytes = bytes.substr(0, at + length);
    ByteReader within(node_bytes, in.offset());
    VersionNode node;
    node.is_text = kind == kText;
    node.key = within.Utf16Text();
    within.AlignTo32Bits();
    // A text value takes two bytes for each unit counted in value_length.
    node.value = std::string(within.Take(node.is_text ? 2u * value_length : value_length));
    if (!within.ok()) {
        return std::nullopt;
    }
    for (;;) {
        within.AlignTo32Bits();
        if (!within.ok() || within.offset() >= node_bytes.size()) {
            break;
        }
        // A child must fit inside this node, because node_bytes ends where the node ends.
        std::optional<VersionNode> child = ReadNode(node_bytes, within.offset(), depth + 1);
        if (!child) {
            return std::nullopt;
        }
        // The child's length is read again here to step over it; ReadNode has already required it
        // to be at least 6, so each step moves forward.
        within.Skip(LittleEndianAt<std::uint16_t>(node_bytes, within.offset()));
        node.children.push_back(std::move(*child));
    }
    return node;
}

}  // namespace

std::string WriteVersionBlock(const VersionNode& root) {
    return NodeBytes(root);
}

std::optional<VersionNode> ReadVersionBlock(std::string_view bytes) {
    return ReadNode(bytes, 0, 0);
}

std::u16string TextOf(const VersionNode& node) {
    std::u16string text;
    for (std::size_t at = 0; at + 1 < node.value.size(); at += 2) {
        // Every zero unit is dropped, not only the final one.
        if (const auto unit = LittleEndianAt<char16_t>(node.value, at)) {
            text += unit;
        }
    }
    return text;
}

std::string TextValue(std::u16string_view text) {
    ByteWriter out;
    // The header comment says this gives the text's UTF-16 units followed by their zero unit.
    out.Utf16Text(text);
    return out.bytes();
}

}  // namespace formats
