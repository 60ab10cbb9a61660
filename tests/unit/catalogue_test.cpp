/*
 * Checks the program's resource bundle against a tab-separated catalogue file and against fixed
 * expectations. Each catalogue row is looked up in the bundle by type and number, and its language
 * and media type are compared. Its bytes are also compared with the source file when that source
 * is kept in the repository or under the npm tree. Two further tests parse the version block and
 * scan the manifest for required settings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "formats/byte_order.h"
#include "formats/version_block.h"
#include "platform/bundle/resource_bundle.h"

namespace {

// One catalogue line: type, number, language, source path and media type, in that tab-separated
// order.
struct Row {
    std::string type;
    unsigned number;
    unsigned language;
    std::string source;
    std::string media_type;
};

// Reads the catalogue named by QUILLBRIGHT_CATALOGUE, skipping empty lines and lines starting with
// '#'. A file that cannot be opened gives no rows, which the later comparison with kExpected
// reports. A number or language field that is not numeric makes std::stoul throw.
std::vector<Row> CatalogueRows() {
    std::ifstream file(QUILLBRIGHT_CATALOGUE);
    std::vector<Row> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        Row row;
        std::string number, language;
        std::getline(fields, row.type, '\t');
        std::getline(fields, number, '\t');
        std::getline(fields, language, '\t');
        std::getline(fields, row.source, '\t');
        std::getline(fields, row.media_type, '\t');
        row.number = static_cast<unsigned>(std::stoul(number));
        row.language = static_cast<unsigned>(std::stoul(language));
        rows.push_back(row);
    }
    return rows;
}

// Gives a file's whole content as raw bytes. A missing file yields an empty string, so comparing
// it with a non-empty resource fails rather than passes.
std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every resource the program is to carry, by type and number, with its language.
const std::map<std::pair<std::string, unsigned>, unsigned> kExpected = {
    {{"HTML", 103}, 1049},   {{"HTML", 104}, 1049},   {{"CUS", 131}, 1049},
    {{"CUS", 133}, 1049},    {{"CUS", 137}, 1049},    {{"CUS", 138}, 1049},
    {{"CUS", 141}, 1049},    {{"CUS", 150}, 1049},    {{"CUS", 151}, 1049},
    {{"CUS", 152}, 1049},    {{"CUS", 153}, 1049},    {{"CUS", 154}, 1049},
    {{"CUS", 155}, 1049},    {{"CUS", 156}, 1049},    {{"CUS", 157}, 1049},
    {{"CUS", 158}, 1049},    {{"PNG", 132}, 1049},    {{"PNG", 134}, 1049},
    {{"PNG", 135}, 1049},    {{"PNG", 136}, 1049},    {{"ICON", 128}, 1049},
    {{"ICON", 129}, 1049},   {{"DIALOG", 100}, 1049}, {{"DIALOG", 102}, 1049},
    {{"DIALOG", 140}, 1049}, {{"STRING", 101}, 1049}, {{"VERSION", 1}, 1049},
    {{"MANIFEST", 1}, 1033},
};

// The catalogue lists exactly the expected resources, and the bundle holds each of them as the
// catalogue says: at its type and number, with its language and media type, and for a source
// kept in the repository or taken from npm, byte for byte.
TEST(Catalogue, TheBundleHoldsExactlyWhatTheCatalogueLists) {
    const std::vector<Row> rows = CatalogueRows();
    std::map<std::pair<std::string, unsigned>, unsigned> listed;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type + " " + std::to_string(row.number));
        // emplace leaves an existing key alone and returns false, so a type and number listed
        // twice is reported here and the first language is kept.
        EXPECT_TRUE(listed.emplace(std::pair{row.type, row.number}, row.language).second)
            << "listed twice";
        const platform::CatalogueEntry* entry = platform::FindCatalogueEntry(row.type, row.number);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->language, row.language);
        EXPECT_EQ(entry->media_type, row.media_type);
        const auto bytes = platform::LoadResourceBytes(row.type, row.number);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_FALSE(bytes->empty());
        // substr(3) keeps the slash after "npm", so "npm/a/b.js" is read from QUILLBRIGHT_NPM +
        // "/a/b.js". Sources under "generated/" have no file to compare with, so only their
        // presence and non-emptiness are checked.
        if (row.source.starts_with("npm/")) {
            EXPECT_EQ(*bytes, FileBytes(std::string(QUILLBRIGHT_NPM) + row.source.substr(3)));
        } else if (!row.source.starts_with("generated/")) {
            EXPECT_EQ(*bytes, FileBytes(std::string(QUILLBRIGHT_RESOURCES) + "/" + row.source));
        }
    }
    EXPECT_EQ(listed, kExpected);
    // The row count is compared, not the count of distinct keys, so a duplicate row also breaks
    // this check.
    EXPECT_EQ(kResourceCatalogueSize, rows.size()) << "the program's table is the catalogue";
}

// Reads little-endian 16- and 32-bit fields at a byte offset; the version block is stored in that
// order.
std::uint16_t WordAt(const std::string& bytes, std::size_t at) {
    return formats::LittleEndianAt<std::uint16_t>(bytes, at);
}

std::uint32_t DwordAt(const std::string& bytes, std::size_t at) {
    return formats::LittleEndianAt<std::uint32_t>(bytes, at);
}

TEST(Catalogue, TheVersionBlock) {
    const std::string block = platform::LoadResourceBytes("VERSION", 1).value_or("");
    ASSERT_GE(block.size(), 92u);
    // The block's first word holds its own total length, so it must equal the number of bytes
    // loaded.
    EXPECT_EQ(WordAt(block, 0), block.size());
    const formats::VersionNode root = formats::ReadVersionBlock(block).value();
    EXPECT_EQ(root.key, u"VS_VERSION_INFO");
    // The root's value is the 52-byte fixed part, which is read below as 32-bit fields at byte
    // offsets.
    ASSERT_EQ(root.value.size(), 52u);
    const struct {
        std::size_t offset;
        std::uint32_t value;
    } fixed[] = {
        {0, 0xFEEF04BD},  {8, 0x00010000},  {12, 0x00000001},  // file version 1.0.0.1
        {16, 0x00010000}, {20, 0x00000001},                    // product version 1.0.0.1
        {32, 0x00040004}, {36, 1},          {40, 0},           // operating system, type, subtype
    };
    for (const auto& field : fixed) {
        EXPECT_EQ(DwordAt(root.value, field.offset), field.value) << "at " << field.offset;
    }
    ASSERT_EQ(root.children.size(), 2u);
    // The children are checked by position: the string table first, the variable part second.
    const formats::VersionNode& strings = root.children[0];
    EXPECT_EQ(strings.key, u"StringFileInfo");
    ASSERT_EQ(strings.children.size(), 1u);
    EXPECT_EQ(strings.children[0].key, u"041904b0");
    std::map<std::u16string, std::u16string> values;
    // A key repeated in the string table keeps its last text, so the map comparison catches extra
    // or missing keys but not repeats.
    for (const formats::VersionNode& entry : strings.children[0].children) {
        values[entry.key] = formats::TextOf(entry);
    }
    EXPECT_EQ(values,
              (std::map<std::u16string, std::u16string>{{u"CompanyName", u"Quillbright"},
                                                        {u"FileDescription", u"Quillbright"},
                                                        {u"FileVersion", u"1.0.0.1"},
                                                        {u"InternalName", u"Quillbright.exe"},
                                                        {u"OriginalFilename", u"Quillbright.exe"},
                                                        {u"ProductName", u"Quillbright"},
                                                        {u"ProductVersion", u"1.0.0.1"}}));
    const formats::VersionNode& variables = root.children[1];
    EXPECT_EQ(variables.key, u"VarFileInfo");
    ASSERT_EQ(variables.children.size(), 1u);
    EXPECT_EQ(variables.children[0].key, u"Translation");
    EXPECT_EQ(variables.children[0].value, std::string("\x19\x04\xB0\x04", 4));
}

TEST(Catalogue, TheManifest) {
    const std::string manifest = platform::LoadResourceBytes("MANIFEST", 1).value_or("");
    // The manifest must begin with a UTF-8 byte order mark, directly followed by the XML
    // declaration.
    EXPECT_TRUE(manifest.starts_with("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\""));
    for (const char* setting :
         {"manifestVersion=\"1.0\"", "name=\"Microsoft.Windows.Common-Controls\"",
          "version=\"6.0.0.0\"", "processorArchitecture=\"x86\"",
          "publicKeyToken=\"6595b64144ccf1df\"", "language=\"*\"",
          "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
          ">true</dpiAware>"}) {
        // Each setting may appear anywhere in the text, so its order and placement are not
        // checked.
        EXPECT_NE(manifest.find(setting), std::string::npos) << setting;
    }
}

}  // namespace
