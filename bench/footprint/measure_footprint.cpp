// Measures what a windowed command costs while it shows its page: the proportional set size of
// its whole process tree once its page has painted, the CPU time that tree uses over an idle
// spell, and, when asked to click a point, the set size again some time after the click.
//
//   measure_footprint [--offset DX,DY] [--idle-seconds N] [--click DX,DY --after-click-ms M]
//                     '#rrggbb' -- command [args...]
//
// The page counts as painted once the point DX,DY from the screen's centre shows the colour.
// Points are given relative to the screen's centre. Prints "pss_kb N", "idle_cpu_ms N" and, with
// --click, "pss_after_click_kb N", one per line; everything else goes to stderr. Each set size
// is followed by its parts, process by process, on a line of its own:
//
//   pss_kb_by_process window=N web=N network=N bwrap=N xdg-dbus-proxy=N
//
// "window" is the command's own process, "web" and "network" the engine's processes of those
// kinds; any other process goes by its command name. Processes of the same kind are summed.
// Then comes the part of the set size the machine's GL driver holds:
//
//   pss_kb_gl_driver N

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../common/child_process.h"
#include "../common/command_line.h"
#include "../common/monotonic_clock.h"
#include "../common/process_tree.h"
#include "../common/screen_probe.h"

namespace {

struct Options {
    ScreenPoint watched;
    long idle_seconds = 60;
    std::optional<ScreenPoint> click;
    long after_click_ms = 10000;
    std::string colour;
    char** command = nullptr;
};

// A page has settled once its fades and first timers are over.
constexpr std::chrono::seconds kSettle{3};
constexpr std::chrono::seconds kPaintTimeout{30};

[[noreturn]] void usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s [--offset DX,DY] [--idle-seconds N] [--click DX,DY "
                 "--after-click-ms M] '#rrggbb' -- command [args...]\n",
                 self);
    std::exit(2);
}

Options parse_options(int argc, char** argv) {
    Options options;
    const auto measured =
        ParseMeasuredCommand(argc, argv, [&](const char* name, const char* value) {
            if (std::strcmp(name, "--offset") == 0) {
                return ParseScreenPoint(value, options.watched);
            }
            if (std::strcmp(name, "--idle-seconds") == 0) {
                return ParseCount(value, 0, options.idle_seconds);
            }
            if (std::strcmp(name, "--click") == 0) {
                options.click.emplace();
                return ParseScreenPoint(value, *options.click);
            }
            if (std::strcmp(name, "--after-click-ms") == 0) {
                return ParseCount(value, 0, options.after_click_ms);
            }
            return false;
        });
    if (!measured) {
        usage(argv[0]);
    }
    options.colour = measured->colour;
    options.command = measured->command;
    return options;
}

// A click of the first button at a point of the screen, on a connection of our own, as a user's.
void click_at(ScreenPoint point) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        throw std::runtime_error("cannot open the display to click");
    }
    const int screen = DefaultScreen(display);
    const int x = DisplayWidth(display, screen) / 2 + point.dx;
    const int y = DisplayHeight(display, screen) / 2 + point.dy;
    XTestFakeMotionEvent(display, screen, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
}

// The kind of each engine process, by the start of the command name the engine gives it.
std::string kind_of(const ProcessPss& process, pid_t root) {
    if (process.pid == root) {
        return "window";
    }
    if (process.name.rfind("WebKitWebProc", 0) == 0) {
        return "web";
    }
    if (process.name.rfind("WebKitNetwork", 0) == 0) {
        return "network";
    }
    if (process.name.empty()) {
        return "unknown";
    }
    // The kind is printed as one word of a "KIND=N" pair.
    std::string kind = process.name;
    for (char& c : kind) {
        if (c == ' ' || c == '=') {
            c = '_';
        }
    }
    return kind;
}

// The machine's GL driver as a process maps it once something sets up a GL display: Mesa's
// driver, the compiler library its software renderer is built on, and the libraries only those
// two bring in.
const std::vector<std::string> kGlDriverFiles{"/dri/",       "libgallium",  "libLLVM", "libz3",
                                              "libEGL_mesa", "libGLX_mesa", "libglapi"};

// Prints the tree's set size as "NAME N", then its parts as "NAME_by_process KIND=N ...": the
// window, web and network first, then the other kinds in the order the tree lists them. The
// total is the sum of the parts, so the two lines always agree. A third line, "NAME_gl_driver N",
// gives the part of the total that the GL driver's files hold, in whichever processes map it.
void print_set_size(const char* name, pid_t root) {
    std::vector<std::pair<std::string, long>> kinds{{"window", 0}, {"web", 0}, {"network", 0}};
    long total = 0;
    for (const ProcessPss& process : ProcessTreePssByProcess(root)) {
        const std::string kind = kind_of(process, root);
        auto found = kinds.begin();
        while (found != kinds.end() && found->first != kind) {
            ++found;
        }
        if (found == kinds.end()) {
            found = kinds.insert(kinds.end(), {kind, 0});
        }
        found->second += process.pss_kb;
        total += process.pss_kb;
    }
    std::printf("%s %ld\n%s_by_process", name, total, name);
    for (const auto& [kind, kb] : kinds) {
        std::printf(" %s=%ld", kind.c_str(), kb);
    }
    std::printf("\n%s_gl_driver %ld\n", name, ProcessTreeMappedFilesPssKb(root, kGlDriverFiles));
}

int measure(const Options& options) {
    ScreenProbe probe(nullptr, options.colour, options.watched.dx, options.watched.dy);
    ChildProcess child(options.command);
    const auto deadline = std::chrono::steady_clock::now() + kPaintTimeout;
    while (!probe.point_shows_colour()) {
        if (child.exit_status_if_exited() || std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "measure_footprint: %s never showed %s\n", options.command[0],
                         options.colour.c_str());
            child.stop(std::chrono::milliseconds(2000));
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(kSettle);
    print_set_size("pss_kb", child.pid());
    const double cpu_before = ProcessTreeCpuMs(child.pid());
    std::this_thread::sleep_for(std::chrono::seconds(options.idle_seconds));
    std::printf("idle_cpu_ms %.0f\n", ProcessTreeCpuMs(child.pid()) - cpu_before);
    if (options.click) {
        click_at(*options.click);
        std::this_thread::sleep_for(std::chrono::milliseconds(options.after_click_ms));
        print_set_size("pss_after_click_kb", child.pid());
    }
    std::fflush(stdout);
    return child.stop(std::chrono::milliseconds(2000)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse_options(argc, argv);
    try {
        return measure(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "measure_footprint: %s\n", error.what());
        return 1;
    }
}
