/*
 * Out-of-line parts of the little-endian writer and of the reader, whose failure, once set, stays
 * set.
 */
#include "formats/byte_order.h"

namespace formats {

// Low byte first: 0x1234 is written as 34 12, and U32 puts its low half first, so 0x11223344
// becomes 44 33 22 11.
void ByteWriter::U16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value & 0xFF));
    U8(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value & 0xFFFF));
    U16(static_cast<std::uint16_t>(value >> 16));
}

void ByteWriter::Utf16Text(std::u16string_view text) {
    for (char16_t unit : text) {
        U16(unit);
    }
    U16(0);
}

// Pads with zero bytes to the next multiple of four: size 5 grows to 8, while size 8 stays.
void ByteWriter::AlignTo32Bits() {
    bytes_.resize((bytes_.size() + 3) & ~std::size_t{3}, '\0');
}

void ByteWriter::PutU16At(std::size_t at, std::uint16_t value) {
    bytes_.at(at) = static_cast<char>(value & 0xFF);
    bytes_.at(at + 1) = static_cast<char>(value >> 8);
}

// Compares against the bytes left rather than adding count to offset_, so a huge count cannot
// overflow; a failed reader stays failed.
bool ByteReader::Has(std::size_t count) {
    ok_ = ok_ && count <= bytes_.size() - offset_;
    return ok_;
}

// Without a zero unit, the text read so far is returned and the reader is left failed.
std::u16string ByteReader::Utf16Text() {
    std::u16string text;
    for (char16_t unit = Read<char16_t>(); ok_ && unit != 0; unit = Read<char16_t>()) {
        text += unit;
    }
    return text;
}

std::string_view ByteReader::Take(std::size_t count) {
    if (!Has(count)) {
        return {};
    }
    const std::string_view taken = bytes_.substr(offset_, count);
    offset_ += count;
    return taken;
}

void ByteReader::AlignTo32Bits() {
    Skip(((offset_ + 3) & ~std::size_t{3}) - offset_);
}

}  // namespace formats
