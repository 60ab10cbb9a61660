/*
 * Converts a DialogTemplate to the extended dialog template bytes and back. WriteDialogTemplate
 * emits the header (version, signature, help id, styles, control count, placement, menu, class,
 * caption), then the font block when the style asks for one, then each control at a 32-bit
 * boundary. ReadDialogTemplate reads the same fields in the same order, so any field added to one
 * side must be added to the other at the same place. The reader does not stop at the first short
 * read; it checks the reader's state once at the end and returns nothing if any read failed.
 */
#include "formats/dialog_template.h"

#include "formats/byte_order.h"

namespace formats {

namespace {

// The first two units of every template; the reader rejects data that starts with anything else.
constexpr std::uint16_t kExtendedVersion = 1;
constexpr std::uint16_t kExtendedSignature = 0xFFFF;
// A leading unit of this value marks a name or number as a 16-bit number, which comes in the next
// unit.
constexpr char16_t kNumberFollows = 0xFFFF;

void WritePlacement(ByteWriter& out, std::int16_t x, std::int16_t y, std::int16_t cx,
                    std::int16_t cy) {
    // The cast keeps the two's-complement bits, so -1 is written as 0xFFFF and ReadPlacement reads
    // it back as -1.
    for (std::int16_t value : {x, y, cx, cy}) {
        out.U16(static_cast<std::uint16_t>(value));
    }
}

void WriteNameOrNumber(ByteWriter& out, const NameOrNumber& value) {
    // When a number is set it wins and the text is not written at all.
    if (value.number) {
        out.U16(kNumberFollows);
        out.U16(*value.number);
    } else {
        out.Utf16Text(value.text);
    }
}

void ReadPlacement(ByteReader& in, std::int16_t& x, std::int16_t& y, std::int16_t& cx,
                   std::int16_t& cy) {
    x = in.Read<std::int16_t>();
    y = in.Read<std::int16_t>();
    cx = in.Read<std::int16_t>();
    cy = in.Read<std::int16_t>();
}

NameOrNumber ReadNameOrNumber(ByteReader& in) {
    const auto first = in.Read<char16_t>();
    // A leading zero unit means neither a number nor a text, so the default value is returned.
    if (first == 0) {
        return {};
    }
    if (first == kNumberFollows) {
        return NameOrNumber{in.Read<std::uint16_t>(), {}};
    }
    // The first unit has already been consumed, so it is put back in front of the rest of the
    // text; for "OK", 'O' is read here and "K" comes from Utf16Text.
    return NameOrNumber{std::nullopt, first + in.Utf16Text()};
}

}  // namespace

std::string WriteDialogTemplate(const DialogTemplate& dialog) {
    ByteWriter out;
    out.U16(kExtendedVersion);
    out.U16(kExtendedSignature);
    out.U32(dialog.help_id);
    out.U32(dialog.ex_style);
    out.U32(dialog.style);
    // The count goes ahead of the controls so the reader knows how many to parse.
    out.U16(static_cast<std::uint16_t>(dialog.controls.size()));
    WritePlacement(out, dialog.x, dialog.y, dialog.cx, dialog.cy);
    WriteNameOrNumber(out, dialog.menu);
    WriteNameOrNumber(out, dialog.window_class);
    out.Utf16Text(dialog.caption);
    // The reader tests the same bit on the style it has just read, so both sides agree on whether
    // the font block is present.
    if ((dialog.style & kDialogSetsFont) != 0) {
        out.U16(dialog.point_size);
        out.U16(dialog.weight);
        out.U8(dialog.italic);
        out.U8(dialog.charset);
        out.Utf16Text(dialog.typeface);
    }
    for (const DialogControl& control : dialog.controls) {
        // Each control, including the first, begins on a 32-bit boundary counted from the start of
        // the template.
        out.AlignTo32Bits();
        out.U32(control.help_id);
        out.U32(control.ex_style);
        out.U32(control.style);
        WritePlacement(out, control.x, control.y, control.cx, control.cy);
        out.U32(control.id);
        WriteNameOrNumber(out, control.window_class);
        WriteNameOrNumber(out, control.title);
        out.U16(0);  // no creation data
    }
    return out.bytes();
}

std::optional<DialogTemplate> ReadDialogTemplate(std::string_view bytes) {
    ByteReader in(bytes);
    // Because of the short-circuit, the signature is only read when the version already matches.
    if (in.Read<std::uint16_t>() != kExtendedVersion ||
        in.Read<std::uint16_t>() != kExtendedSignature) {
        return std::nullopt;
    }
    DialogTemplate dialog;
    dialog.help_id = in.Read<std::uint32_t>();
    dialog.ex_style = in.Read<std::uint32_t>();
    dialog.style = in.Read<std::uint32_t>();
    const auto control_count = in.Read<std::uint16_t>();
    ReadPlacement(in, dialog.x, dialog.y, dialog.cx, dialog.cy);
    dialog.menu = ReadNameOrNumber(in);
    dialog.window_class = ReadNameOrNumber(in);
    dialog.caption = in.Utf16Text();
    if ((dialog.style & kDialogSetsFont) != 0) {
        dialog.point_size = in.Read<std::uint16_t>();
        dialog.weight = in.Read<std::uint16_t>();
        dialog.italic = in.Read<std::uint8_t>();
        dialog.charset = in.Read<std::uint8_t>();
        dialog.typeface = in.Utf16Text();
    }
    // The loop ends early once the reader has failed, so no controls are built from data past the
    // end.
    for (std::uint16_t i = 0; in.ok() && i < control_count; ++i) {
        in.AlignTo32Bits();
        DialogControl control;
        control.help_id = in.Read<std::uint32_t>();
        control.ex_style = in.Read<std::uint32_t>();
        control.style = in.Read<std::uint32_t>();
        ReadPlacement(in, control.x, control.y, control.cx, control.cy);
        control.id = in.Read<std::uint32_t>();
        control.window_class = ReadNameOrNumber(in);
        control.title = ReadNameOrNumber(in);
        // Creation data of any length is skipped and dropped, so reading and then rewriting a
        // template loses it.
        in.Skip(in.Read<std::uint16_t>());
        dialog.controls.push_back(std::move(control));
    }
    // A short read anywhere, in the header, the font or any control, makes the whole result
    // nothing.
    if (!in.ok()) {
        return std::nullopt;
    }
    return dialog;
}

}  // namespace formats
