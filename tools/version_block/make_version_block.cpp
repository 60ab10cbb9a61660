// Writes a version block in its binary layout (a tree of length-prefixed nodes with UTF-16 keys,
// each aligned to 32 bits) from its description in text:
//
//   file_version 1.0.0.1        product_version 1.0.0.1
//   file_os 0x40004             file_type 1             file_subtype 0
//   string_table 041904b0       string KEY "value"      translation 0x0419 0x04B0
//
// Usage: make_version_block DESCRIPTION OUTPUT
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Fields start zeroed, so keywords absent from the description are written as zero; string lines
// accumulate in file order.
struct Description {
    std::uint16_t file_version[4] = {};
    std::uint16_t product_version[4] = {};
    std::uint32_t file_os = 0;
    std::uint32_t file_type = 0;
    std::uint32_t file_subtype = 0;
    std::string string_table;
    std::vector<std::pair<std::string, std::string>> strings;
    std::uint16_t language = 0;
    std::uint16_t code_page = 0;
};

// Builds a little-endian byte string; every multi-byte value is written low byte first.
class Bytes {
  public:
    void Word(std::uint16_t value) {
        data_ += static_cast<char>(value & 0xFF);
        data_ += static_cast<char>(value >> 8);
    }
    // Low 16 bits first, so 0xFEEF04BD becomes the bytes BD 04 EF FE.
    void Dword(std::uint32_t value) {
        Word(static_cast<std::uint16_t>(value & 0xFFFF));
        Word(static_cast<std::uint16_t>(value >> 16));
    }
    // The texts of a version block are ASCII here; each becomes UTF-16 with its terminator.
    void Text(const std::string& text) {
        for (const char c : text) {
            // Each byte becomes one 16-bit unit, so the result is two bytes per character plus a
            // two-byte terminator.
            Word(static_cast<unsigned char>(c));
        }
        Word(0);
    }
    // Pads with zero bytes to a multiple of four, counted from this buffer's start. Every child is
    // appended at such an offset and every node itself starts at one, so these offsets stay 32-bit
    // aligned across the whole block.
    void Align() {
        while (data_.size() % 4 != 0) {
            data_ += '\0';
        }
    }
    void Append(const std::string& bytes) { data_ += bytes; }
    std::size_t size() const { return data_.size(); }
    const std::string& data() const { return data_; }
    // Overwrites two bytes in place to fill in the length once the node is complete; at + 1 must
    // be inside the buffer.
    void PatchWord(std::size_t at, std::uint16_t value) {
        data_[at] = static_cast<char>(value & 0xFF);
        data_[at + 1] = static_cast<char>(value >> 8);
    }

  private:
    std::string data_;
};

enum class ValueKind : std::uint16_t { Binary = 0, Text = 1 };

// One node: its length, the length of its value (in words for a text), its kind and key, the
// value, then its children, each starting on a 32-bit boundary. The length counts everything
// up to the end of the last child.
std::string Node(const std::string& key, ValueKind kind, const std::string& value,
                 std::uint16_t value_length, const std::vector<std::string>& children) {
    Bytes node;
    // The length is a placeholder until everything after it is written.
    node.Word(0);
    node.Word(value_length);
    node.Word(static_cast<std::uint16_t>(kind));
    node.Text(key);
    // The header is six bytes plus the key, padded here before the value. For key Translation that
    // is 6 + 24 = 30 bytes, padded to 32, and with its 4-byte value the node's length is 36.
    node.Align();
    node.Append(value);
    for (const std::string& child : children) {
        node.Align();
        node.Append(child);
    }
    // No padding follows the last child, so the length ends exactly at its last byte.
    node.PatchWord(0, static_cast<std::uint16_t>(node.size()));
    return node.data();
}

std::string TextValue(const std::string& text) {
    Bytes value;
    value.Text(text);
    return value.data();
}

std::string FixedPart(const Description& d) {
    Bytes fixed;
    fixed.Dword(0xFEEF04BD);  // signature
    fixed.Dword(0x00010000);  // layout version 1.0
    fixed.Dword(static_cast<std::uint32_t>(d.file_version[0]) << 16 | d.file_version[1]);
    fixed.Dword(static_cast<std::uint32_t>(d.file_version[2]) << 16 | d.file_version[3]);
    fixed.Dword(static_cast<std::uint32_t>(d.product_version[0]) << 16 | d.product_version[1]);
    fixed.Dword(static_cast<std::uint32_t>(d.product_version[2]) << 16 | d.product_version[3]);
    fixed.Dword(0x3F);  // every flag is meaningful
    fixed.Dword(0);     // and none is set
    fixed.Dword(d.file_os);
    fixed.Dword(d.file_type);
    fixed.Dword(d.file_subtype);
    fixed.Dword(0);  // no file date
    fixed.Dword(0);
    return fixed.data();
}

