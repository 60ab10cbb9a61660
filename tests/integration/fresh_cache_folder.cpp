/*
 * Makes a new temporary folder, points XDG_CACHE_HOME at it for processes started afterwards,
 * lists what appears under it, and deletes the whole tree on destruction.
 */
#include "fresh_cache_folder.h"

#include <glib.h>

#include <filesystem>

namespace harness {

FreshCacheFolder::FreshCacheFolder() {
    // On failure the path stays empty, made() is false and the environment is left alone.
    gchar* made = g_dir_make_tmp("cache-XXXXXX", nullptr);
    if (made != nullptr) {
        path_ = made;
        g_free(made);
        g_setenv("XDG_CACHE_HOME", path_.c_str(), TRUE);
    }
}

FreshCacheFolder::~FreshCacheFolder() {
    if (made()) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

std::vector<std::string> FreshCacheFolder::Files() const {
    std::vector<std::string> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        files.push_back(std::filesystem::relative(entry.path(), path_).string());
    }
    return files;
}

}  // namespace harness
