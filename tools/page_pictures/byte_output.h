// Building binary files byte by byte, and saving them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace page_pictures {

using Bytes = std::vector<std::uint8_t>;

void AppendLittleEndian16(Bytes& out, std::uint32_t value);
void AppendLittleEndian32(Bytes& out, std::uint32_t value);
void AppendBigEndian32(Bytes& out, std::uint32_t value);

// Writes the whole file or, on failure, reports it on stderr and leaves no partial file behind.
bool WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace page_pictures
