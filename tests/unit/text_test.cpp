#include <gtest/gtest.h>

#include "formats/utf16_text.h"
#include "platform/system/text.h"

namespace {

TEST(TextConversion, RoundTripsEveryPlane) {
    const std::wstring samples[] = {L"",   L"Quillbright",      L"О проекте Harborlight...",
                                    L"ОК", L"\U0001F600 emoji", L"tab\tand\nnewline"};
    for (const std::wstring& sample : samples) {
        EXPECT_EQ(platform::ToWide(platform::ToUtf8(sample)), sample);
    }
    EXPECT_EQ(platform::ToUtf8(L"ОК"), "\xD0\x9E\xD0\x9A");
}

TEST(TextConversion, MalformedUtf8BecomesReplacementCharacters) {
    const struct {
        std::string input;
        std::wstring expected;
    } cases[] = {
        {"a\xFFz", L"a\uFFFDz"},                  // a byte that starts nothing
        {"\xC3", L"\uFFFD"},                      // cut short at the end
        {"\xC0\xAF", L"\uFFFD\uFFFD"},            // an overlong form of '/'
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},  // a surrogate half
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ToWide(c.input), c.expected) << c.input;
    }
}

// The UTF-16 of templates and version blocks: a character outside the Basic Multilingual Plane
// is a surrogate pair there and one character in UTF-8; what cannot be read becomes U+FFFD.
TEST(TextConversion, Utf16KeepsPairsAndReplacesWhatCannotBeRead) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } both_ways[] = {
        {"", u""},
        {"\xD0\x9E\xD0\x9A", u"\u041E\u041A"},
        {"\xF0\x9F\x98\x80 emoji", u"\xD83D\xDE00 emoji"},
        {"a\xF4\x8F\xBF\xBFz", u"a\xDBFF\xDFFFz"},  // the last character there is
    };
    for (const auto& c : both_ways) {
        EXPECT_EQ(formats::Utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(formats::Utf8FromUtf16(c.utf16), c.utf8) << c.utf8;
    }
    EXPECT_EQ(formats::Utf16FromUtf8("a\xFFz\xC3"), u"a\uFFFDz\uFFFD");
    const struct {
        std::u16string utf16;
        std::string utf8;
    } lone_halves[] = {
        {u"\xD83D", "\xEF\xBF\xBD"},
        {u"x\xDE00y", "x\xEF\xBF\xBDy"},
        {u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // the halves the wrong way round
    };
    for (const auto& c : lone_halves) {
        EXPECT_EQ(formats::Utf8FromUtf16(c.utf16), c.utf8);
    }
}

}  // namespace
