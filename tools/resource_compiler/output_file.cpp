/*
 * Writes a compiler output with g_file_set_contents after creating its parent folders, turning a
 * GLib error into std::runtime_error that carries GLib's message.
 */
#include "output_file.h"

#include <glib.h>

#include <filesystem>
#include <stdexcept>

namespace resource_compiler {

void WriteOutputFile(const std::string& path, const std::string& bytes) {
    std::error_code ignored;
    // A folder that cannot be made is not reported here; the write below then fails and reports
    // it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    GError* error = nullptr;
    if (!g_file_set_contents(path.c_str(), bytes.data(), static_cast<gssize>(bytes.size()),
                             &error)) {
        const std::string reason = error->message;
        g_clear_error(&error);
        throw std::runtime_error(reason);
    }
}

}  // namespace resource_compiler
