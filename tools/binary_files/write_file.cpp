/*
 * Writes the buffer in a single fwrite and then closes the file. An open failure is reported
 * through perror; a write or close failure gets its own message.
 */
#include "binary_files/write_file.h"

#include <cstdio>

namespace binary_files {

bool WriteFile(const std::string& path, const Bytes& bytes, const char* program) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::perror((program + (": " + path)).c_str());
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The close is checked too, since buffered bytes may fail only when flushed at close.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::fprintf(stderr, "%s: failed writing %s\n", program, path.c_str());
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace binary_files
