/*
 * Appends whole numbers byte by byte to the end of a buffer: low byte first for the little-endian
 * forms, high byte first for the big-endian one.
 */
#include "binary_files/bytes.h"

namespace binary_files {

void AppendLittleEndian16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void AppendLittleEndian32(Bytes& out, std::uint32_t value) {
    // For example, 0x12345678 gives 78 56 34 12.
    AppendLittleEndian16(out, value & 0xFFFF);
    AppendLittleEndian16(out, value >> 16);
}

void AppendBigEndian32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
    }
}

}  // namespace binary_files
