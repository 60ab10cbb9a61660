#include <gtest/gtest.h>

#include "platform/text.h"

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

}  // namespace
