#include "platform/system/module_path.h"

#include <unistd.h>

#include <climits>

#include "platform/system/text.h"

namespace platform {

namespace {

std::string ReadModulePath() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
        return {};
    }
    return std::string(path, static_cast<std::size_t>(length));
}

}  // namespace

// Read once: once a package upgrade has replaced the file, the link names a deleted file, and
// the window's own page address would no longer match it.
const std::string& ModulePathUtf8() {
    static const std::string path = ReadModulePath();
    return path;
}

}  // namespace platform

DWORD GetModuleFileNameW(HINSTANCE /*module*/, LPWSTR buffer, DWORD size) {
    const std::wstring path = platform::ToWide(platform::ModulePathUtf8());
    if (path.empty() || buffer == nullptr || path.size() >= size) {
        return 0;
    }
    path.copy(buffer, path.size());
    buffer[path.size()] = L'\0';
    return static_cast<DWORD>(path.size());
}
