// Writing what the compiler made.
#pragma once

#include <string>

namespace resource_compiler {

// Writes the whole file, making its folder, by way of a temporary file renamed over it, so a
// failed build never leaves a partial resource behind. Throws std::runtime_error on failure.
void WriteOutputFile(const std::string& path, const std::string& bytes);

}  // namespace resource_compiler
