// Writes the content-policy hash source of every inline script of the given pages, as a C++
// source file defining the string the platform's policy is composed with:
//
//   const char kBundleInlineScriptHashes[] = "'sha256-...' 'sha256-...'";
//
// The engine hashes a script's text as it reaches the parser: after the byte-order mark has
// been taken by the decoder and every CRLF and lone CR has become LF, encoded as UTF-8 (the
// pages are UTF-8). A script with a src attribute is loaded, not inline, and has no hash here.
//
// Usage: make_script_hashes OUTPUT PAGE...
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/script_hashes/hash_source.h"

namespace {

std::string ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string AsParserReadsIt(std::string text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    std::string read;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r') {
            read += text[at];
            continue;
        }
        read += '\n';
        if (at + 1 < text.size() && text[at + 1] == '\n') {
            ++at;
        }
    }
    return read;
}

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The texts of the document's script elements that have no src attribute, in document order.
// The pages are the program's own, so their start tags are plain: no ">" inside an attribute.
std::vector<std::string> InlineScripts(const std::string& document) {
    const std::string lowered = Lowercase(document);
    std::vector<std::string> scripts;
    std::size_t at = 0;
    while ((at = lowered.find("<script", at)) != std::string::npos) {
        const std::size_t tag_end = lowered.find('>', at);
        const std::size_t close = lowered.find("</script", tag_end);
        if (tag_end == std::string::npos || close == std::string::npos) {
            break;
        }
        const std::string tag = lowered.substr(at, tag_end - at);
        if (tag.find(" src=") == std::string::npos) {
            scripts.push_back(document.substr(tag_end + 1, close - tag_end - 1));
        }
        at = close;
    }
    return scripts;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make_script_hashes OUTPUT PAGE...\n";
        return 2;
    }
    std::vector<std::string> sources;
    for (int page = 2; page < argc; ++page) {
        const std::string document = AsParserReadsIt(ReadFile(argv[page]));
        if (document.empty()) {
            std::cerr << "make_script_hashes: cannot read " << argv[page] << "\n";
            return 1;
        }
        for (const std::string& script : InlineScripts(document)) {
            const std::string source = HashSourceOf(script);
            if (std::find(sources.begin(), sources.end(), source) == sources.end()) {
                sources.push_back(source);
            }
        }
    }
    std::string joined;
    for (const std::string& source : sources) {
        joined += (joined.empty() ? "" : " ") + source;
    }
    std::ofstream output(argv[1], std::ios::binary);
    output << "// Made at build time from the composed pages by make_script_hashes.\n"
              "#include \"platform/bundle/resource_bundle.h\"\n\n"
              "const char kBundleInlineScriptHashes[] = \""
           << joined << "\";\n";
    return output ? 0 : 1;
}
