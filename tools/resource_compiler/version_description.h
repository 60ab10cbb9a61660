// A version block described in text:
//
//   file_version 1.0.0.1        product_version 1.0.0.1
//   file_os 0x40004             file_type 1             file_subtype 0
//   string_table 041904b0       string KEY "value"      translation 0x0419 0x04B0
//
// Lines starting with # are comments.
#pragma once

#include <istream>

#include "formats/version_block.h"

namespace resource_compiler {

// The block's tree: the fixed part, the string table, then the translation. Throws
// std::runtime_error naming the line it cannot read, or when no string table is named.
formats::VersionNode ReadVersionDescription(std::istream& in);

}  // namespace resource_compiler
