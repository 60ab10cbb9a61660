// Measures how long a command takes from exec to showing a marker colour at a point of the
// screen (its centre, or a point given relative to it): the moment its window has painted its
// page. Prints the time in milliseconds on stdout;
// everything else, including the command's own output, goes to stderr.

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <thread>

#include "../common/child_process.h"
#include "../common/command_line.h"
#include "../common/monotonic_clock.h"
#include "../common/screen_probe.h"

namespace {

// Defaults match the usage text: 20000 ms before giving up and 2000 ms between SIGTERM and
// SIGKILL; `command` points into argv at the measured command and its arguments.
struct Options {
    std::chrono::milliseconds timeout{20000};
    std::chrono::milliseconds grace{2000};
    ScreenPoint watched;
    std::string colour;
    char** command = nullptr;
};

// A window closed just before we start (the previous measurement's) may need a moment to
// disappear from the screen.
constexpr std::chrono::milliseconds kScreenSettleTime{500};
// One look at the screen per millisecond, so the reported time may trail the actual paint by about
// that much plus the time one look takes.
constexpr std::chrono::microseconds kPollInterval{1000};

// Status 2 keeps usage errors apart from the status 1 of a failed measurement.
[[noreturn]] void usage(const char* self) {
    std::fprintf(
        stderr,
        "usage: %s [--timeout-ms N] [--grace-ms N] [--offset DX,DY] '#rrggbb' [--] "
        "command [args...]\n"
        "  --timeout-ms  give up when the colour has not appeared (default 20000)\n"
        "  --offset      watch the point DX,DY pixels from the screen's centre (default 0,0)\n"
        "  --grace-ms    time between SIGTERM and SIGKILL to the command (default 2000)\n",
        self);
    std::exit(2);
}

Options parse_options(int argc, char** argv) {
    Options options;
    const auto measured =
        ParseMeasuredCommand(argc, argv, [&](const char* name, const char* value) {
            long count = 0;
            // --offset takes a DX,DY pair rather than a count, so it is handled before any count
            // is parsed; the other options need a value ParseCount accepts even before their name
            // is checked.
            if (std::strcmp(name, "--offset") == 0) {
                return ParseScreenPoint(value, options.watched);
            }
            if (!ParseCount(value, 1, count)) {
                return false;
            }
            if (std::strcmp(name, "--timeout-ms") == 0) {
                options.timeout = std::chrono::milliseconds(count);
            } else if (std::strcmp(name, "--grace-ms") == 0) {
                options.grace = std::chrono::milliseconds(count);
            } else {
                return false;
            }
            return true;
        });
    // When ParseMeasuredCommand yields nothing, the program ends here with the usage text and
    // status 2.
    if (!measured) {
        usage(argv[0]);
    }
    options.colour = measured->colour;
    options.command = measured->command;
    return options;
}

// A marker already on screen would make the measurement meaningless.
bool screen_clear_of_marker(ScreenProbe& probe) {
    // Gives an old marker up to 500 ms to disappear; returns true at once when none is showing.
    const auto deadline = std::chrono::steady_clock::now() + kScreenSettleTime;
    while (probe.point_shows_colour()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

// A status that is neither an exit nor a signal is described as "stopped".
std::string describe_exit(int status) {
    if (WIFEXITED(status)) {
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return std::string("was killed by signal ") + strsignal(WTERMSIG(status));
    }
    return "stopped";
}

int measure(const Options& options) {
    // Built before the command starts, so anything it throws reaches main's catch with nothing
    // launched yet.
    ScreenProbe probe(nullptr, options.colour, options.watched.dx, options.watched.dy);
    if (!screen_clear_of_marker(probe)) {
        std::fprintf(stderr,
                     "measure_start: the watched point already shows %s before the command "
                     "starts; close whatever window shows it\n",
                     options.colour.c_str());
        return 1;
    }

    ChildProcess child(options.command);
    // Both the deadline and the reported time count from the child's exec time, not from now.
    const std::int64_t deadline_ns =
        child.exec_time_ns() +
        std::chrono::duration_cast<std::chrono::nanoseconds>(options.timeout).count();
    std::int64_t seen_ns = 0;
    std::string failure;
    // The colour is checked first in each pass, so a marker seen in the same pass as an exit or
    // the deadline still counts as success.
    while (seen_ns == 0 && failure.empty()) {
        if (probe.point_shows_colour()) {
            seen_ns = monotonic_ns();
        } else if (const auto status = child.exit_status_if_exited()) {
            failure = std::string(options.command[0]) + " " + describe_exit(*status) +
                      " before showing " + options.colour;
        } else if (monotonic_ns() >= deadline_ns) {
            failure = options.colour + " did not appear within " +
                      std::to_string(options.timeout.count()) + " ms; the point shows " +
                      probe.point_colour_hex();
        } else {
            std::this_thread::sleep_for(kPollInterval);
        }
    }

    // The command is stopped whatever happened; a failure to see the colour is reported ahead of
    // processes that outlived SIGKILL, and both give status 1.
    const bool stopped = child.stop(options.grace);
    if (!failure.empty()) {
        std::fprintf(stderr, "measure_start: %s\n", failure.c_str());
        return 1;
    }
    if (!stopped) {
        std::fprintf(stderr, "measure_start: processes of %s survived SIGKILL\n",
                     options.command[0]);
        return 1;
    }
    // Milliseconds with one decimal: a sighting 1234567890 ns after exec prints 1234.6, and
    // nothing else goes to stdout.
    std::printf("%.1f\n", static_cast<double>(seen_ns - child.exec_time_ns()) / 1e6);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse_options(argc, argv);
    // Exceptions thrown while measuring become status 1 with their message on stderr.
    try {
        return measure(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "measure_start: %s\n", error.what());
        return 1;
    }
}
