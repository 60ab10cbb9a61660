// Saving a built file.
#pragma once

#include <string>

#include "binary_files/bytes.h"

namespace binary_files {

// Writes the whole file or, on failure, says why on stderr (starting with `program`) and leaves
// no partial file behind.
bool WriteFile(const std::string& path, const Bytes& bytes, const char* program);

}  // namespace binary_files
