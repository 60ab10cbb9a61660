// A new, empty folder made the user's cache folder for the engine processes started from now
// on: what the engine or a framework it starts writes there shows up in Files().
#pragma once

#include <string>
#include <vector>

namespace harness {

class FreshCacheFolder {
  public:
    FreshCacheFolder();
    ~FreshCacheFolder();
    FreshCacheFolder(const FreshCacheFolder&) = delete;
    FreshCacheFolder& operator=(const FreshCacheFolder&) = delete;

    bool made() const { return !path_.empty(); }
    // Every file and folder under it, as paths relative to it.
    std::vector<std::string> Files() const;

  private:
    std::string path_;
};

}  // namespace harness
