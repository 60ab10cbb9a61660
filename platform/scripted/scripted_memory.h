// The tests' memory status: a sample they set, or none when the status cannot be read.
#pragma once

#include <optional>

#include "platform/system/memory_status.h"

namespace platform::scripted {

class ScriptedMemory final : public MemorySource {
  public:
    ScriptedMemory() { InstallMemorySource(this); }
    ~ScriptedMemory() override { InstallMemorySource(nullptr); }
    ScriptedMemory(const ScriptedMemory&) = delete;
    ScriptedMemory& operator=(const ScriptedMemory&) = delete;

    // A sample must have a total above zero and no more available than the total.
    void Set(std::optional<PhysicalMemory> sample) { sample_ = sample; }
    std::optional<PhysicalMemory> Read() override { return sample_; }

  private:
    std::optional<PhysicalMemory> sample_;
};

}  // namespace platform::scripted
