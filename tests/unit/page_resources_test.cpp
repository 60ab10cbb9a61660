/*
 * Checks the bundled web pages (HTML 104 and 103) and their CUS sheets and script as stored bytes.
 * It extracts every res: address they name and requires each to resolve to a served entry, and
 * requires certain addresses to appear. It checks that the pages keep a byte-order mark and CRLF
 * ends and restate their sheets' rules inline, and pins facts about the sheets and script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

#include "platform/bundle/resource_bundle.h"
#include "platform/bundle/served_resource.h"

namespace {

// A missing resource turns into an empty string, so the checks that follow fail on content rather
// than on an empty optional.
std::string Bytes(const char* type, unsigned number) {
    return platform::LoadResourceBytes(type, number).value_or("");
}

// Every res: address a page or sheet names.
std::set<std::string> Addresses(const std::string& text) {
    // An address runs until a double quote, apostrophe, closing parenthesis or whitespace. So
    // url("res:/CUS/#150"); yields res:/CUS/#150.
    static const std::regex address(R"(res:[^"')\s]*)");
    // A set, so an address named many times is checked once.
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), address);
         it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

// must_name lists addresses that have to appear. CUS 138 names none. CUS 150 names fonts in the
// form without the '#'.
const struct {
    const char* type;
    unsigned number;
    std::set<std::string> must_name;
} kReferringResources[] = {
    {"HTML",
     104,
     {"res:/CUS/#131", "res:/CUS/#138", "res:/CUS/#150", "res:/CUS/#133", "res:/PNG/#135",
      "res:/CUS/#141"}},
    {"HTML",
     103,
     {"res:/CUS/#131", "res:/CUS/#150", "res:/CUS/#133", "res:/PNG/#132", "res:/PNG/#134",
      "res:/PNG/#136"}},
    {"CUS", 131, {"res:/CUS/#150", "res:/PNG/#132", "res:/PNG/#134"}},
    {"CUS", 138, {}},
    {"CUS",
     150,
     {"res:/CUS/151", "res:/CUS/152", "res:/CUS/153", "res:/CUS/154", "res:/CUS/155",
      "res:/CUS/156", "res:/CUS/157", "res:/CUS/158"}},
};

TEST(PageResources, EveryAddressInThePagesAndSheetsIsServedFromTheBundle) {
    for (const auto& resource : kReferringResources) {
        SCOPED_TRACE(std::string(resource.type) + " " + std::to_string(resource.number));
        const std::set<std::string> named = Addresses(Bytes(resource.type, resource.number));
        for (const std::string& address : named) {
            // Every address found, required or not, must map to a served entry.
            EXPECT_NE(platform::ServedEntry(address, "/unused"), nullptr) << address;
        }
        for (const std::string& address : resource.must_name) {
            EXPECT_TRUE(named.count(address)) << "does not name " << address;
        }
        // #137 must be named by no page or sheet.
        EXPECT_FALSE(named.count("res:/CUS/#137")) << "the spare progress bar is used by nothing";
    }
}

// The pages are stored as UTF-8 with a byte-order mark and CRLF line ends, and their own style
// block restates the sheets they load, rule for rule.
TEST(PageResources, PagesAreStoredAsWrittenAndRestateTheirSheets) {
    // Each page lists the sheets whose rules it must also carry in its own style block.
    const struct {
        unsigned number;
        std::vector<unsigned> restated_sheets;
    } pages[] = {{104, {131, 138}}, {103, {131}}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.number);
        const std::string html = Bytes("HTML", page.number);
        ASSERT_TRUE(html.starts_with("\xEF\xBB\xBF<!DOCTYPE html>\r\n"));
        // The starts_with check above puts the first line feed after byte 0, so html[at - 1] is
        // always in range.
        for (std::size_t at = html.find('\n'); at != std::string::npos;
             at = html.find('\n', at + 1)) {
            ASSERT_EQ(html[at - 1], '\r') << "a bare line feed at byte " << at;
        }
        for (const char* head : {"<html lang=\"en\">", "<meta charset=\"UTF-8\">",
                                 "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=11\">",
                                 "<title>Quillbright</title>"}) {
            EXPECT_NE(html.find(head), std::string::npos) << head;
        }
        // The sheets use bare line feeds, so the page's carriage returns are removed before
        // searching for their text.
        std::string unix_html = html;
        unix_html.erase(std::remove(unix_html.begin(), unix_html.end(), '\r'), unix_html.end());
        for (const unsigned sheet : page.restated_sheets) {
            std::string rules = Bytes("CUS", sheet);
            // An @import header up to the first blank line is not restated, so it is cut. For
            // example, sheet 131's font import is cut before the comparison.
            if (rules.starts_with("@import")) {
                rules.erase(0, rules.find("\n\n") + 2);
            }
            ASSERT_FALSE(rules.empty());
            // The sheet's last character is left out of the search, so the sheet's final byte need
            // not appear in the page.
            EXPECT_NE(unix_html.find(rules.substr(0, rules.size() - 1)), std::string::npos)
                << "CUS " << sheet << " is not restated";
        }
    }
}

TEST(PageResources, SheetsAndScriptAreStoredAsWritten) {
    const std::string shared = Bytes("CUS", 131);
    // The font import must be the first thing in the shared sheet.
    EXPECT_TRUE(shared.starts_with("@import url(\"res:/CUS/#150\");")) << "the font comes first";
    const std::string progress = Bytes("CUS", 138);
    EXPECT_FALSE(progress.empty());
    EXPECT_TRUE(std::all_of(progress.begin(), progress.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
    })) << "the progress-bar sheet is ASCII";
    const std::string script = Bytes("CUS", 141);
    // The exact size, the banner and the absence of a source-map line pin the script to the stored
    // copy.
    EXPECT_EQ(script.size(), 84345u);
    EXPECT_TRUE(script.starts_with("/*! jQuery v2.1.4"));
    EXPECT_EQ(script.find("sourceMappingURL"), std::string::npos);
}

}  // namespace
