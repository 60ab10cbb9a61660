/*
 * Turns the text description of a version block into a formats::VersionNode tree.
 * ReadDescriptionLines hands each line, with its keyword and remaining words, to ReadLine, which
 * fills one Description. Only after all lines are read is the string table's presence checked and
 * the tree built. A later line with the same keyword overwrites an earlier one, except string
 * lines, which accumulate in order.
 */
#include "version_description.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "description_lines.h"
#include "formats/byte_order.h"
#include "formats/utf16_text.h"

namespace resource_compiler {

namespace {

// Fields start zeroed, so a keyword left out of the description is written as zero.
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

void ReadVersion(const std::string& text, std::uint16_t (&parts)[4]) {
    unsigned values[4];
    char rest = 0;
    if (std::sscanf(text.c_str(), "%u.%u.%u.%u%c", &values[0], &values[1], &values[2], &values[3],
                    &rest) != 4) {
        throw std::invalid_argument(text);
    }
    for (int i = 0; i < 4; ++i) {
        parts[i] = static_cast<std::uint16_t>(values[i]);
    }
}

std::uint32_t Number(const std::string& text) {
    // Base 0 reads 0x40004 as hex, a leading 0 as octal and anything else as decimal; text that is
    // not a number makes stoul throw.
    return static_cast<std::uint32_t>(std::stoul(text, nullptr, 0));
}

void ReadLine(const std::string& line, const std::string& keyword, std::istringstream& words,
              Description& d) {
    std::string first;
    words >> first;
    if (keyword == "file_version") {
        ReadVersion(first, d.file_version);
    } else if (keyword == "product_version") {
        ReadVersion(first, d.product_version);
    } else if (keyword == "file_os") {
        d.file_os = Number(first);
    } else if (keyword == "file_type") {
        d.file_type = Number(first);
    } else if (keyword == "file_subtype") {
        d.file_subtype = Number(first);
    } else if (keyword == "string_table") {
        d.string_table = first;
    } else if (keyword == "string") {
        // The value is everything between the line's first and last quotes, so it may itself hold
        // quotes; a line with one quote or none is rejected.
        const auto open = line.find('"');
        const auto close = line.rfind('"');
        if (open == std::string::npos || close == open) {
            throw std::invalid_argument(line);
        }
        d.strings.emplace_back(first, line.substr(open + 1, close - open - 1));
    } else if (keyword == "translation") {
        std::string code_page;
        words >> code_page;
        // The first word is the language and the second the code page, each cut to 16 bits.
        d.language = static_cast<std::uint16_t>(Number(first));
        d.code_page = static_cast<std::uint16_t>(Number(code_page));
    } else {
        throw std::invalid_argument(keyword);
    }
}

std::uint32_t HighLow(const std::uint16_t (&parts)[4], int first) {
    return static_cast<std::uint32_t>(parts[first]) << 16 | parts[first + 1];
}

std::string FixedPart(const Description& d) {
    formats::ByteWriter fixed;
    fixed.U32(0xFEEF04BD);  // signature
    fixed.U32(0x00010000);  // layout version 1.0
    fixed.U32(HighLow(d.file_version, 0));
    fixed.U32(HighLow(d.file_version, 2));
    fixed.U32(HighLow(d.product_version, 0));
    fixed.U32(HighLow(d.product_version, 2));
    fixed.U32(0x3F);  // every flag is meaningful
    fixed.U32(0);     // and none is set
    fixed.U32(d.file_os);
    fixed.U32(d.file_type);
    fixed.U32(d.file_subtype);
    fixed.U32(0);  // no file date
    fixed.U32(0);
    return fixed.bytes();
}

std::u16string Key(const std::string& text) {
    return formats::Utf16FromUtf8(text);
}

formats::VersionNode Tree(const Description& d) {
    // The string table node holds one child per string line, in the order the lines were read.
    formats::VersionNode table{Key(d.string_table), true, "", {}};
    for (const auto& [key, text] : d.strings) {
        table.children.push_back(
            {Key(key), true, formats::TextValue(formats::Utf16FromUtf8(text)), {}});
    }
    formats::ByteWriter translation;
    translation.U16(d.language);
    translation.U16(d.code_page);
    return {u"VS_VERSION_INFO",
            false,
            FixedPart(d),
            {{u"StringFileInfo", true, "", {std::move(table)}},
             {u"VarFileInfo", true, "", {{u"Translation", false, translation.bytes(), {}}}}}};
}

}  // namespace

formats::VersionNode ReadVersionDescription(std::istream& in) {
    Description description;
    ReadDescriptionLines(in, [&description](const std::string& line, const std::string& keyword,
                                            std::istringstream& rest) {
        ReadLine(line, keyword, rest, description);
    });
    if (description.string_table.empty()) {
        throw std::runtime_error("no string table is named");
    }
    return Tree(description);
}

}  // namespace resource_compiler
