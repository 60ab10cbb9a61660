// The line-by-line texts that describe a dialog template or a version block: a keyword, then
// its values; blank lines and lines starting with # are left out.
#pragma once

#include <functional>
#include <istream>
#include <sstream>
#include <string>

namespace resource_compiler {

// `read` gets each line, its keyword and the words after it. A line it cannot read (it throws
// std::logic_error, as the standard number conversions do) ends the reading with a
// std::runtime_error that quotes the line.
void ReadDescriptionLines(
    std::istream& in,
    const std::function<void(const std::string& line, const std::string& keyword,
                             std::istringstream& rest)>& read);

}  // namespace resource_compiler
