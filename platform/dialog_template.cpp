/*
 * Parses dialog templates in the extended binary layout. A TemplateReader walks the bytes front to
 * back. Instead of failing at once, it clears its ok flag on any read past the end and returns
 * zero values. ParseDialogTemplate reads the header, then the font block only when DS_SETFONT is
 * set, then each control aligned to four bytes. It checks the flag once, at the end, and refuses
 * the whole template if any read failed.
 */
#include "platform/dialog_template.h"

#include <cstring>

namespace platform {

namespace {

constexpr WORD kExtendedVersion = 1;
constexpr WORD kExtendedSignature = 0xFFFF;

class TemplateReader {
  public:
    explicit TemplateReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }

    template <class Value>
    Value Read() {
        Value value{};
        // ok_ never becomes true again once cleared, so the parse fails however later reads go.
        if (offset_ + sizeof(Value) > bytes_.size()) {
            ok_ = false;
            return value;
        }
        std::memcpy(&value, bytes_.data() + offset_, sizeof(Value));
        offset_ += sizeof(Value);
        return value;
    }

    std::u16string ReadText() {
        std::u16string text;
        // A text cut short by the end of the bytes ends this loop with ok_ false.
        for (char16_t unit = Read<char16_t>(); ok_ && unit != 0; unit = Read<char16_t>()) {
            text += unit;
        }
        return text;
    }

    NameOrNumber ReadNameOrNumber() {
        const auto first = Read<char16_t>();
        // A leading 0 means neither a number nor a text, and 0xFFFF means a WORD number follows.
        // Any other unit is already the first character of a text, which is why it is prepended to
        // the rest.
        if (first == 0) {
            return {};
        }
        if (first == 0xFFFF) {
            return NameOrNumber{Read<WORD>(), {}};
        }
        return NameOrNumber{std::nullopt, first + ReadText()};
    }

    // Rounds the offset up to a multiple of four: 13 becomes 16, and 16 stays 16. Bounds are
    // checked by the next read.
    void AlignToDword() { offset_ = (offset_ + 3) & ~std::size_t{3}; }

    void Skip(std::size_t count) {
        if (offset_ + count > bytes_.size()) {
            ok_ = false;
            return;
        }
        offset_ += count;
    }

  private:
    std::span<const std::byte> bytes_;
    std::size_t offset_ = 0;
    bool ok_ = true;
};

void ReadPlacement(TemplateReader& reader, short& x, short& y, short& cx, short& cy) {
    x = reader.Read<short>();
    y = reader.Read<short>();
    cx = reader.Read<short>();
    cy = reader.Read<short>();
}

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(std::span<const std::byte> bytes) {
    TemplateReader reader(bytes);
    // Both WORDs must match: version 1, then signature 0xFFFF.
    if (reader.Read<WORD>() != kExtendedVersion || reader.Read<WORD>() != kExtendedSignature) {
        return std::nullopt;
    }
    DialogTemplate dialog;
    dialog.help_id = reader.Read<DWORD>();
    dialog.ex_style = reader.Read<DWORD>();
    dialog.style = reader.Read<DWORD>();
    const auto control_count = reader.Read<WORD>();
    ReadPlacement(reader, dialog.x, dialog.y, dialog.cx, dialog.cy);
    dialog.menu = reader.ReadNameOrNumber();
    dialog.window_class = reader.ReadNameOrNumber();
    dialog.caption = reader.ReadText();
    if ((dialog.style & DS_SETFONT) != 0) {
        dialog.point_size = reader.Read<WORD>();
        dialog.weight = reader.Read<WORD>();
        dialog.italic = reader.Read<BYTE>();
        dialog.charset = reader.Read<BYTE>();
        dialog.typeface = reader.ReadText();
    }
    // The loop stops as soon as a read has failed. The check after it then refuses the template.
    for (WORD i = 0; reader.ok() && i < control_count; ++i) {
        reader.AlignToDword();
        DialogControl control;
        control.help_id = reader.Read<DWORD>();
        control.ex_style = reader.Read<DWORD>();
        control.style = reader.Read<DWORD>();
        ReadPlacement(reader, control.x, control.y, control.cx, control.cy);
        control.id = reader.Read<DWORD>();
        control.window_class = reader.ReadNameOrNumber();
        control.title = reader.ReadNameOrNumber();
        // The WORD read first is the byte length of the control's extra data, which is skipped
        // unread.
        reader.Skip(reader.Read<WORD>());
        dialog.controls.push_back(std::move(control));
    }
    if (!reader.ok()) {
        return std::nullopt;
    }
    return dialog;
}

}  // namespace platform
