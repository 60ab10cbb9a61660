/*
 * Tests reading and writing of extended dialog templates and their conversion into controls placed
 * in pixels. A hand-built box, assembled from little-endian words, double words and
 * zero-terminated UTF-16 texts, gives a known input. The bundle's three dialog templates are read
 * and compared field by field. Further tests check pixel placement, rejection of every truncated
 * prefix and of the classic layout, and that writing a read template reproduces its bytes with
 * characters beyond the Basic Multilingual Plane kept whole.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "formats/dialog_template.h"
#include "platform/framework/dialog.h"
#include "platform/bundle/icon_group.h"
#include "platform/bundle/resource_bundle.h"

namespace {

using formats::ReadDialogTemplate;

// Writes the low byte first, so 129 becomes the bytes 0x81, 0x00.
void PutWord(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}
void PutDword(std::string& out, std::uint32_t value) {
    PutWord(out, value & 0xFFFF);
    PutWord(out, value >> 16);
}
// Writes each UTF-16 unit as a word, then a zero word as terminator. A character beyond the Basic
// Multilingual Plane is already two units in the view.
void PutText(std::string& out, std::u16string_view text) {
    for (char16_t unit : text) {
        PutWord(out, unit);
    }
    PutWord(out, 0);
}

// The fixed part of one control, up to and including its class number; its title follows.
void PutControl(std::string& out, std::uint32_t style, std::array<std::uint16_t, 4> placement,
                std::uint32_t id, std::uint16_t class_number) {
    // Each control item starts on a 4-byte boundary, so zero bytes pad out the previous item's
    // text.
    while (out.size() % 4 != 0)
        out += '\0';
    // Help id and extended style, both zero, come first. Then follow the style, x, y, width,
    // height, a 32-bit id, and the class as 0xFFFF followed by its number.
    PutDword(out, 0);
    PutDword(out, 0);
    PutDword(out, style);
    for (std::uint16_t value : placement)
        PutWord(out, value);
    PutDword(out, id);
    PutWord(out, 0xFFFF);
    PutWord(out, class_number);
}

// A captioned box with one static picture named by number and one text control.
std::string BoxWithTwoControls() {
    std::string out;
    // Version 1 and signature 0xFFFF mark the extended layout. Then come help id, extended style,
    // style, a control count of two, and the placement 0, 0, 170, 62.
    PutWord(out, 1);
    PutWord(out, 0xFFFF);
    PutDword(out, 0);
    PutDword(out, 0);
    PutDword(out, 0x80C800C8);
    PutWord(out, 2);
    for (std::uint16_t value : {0, 0, 170, 62})
        PutWord(out, value);
    // Zero words for menu and window class mean neither is named.
    PutWord(out, 0);
    PutWord(out, 0);
    PutText(out, u"О проекте");
    // Point size 8 and weight 0, then the italic byte 0 and the charset byte 1, before the
    // typeface name.
    PutWord(out, 8);
    PutWord(out, 0);
    out += '\0';
    out += '\1';
    PutText(out, u"MS Shell Dlg");
    PutControl(out, 0x50000003, {14, 14, 21, 20}, 0xFFFFFFFF, 0x0082);
    // The picture's title is 0xFFFF followed by 129, a number rather than a text. The zero word
    // after it is the control's empty extra-data count.
    PutWord(out, 0xFFFF);
    PutWord(out, 129);
    PutWord(out, 0);
    PutControl(out, 0x50030001, {113, 41, 50, 14}, 1, 0x0080);
    PutText(out, u"ОК");
    PutWord(out, 0);
    return out;
}

// The three windows' templates as the bundle carries them.
TEST(DialogTemplate, TheTemplatesInTheBundle) {
    using formats::DialogControl;
    using formats::NameOrNumber;
    // Class numbers 0x0080 and 0x0082 are the predefined button and static classes, given with no
    // text.
    const NameOrNumber kButton{0x0080, u""};
    const NameOrNumber kStatic{0x0082, u""};
    const struct {
        unsigned number;
        DWORD style;
        short cx, cy;
        int width_px, height_px;
        std::u16string caption;
        WORD weight;
        std::vector<DialogControl> controls;
    } templates[] = {
        {100,
         0x80C800C8,
         170,
         62,
         255,
         100,
         u"\u041E \u043F\u0440\u043E\u0435\u043A\u0442\u0435 Harborlight",
         0,
         {{0, 0, 0x50000003, 14, 14, 21, 20, 0xFFFFFFFF, kStatic, {129, u""}},
          {0,
           0,
           0x50020080,
           42,
           14,
           114,
           8,
           0xFFFFFFFF,
           kStatic,
           {std::nullopt, u"Harborlight, \u0432\u0435\u0440\u0441\u0438\u044F 1.0"}},
          {0,
           0,
           0x50020000,
           42,
           26,
           114,
           8,
           0xFFFFFFFF,
           kStatic,
           {std::nullopt, u"\u00A9 2026 Quillbright"}},
          {0, 0, 0x50030001, 113, 41, 50, 14, IDOK, kButton, {std::nullopt, u"\u041E\u041A"}}}},
        {102, 0x800800C8, 479, 284, 718, 461, u"", 400, {}},
        {140, 0x800800C8, 401, 198, 601, 321, u"", 400, {}},
    };
    for (const auto& expected : templates) {
        SCOPED_TRACE(expected.number);
        const auto bytes = platform::LoadResourceBytes("DIALOG", expected.number);
        ASSERT_TRUE(bytes.has_value());
        const auto dialog = ReadDialogTemplate(*bytes);
        ASSERT_TRUE(dialog.has_value());
        EXPECT_EQ(dialog->style, expected.style);
        EXPECT_EQ(dialog->ex_style, 0u);
        EXPECT_EQ(dialog->help_id, 0u);
        EXPECT_EQ(dialog->x, 0);
        EXPECT_EQ(dialog->y, 0);
        EXPECT_EQ(dialog->cx, expected.cx);
        EXPECT_EQ(dialog->cy, expected.cy);
        EXPECT_FALSE(dialog->menu.number.has_value());
        EXPECT_TRUE(dialog->menu.text.empty());
        EXPECT_TRUE(dialog->window_class.text.empty());
        EXPECT_EQ(dialog->caption, expected.caption);
        EXPECT_EQ(dialog->point_size, 8);
        EXPECT_EQ(dialog->weight, expected.weight);
        EXPECT_EQ(dialog->italic, 0);
        EXPECT_EQ(dialog->charset, 1);
        EXPECT_EQ(dialog->typeface, u"MS Shell Dlg");
        EXPECT_EQ(dialog->controls, expected.controls);
        EXPECT_EQ(platform::HorizontalDialogUnitsToPixels(dialog->cx), expected.width_px);
        EXPECT_EQ(platform::VerticalDialogUnitsToPixels(dialog->cy), expected.height_px);
    }
    // 64 bytes is a template with no controls and an empty caption. That is 38 bytes of header,
    // menu, class, caption terminator and font fields, plus 26 for the 12-unit typeface and its
    // terminator.
    EXPECT_EQ(platform::LoadResourceBytes("DIALOG", 102)->size(), 64u);
    EXPECT_EQ(platform::LoadResourceBytes("DIALOG", 140)->size(), 64u);
}

TEST(DialogTemplate, ControlsWithNumbersAndTexts) {
    const std::string bytes = BoxWithTwoControls();
    const auto dialog = ReadDialogTemplate(bytes);
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->caption, u"О проекте");
    ASSERT_EQ(dialog->controls.size(), 2u);
    const auto& picture = dialog->controls[0];
    EXPECT_EQ(picture.style, 0x50000003u);
    EXPECT_EQ(picture.id, 0xFFFFFFFFu);
    EXPECT_EQ(picture.window_class.number, 0x0082);
    EXPECT_EQ(picture.title.number, 129);
    EXPECT_EQ(picture.cx, 21);
    const auto& button = dialog->controls[1];
    EXPECT_EQ(button.id, 1u);
    EXPECT_EQ(button.window_class.number, 0x0080);
    EXPECT_EQ(button.title.text, u"ОК");
    EXPECT_EQ(button.x, 113);
    EXPECT_EQ(button.cy, 14);
}

TEST(DialogTemplate, ControlsArePlacedInPixels) {
    const auto dialog = ReadDialogTemplate(BoxWithTwoControls());
    ASSERT_TRUE(dialog.has_value());
    const auto controls = platform::ControlsFor(*dialog);
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].kind, platform::ControlKind::Icon);
    // The expected pixels match the dialog units times 3/2 across and 13/8 down, rounded down. For
    // example, x 14 → 21, y 14 → 22, width 21 → 31 and height 20 → 32; likewise the button's 113 →
    // 169 and 41 → 66.
    EXPECT_EQ((std::array{controls[0].x, controls[0].y, controls[0].width, controls[0].height}),
              (std::array{21, 22, 31, 32}));
    EXPECT_NE(controls[0].icon, nullptr);
    EXPECT_EQ(controls[0].icon, LoadIconW(nullptr, MAKEINTRESOURCEW(129)))
        << "the picture control shows icon group 129 from the bundle";
    EXPECT_EQ(controls[1].kind, platform::ControlKind::PushButton);
    // The written id 1 is IDOK, and the button is expected to be the default one.
    EXPECT_TRUE(controls[1].is_default);
    EXPECT_EQ(controls[1].id, static_cast<UINT>(IDOK));
    // The title reaches the toolkit as UTF-8, at two bytes per character.
    EXPECT_EQ(controls[1].text, "\xD0\x9E\xD0\x9A");
    EXPECT_EQ((std::array{controls[1].x, controls[1].y, controls[1].width, controls[1].height}),
              (std::array{169, 66, 75, 22}));
}

TEST(DialogTemplate, RefusesTruncatedOrForeignData) {
    const std::string whole = BoxWithTwoControls();
    // Every proper prefix, the empty one included, must be refused.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(ReadDialogTemplate(whole.substr(0, length)).has_value()) << length;
    }
    std::string classic = whole;
    // Index 2 is the low byte of the signature word 0xFFFF.
    classic[2] = 0;  // not the extended layout's signature
    EXPECT_FALSE(ReadDialogTemplate(classic).has_value());
}

// The writer lays a template out exactly as the hand-built box above, and a text outside the
// Basic Multilingual Plane reaches the toolkit whole, not as two replacement characters.
TEST(DialogTemplate, WritesTheLayoutItReadsAndKeepsEveryCharacter) {
    const std::string box = BoxWithTwoControls();
    const auto dialog = ReadDialogTemplate(box);
    ASSERT_TRUE(dialog.has_value());
    // Writing the read template must reproduce the hand-built bytes exactly, padding included.
    EXPECT_EQ(formats::WriteDialogTemplate(*dialog), box);

    formats::DialogTemplate wide = *dialog;
    wide.caption = u"Memory \U0001F9E0";
    wide.controls[1].title.text = u"\U0001F680 \u041E\u041A";
    // Characters beyond the plane are written as surrogate pairs and must read back as the same
    // template.
    const auto read = ReadDialogTemplate(formats::WriteDialogTemplate(wide));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, wide);
    const auto controls = platform::ControlsFor(*read);
    ASSERT_EQ(controls.size(), 2u);
    // The character beyond the plane must arrive as one four-byte UTF-8 sequence.
    EXPECT_EQ(controls[1].text, "\xF0\x9F\x9A\x80 \xD0\x9E\xD0\x9A");
}

}  // namespace
