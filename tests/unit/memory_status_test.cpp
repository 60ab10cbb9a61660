/*
 * Tests turning meminfo text into total and available byte counts, the cases where no reading is
 * returned, and the live read of the host machine. It also covers a GlobalMemoryStatusEx that
 * takes its figures from the scripted fixture's memory source. That call fills a MEMORYSTATUSEX
 * only when dwLength is exactly 64 and a reading exists.
 */
#include <gtest/gtest.h>

#include "platform/system/memory_status.h"
#include "scripted_fixture.h"

namespace {

using platform::ParseMeminfo;

TEST(Meminfo, ReadsTotalAndAvailableInBytes) {
    const auto memory = ParseMeminfo(
        "MemTotal:       16318180 kB\n"
        "MemFree:         1204000 kB\n"
        "MemAvailable:    9876543 kB\n"
        "Buffers:          123456 kB\n");
    ASSERT_TRUE(memory.has_value());
    // Figures are given in kB and come back multiplied by 1024: 16318180 kB becomes 16709816320
    // bytes. MemFree and Buffers are read past and do not affect the result.
    EXPECT_EQ(memory->total_bytes, 16318180ull * 1024);
    EXPECT_EQ(memory->available_bytes, 9876543ull * 1024);
}

// Every text here must give nullopt. A zero total is refused, and so is any unit other than kB.
// 18014398509481984 is 2^54, which fits in 64 bits as kB, but times 1024 it reaches 2^64 and
// overflows.
TEST(Meminfo, RefusesWhatIsNotAClearReading) {
    const char* refused[] = {
        "",
        "MemTotal:       16318180 kB\n",  // no MemAvailable
        "MemAvailable:    9876543 kB\n",  // no MemTotal
        "MemTotal:       abc kB\nMemAvailable: 1 kB\n",
        "MemTotal:       16318180 MB\nMemAvailable: 1 kB\n",  // another unit
        "MemTotal:       -5 kB\nMemAvailable: 1 kB\n",
        "MemTotal:       0 kB\nMemAvailable: 0 kB\n",
        "MemTotal:       99999999999999999999 kB\nMemAvailable: 1 kB\n",  // overflow
        "MemTotal:       18014398509481984 kB\nMemAvailable: 1 kB\n",     // overflows in bytes
        "MemTotalX:      16318180 kB\nMemAvailable: 1 kB\n",
    };
    for (const char* text : refused) {
        EXPECT_EQ(ParseMeminfo(text).has_value(), false) << text;
    }
}

TEST(Meminfo, AvailableNeverExceedsTotal) {
    // An available figure above the total is clamped to the total rather than refused: 150 kB
    // against 100 kB gives available equal to total.
    const auto memory = ParseMeminfo("MemTotal: 100 kB\nMemAvailable: 150 kB\n");
    ASSERT_TRUE(memory.has_value());
    EXPECT_EQ(memory->available_bytes, memory->total_bytes);
}

TEST(Meminfo, ReadsThisMachine) {
    // Depends on the host, so it checks only that a reading exists and that the same clamping rule
    // holds.
    const auto memory = platform::ReadSystemMemory();
    ASSERT_TRUE(memory.has_value());
    EXPECT_GT(memory->total_bytes, 0u);
    EXPECT_LE(memory->available_bytes, memory->total_bytes);
}

using GlobalMemoryStatus = ScriptedTest;

TEST_F(GlobalMemoryStatus, FillsThePhysicalFiguresOnlyForTheRightLength) {
    // 8 GiB total and 3 GiB available means 5/8 is in use, which is 62.5 percent. The expected
    // load of 62 shows the half is not rounded up.
    memory.Set(platform::PhysicalMemory{8589934592ull, 3221225472ull});
    MEMORYSTATUSEX status{};
    status.dwLength = 64;
    ASSERT_TRUE(GlobalMemoryStatusEx(&status));
    EXPECT_EQ(status.ullTotalPhys, 8589934592ull);
    EXPECT_EQ(status.ullAvailPhys, 3221225472ull);
    EXPECT_EQ(status.dwMemoryLoad, 62u);

    // Lengths just below, just above, zero and half the right size must all fail and leave the
    // structure untouched.
    for (DWORD wrong_length : {0u, 63u, 65u, 32u}) {
        MEMORYSTATUSEX other{};
        other.dwLength = wrong_length;
        EXPECT_FALSE(GlobalMemoryStatusEx(&other)) << wrong_length;
        EXPECT_EQ(other.ullTotalPhys, 0u);
    }
    // A null pointer fails instead of being written through.
    EXPECT_FALSE(GlobalMemoryStatusEx(nullptr));
}

TEST_F(GlobalMemoryStatus, FailsWhenTheStatusCannotBeRead) {
    // nullopt stands for a reading that could not be taken, so the call fails even with a correct
    // dwLength and leaves the figures at zero.
    memory.Set(std::nullopt);
    MEMORYSTATUSEX status{};
    status.dwLength = 64;
    EXPECT_FALSE(GlobalMemoryStatusEx(&status));
    EXPECT_EQ(status.ullTotalPhys, 0u);
    EXPECT_EQ(status.ullAvailPhys, 0u);
}

}  // namespace
