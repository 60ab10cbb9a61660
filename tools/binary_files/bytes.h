// The bytes of a binary file as it is built, and stores of whole numbers into them.
#pragma once

#include <cstdint>
#include <vector>

namespace binary_files {

using Bytes = std::vector<std::uint8_t>;

void AppendLittleEndian16(Bytes& out, std::uint32_t value);
void AppendLittleEndian32(Bytes& out, std::uint32_t value);
void AppendBigEndian32(Bytes& out, std::uint32_t value);

}  // namespace binary_files
