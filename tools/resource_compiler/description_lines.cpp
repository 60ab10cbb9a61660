/*
 * Feeds each line of a description that holds a keyword to the caller's reader, in order.
 */
#include "description_lines.h"

#include <stdexcept>

namespace resource_compiler {

void ReadDescriptionLines(
    std::istream& in,
    const std::function<void(const std::string& line, const std::string& keyword,
                             std::istringstream& rest)>& read) {
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string keyword;
        // The first word decides, so a # after leading spaces still marks a comment, and a line
        // without words is skipped.
        if (!(words >> keyword) || keyword.starts_with('#')) {
            continue;
        }
        try {
            read(line, keyword, words);
        } catch (const std::logic_error&) {
            throw std::runtime_error("cannot read: " + line);
        }
    }
}

}  // namespace resource_compiler
