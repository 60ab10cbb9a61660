/*
 * Appends integers to a byte vector in fixed byte orders and saves a finished vector to a file,
 * reporting failures on stderr with the program's name.
 */
#include "byte_output.h"

#include <cstdio>

namespace page_pictures {

void AppendLittleEndian16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void AppendLittleEndian32(Bytes& out, std::uint32_t value) {
    // Low half first, so 0x12345678 becomes 78 56 34 12.
    AppendLittleEndian16(out, value & 0xFFFF);
    AppendLittleEndian16(out, value >> 16);
}

void AppendBigEndian32(Bytes& out, std::uint32_t value) {
    // Most significant byte first: 0x12345678 becomes 12 34 56 78.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
    }
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::perror(("make_page_pictures: " + path).c_str());
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing is checked on its own because buffered bytes may only fail to reach the file when it
    // is closed.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::fprintf(stderr, "make_page_pictures: failed writing %s\n", path.c_str());
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace page_pictures
