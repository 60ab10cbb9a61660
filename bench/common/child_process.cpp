#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include "monotonic_clock.h"

namespace {

// Reads exactly `size` bytes unless the pipe closes first; returns the number read.
std::size_t read_fully(int fd, void* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = read(fd, static_cast<char*>(buffer) + done, size - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// Reaps every child that has exited. Returns true once no child (nor orphaned descendant, which
// are re-parented to us as a subreaper) is left.
bool reap_exited_descendants() {
    for (;;) {
        const pid_t reaped = waitpid(-1, nullptr, WNOHANG);
        if (reaped > 0) {
            continue;
        }
        return reaped < 0 && errno == ECHILD;
    }
}

bool wait_for_all_descendants(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!reap_exited_descendants()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace

ChildProcess::ChildProcess(char* const argv[]) {
    // Helper processes that leave the group (sandbox launchers may) are re-parented to us when
    // their parent dies, so we can still wait for them and not leave them running into the next
    // measurement.
    prctl(PR_SET_CHILD_SUBREAPER, 1);

    // The child writes its exec time down this pipe, then its errno if exec fails; close-on-exec
    // makes a successful exec show up as end of file.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    }
    pid_ = fork();
    if (pid_ < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        throw std::runtime_error(std::string("fork: ") + std::strerror(error));
    }
    if (pid_ == 0) {
        close(report[0]);
        setpgid(0, 0);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        const std::int64_t now = monotonic_ns();
        if (write(report[1], &now, sizeof now) == sizeof now) {
            execvp(argv[0], argv);
            const int error = errno;
            if (write(report[1], &error, sizeof error) != sizeof error) {
                _exit(126);
            }
        }
        _exit(127);
    }
    // Set the group from both sides so that it exists before we might signal it.
    setpgid(pid_, pid_);
    close(report[1]);

    int exec_error = 0;
    const bool got_time =
        read_fully(report[0], &exec_time_ns_, sizeof exec_time_ns_) == sizeof exec_time_ns_;
    const bool exec_failed =
        got_time && read_fully(report[0], &exec_error, sizeof exec_error) == sizeof exec_error;
    close(report[0]);
    if (!got_time || exec_failed) {
        waitpid(pid_, nullptr, 0);
        stopped_ = true;
        throw std::runtime_error(
            std::string("cannot run ") + argv[0] + ": " +
            (exec_failed ? std::strerror(exec_error) : "child died before exec"));
    }
}

ChildProcess::~ChildProcess() {
    if (!stopped_) {
        stop(std::chrono::milliseconds(2000));
    }
}

std::optional<int> ChildProcess::exit_status_if_exited() {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        return status;
    }
    return std::nullopt;
}

bool ChildProcess::stop(std::chrono::milliseconds grace) {
    stopped_ = true;
    kill(-pid_, SIGTERM);
    if (wait_for_all_descendants(grace)) {
        return true;
    }
    kill(-pid_, SIGKILL);
    return wait_for_all_descendants(grace);
}