std::string VersionBlock(const Description& d) {
    std::vector<std::string> strings;
    for (const auto& [key, text] : d.strings) {
        // A text value's length counts 16-bit units including the terminator, so "abc" gives 4;
        // text.size() counts bytes, which equals the unit count only for ASCII.
        strings.push_back(Node(key, ValueKind::Text, TextValue(text),
                               static_cast<std::uint16_t>(text.size() + 1), {}));
    }
    // StringFileInfo and the table under it carry no value and are marked as text with length 0;
    // the table's children are the strings.
    const std::string string_file_info =
        Node("StringFileInfo", ValueKind::Text, "", 0,
             {Node(d.string_table, ValueKind::Text, "", 0, strings)});
    Bytes translation;
    translation.Word(d.language);
    translation.Word(d.code_page);
    // Translation is binary: language then code page, four bytes in all.
    const std::string var_file_info =
        Node("VarFileInfo", ValueKind::Text, "", 0,
             {Node("Translation", ValueKind::Binary, translation.data(), 4, {})});
    const std::string fixed = FixedPart(d);
    // The root's value is the 52-byte fixed part of thirteen 32-bit words, and its length is given
    // in bytes.
    return Node("VS_VERSION_INFO", ValueKind::Binary, fixed,
                static_cast<std::uint16_t>(fixed.size()), {string_file_info, var_file_info});
}

bool ParseVersion(const std::string& text, std::uint16_t (&parts)[4]) {
    unsigned values[4];
    // Anything after the fourth number is ignored, and each number is cut to 16 bits.
    if (std::sscanf(text.c_str(), "%u.%u.%u.%u", &values[0], &values[1], &values[2], &values[3]) !=
        4) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        parts[i] = static_cast<std::uint16_t>(values[i]);
    }
    return true;
}

bool ParseDescription(std::istream& in, Description& d) {
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string keyword;
        // Lines with no words, or whose first word starts with #, are skipped.
        if (!(words >> keyword) || keyword[0] == '#') {
            continue;
        }
        std::string first;
        words >> first;
        bool ok = true;
        if (keyword == "file_version") {
            ok = ParseVersion(first, d.file_version);
        } else if (keyword == "product_version") {
            ok = ParseVersion(first, d.product_version);
        } else if (keyword == "file_os") {
            // Base 0 reads 0x as hex, a leading 0 as octal and anything else as decimal; text that
            // is not a number makes stoul throw.
            d.file_os = static_cast<std::uint32_t>(std::stoul(first, nullptr, 0));
        } else if (keyword == "file_type") {
            d.file_type = static_cast<std::uint32_t>(std::stoul(first, nullptr, 0));
        } else if (keyword == "file_subtype") {
            d.file_subtype = static_cast<std::uint32_t>(std::stoul(first, nullptr, 0));
        } else if (keyword == "string_table") {
            d.string_table = first;
        } else if (keyword == "string") {
            const auto open = line.find('"');
            const auto close = line.rfind('"');
            // The line needs two distinct quotes; the value is everything between the first and
            // the last, so it may hold quotes itself.
            ok = open != std::string::npos && close > open;
            if (ok) {
                d.strings.emplace_back(first, line.substr(open + 1, close - open - 1));
            }
        } else if (keyword == "translation") {
            std::string code_page;
            words >> code_page;
            d.language = static_cast<std::uint16_t>(std::stoul(first, nullptr, 0));
            d.code_page = static_cast<std::uint16_t>(std::stoul(code_page, nullptr, 0));
        } else {
            // An unknown keyword stops the read at that line.
            ok = false;
        }
        if (!ok) {
            std::cerr << "make_version_block: cannot read: " << line << "\n";
            return false;
        }
    }
    // Without a string_table line the description is refused, even if every line read well.
    return !d.string_table.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_version_block DESCRIPTION OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    Description description;
    if (!in || !ParseDescription(in, description)) {
        std::cerr << "make_version_block: no version block in " << argv[1] << "\n";
        return 1;
    }
    // The output file is only created once the description has parsed.
    std::ofstream out(argv[2], std::ios::binary);
    const std::string block = VersionBlock(description);
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    // Returns 1 when the stream failed while opening or writing.
    return out ? 0 : 1;
}
