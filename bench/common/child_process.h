#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>

// A command started in a process group of its own, so that it can be stopped together with
// every helper process it spawns.
class ChildProcess {
  public:
    // Forks and execs argv[0] (searched in PATH) with its stdout sent to our stderr, leaving our
    // stdout for the measurement. Throws std::runtime_error when fork or exec fails.
    explicit ChildProcess(char* const argv[]);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // CLOCK_MONOTONIC reading taken in the child just before exec.
    std::int64_t exec_time_ns() const { return exec_time_ns_; }

    // The wait status if the command has already exited (it is reaped then), otherwise nothing.
    std::optional<int> exit_status_if_exited();

    // SIGTERM to the group, SIGKILL after the grace period, and waits until every descendant is
    // reaped. Returns false if some descendant is still alive after a second grace period.
    bool stop(std::chrono::milliseconds grace);

  private:
    pid_t pid_;
    std::int64_t exec_time_ns_ = 0;
    bool stopped_ = false;
};
