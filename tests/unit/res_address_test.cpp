/*
 * Tests the parsing of res: addresses into resource names. A page address is built from the module
 * path and a number, and parses back to an HTML resource only when its path matches the module
 * exactly. Companion resources use res:/TYPE/#N, and fonts use res:/CUS/N. The tests refuse every
 * other spelling. They also check that the bundle loads only catalogued type and number pairs.
 */
#include <gtest/gtest.h>

#include "platform/bundle/res_address.h"
#include "platform/bundle/resource_bundle.h"

namespace {

using platform::ParseResAddress;
using platform::ResourceName;

// The space in the path exercises percent-encoding in both building and parsing.
constexpr char kModule[] = "/opt/quill bright/bin/quillbright";

TEST(ResAddress, PageAddressOfTheProgramRoundTrips) {
    const std::string address = platform::FormatPageAddress(kModule, 104);
    EXPECT_EQ(address, "res:///opt/quill%20bright/bin/quillbright/104");
    EXPECT_EQ(ParseResAddress(address, kModule), (ResourceName{"HTML", 104}));
    // An empty or named fragment is ignored when parsing.
    EXPECT_EQ(ParseResAddress(address + "#", kModule), (ResourceName{"HTML", 104}));
    EXPECT_EQ(ParseResAddress(address + "#top", kModule), (ResourceName{"HTML", 104}));
}

TEST(ResAddress, NonAsciiModulePathRoundTrips) {
    // The path holds non-ASCII UTF-8 bytes. Whatever form FormatPageAddress gives them, parsing
    // with the same module must return HTML 103.
    const std::string module = "/home/\xD0\xB8\xD0\xB2/quillbright";
    EXPECT_EQ(ParseResAddress(platform::FormatPageAddress(module, 103), module),
              (ResourceName{"HTML", 103}));
}

TEST(ResAddress, CompanionResources) {
    EXPECT_EQ(ParseResAddress("res:/CUS/#131", kModule), (ResourceName{"CUS", 131}));
    EXPECT_EQ(ParseResAddress("res:/PNG/#135", kModule), (ResourceName{"PNG", 135}));
    // 65535 is accepted, while 65536, 99999 and 0 are refused elsewhere. So a number must be from
    // 1 to 65535 and written without a sign, space or leading zero.
    EXPECT_EQ(ParseResAddress("res:/CUS/#65535", kModule), (ResourceName{"CUS", 65535}));
}

TEST(ResAddress, RefusesEveryOtherForm) {
    // Each form must give nullopt: other or near-miss module names, dot segments (plain or
    // encoded), signs, spaces, leading zeros, numbers out of range, a missing number, a query, an
    // encoded NUL, a broken escape, the companion form without '#' or with the wrong case, extra
    // segments, other schemes and an upper-case scheme.
    const char* refused[] = {
        "",
        "res:",
        "res:/",
        "res://",
        "res:///opt/quill%20bright/bin/other/104",         // another program
        "res:///opt/quill%20bright/bin/quillbright2/104",  // a longer name
        "res:///opt/quill%20bright/bin/quillbrigh/104",    // a shorter name
        "res:///opt/quill%20bright/bin/../bin/quillbright/104",
        "res:///opt/quill%20bright/bin/%2E%2E/bin/quillbright/104",
        "res:///../opt/quill%20bright/bin/quillbright/104",
        "res:/../CUS/#131",
        "res:/CUS/../#131",
        "res:///opt/quill%20bright/bin/quillbright/+104",  // sign
        "res:///opt/quill%20bright/bin/quillbright/-104",
        "res:///opt/quill%20bright/bin/quillbright/ 104",  // spaces
        "res:///opt/quill%20bright/bin/quillbright/104 ",
        "res:///opt/quill%20bright/bin/quillbright/0104",  // leading zero
        "res:///opt/quill%20bright/bin/quillbright/0",
        "res:///opt/quill%20bright/bin/quillbright/65536",  // overflow
        "res:///opt/quill%20bright/bin/quillbright/4294967400",
        "res:///opt/quill%20bright/bin/quillbright/",  // no number
        "res:///opt/quill%20bright/bin/quillbright/104?x=1",
        "res:///opt/quill%20bright/bin/quillbright%00/104",  // an encoded terminator
        "res:///opt/quill%zzbright/bin/quillbright/104",     // a broken escape
        "res:/CUS/131",
        "res:/CUS#131",
        "res:/cus/#131",
        "res:/CUS/#",
        "res:/CUS/#+131",
        "res:/CUS/#0131",
        "res:/CUS/#131 ",
        "res:/CUS/#99999",
        "res:/CUS/x/#131",
        "res:/C US/#131",
        "res:/CUS/#131#132",
        "res:/etc/passwd",
        "res:///etc/passwd",
        "file:///etc/passwd",
        "http://127.0.0.1/104",
        "data:text/html,hello",
        "RES:/CUS/#131",
    };
    for (const char* address : refused) {
        EXPECT_EQ(ParseResAddress(address, kModule), std::nullopt) << address;
    }
}

TEST(ResAddress, FontsHaveAFormWithoutTheFragment) {
    // Fonts use the plain number after the slash. The '#' form that ParseResAddress takes is
    // refused here.
    EXPECT_EQ(platform::ParseFontAddress("res:/CUS/151"), (ResourceName{"CUS", 151}));
    EXPECT_EQ(platform::ParseFontAddress("res:/CUS/65535"), (ResourceName{"CUS", 65535}));
    const char* refused[] = {
        "res:/CUS/#151",  "res:///CUS/151",  "res://CUS/151",   "res:/CUS/0151", "res:/CUS/151#x",
        "res:/CUS/151?x", "res:/CUS/../151", "res:/../CUS/151", "res:/cus/151",  "res:/CUS/",
        "res:/CUS/99999", "res:/CUS/x/151",  "res:/CUS151",     "RES:/CUS/151",  "res:/CUS/ 151",
    };
    for (const char* address : refused) {
        EXPECT_EQ(platform::ParseFontAddress(address), std::nullopt) << address;
    }
}

TEST(ResAddress, NoPageWithoutAModulePath) {
    EXPECT_EQ(ParseResAddress("res:///104", ""), std::nullopt);
    EXPECT_EQ(ParseResAddress("res://"
                              "/104",
                              "/"),
              std::nullopt);
}

TEST(ResourceBundle, ServesOnlyCataloguedResources) {
    // Lookup is by exact, case-sensitive type and number. Path-like or empty types find nothing.
    EXPECT_TRUE(platform::LoadResourceBytes("HTML", 104).has_value());
    EXPECT_FALSE(platform::LoadResourceBytes("HTML", 105).has_value());
    EXPECT_FALSE(platform::LoadResourceBytes("html", 104).has_value());
    EXPECT_FALSE(platform::LoadResourceBytes("../HTML", 104).has_value());
    EXPECT_FALSE(platform::LoadResourceBytes("", 104).has_value());
}

}  // namespace
