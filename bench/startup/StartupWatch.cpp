// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a Qt program and times its start from outside, as an X client on the same display:
//   startup_watch [--until map|paint] [--timeout SECONDS] -- PROGRAM [ARGUMENT...]
// prints one line
//   <created ms> <mapped ms> <painted ms> <peak KiB at mapped> <peak KiB at painted>
// counted from just before the fork: when the program's top-level window was created, when the
// window manager mapped it, and when the program's first drawing covered it (the Damage
// extension: a drawn rectangle of at least half the window's area). The
// program is stopped (SIGSTOP) at each of those points while its peak resident memory (VmHWM) is
// read, and killed after the last, so nothing it does later counts. Its top-level window is the
// first mapped child of the root (or of a window manager's frame) whose _NET_WM_PID is its pid.
//   startup_watch --latency ROUNDS
// maps and unmaps a window of its own ROUNDS times and prints the median and the largest time
// from the map request to its MapNotify: what this way of listening adds to a figure at most.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "startup_watch: %s\n", message.c_str());
    std::exit(1);
}

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// The peak resident set of a process so far, in KiB, from /proc/<pid>/status.
long PeakResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// Stops the process, reads its peak memory and lets it go on unless it is to be killed.
// Returns the peak and the time the process stood still.
struct PausedReading {
    long peakKib;
    Clock::duration stopped;
};

PausedReading ReadPeakStopped(pid_t pid, bool resume) {
    const Clock::time_point start = Clock::now();
    kill(pid, SIGSTOP);
    int status = 0;
    if (waitpid(pid, &status, WUNTRACED) != pid || !WIFSTOPPED(status)) {
        Fail("the program ended while its memory was being read");
    }
    const long peak = PeakResidentKib(pid);
    if (resume) {
        kill(pid, SIGCONT);
    }
    return {peak, Clock::now() - start};
}

class Display {
public:
    Display() {
        int screenNumber = 0;
        connection_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection_)) {
            Fail("cannot open the display named by DISPLAY");
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber; ++i) {
            xcb_screen_next(&screens);
        }
        screen_ = screens.data;
        // The program must not inherit this connection.
        fcntl(xcb_get_file_descriptor(connection_), F_SETFD, FD_CLOEXEC);
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    xcb_connection_t* Connection() const { return connection_; }
    xcb_window_t Root() const { return screen_->root; }
    xcb_screen_t* Screen() const { return screen_; }

    void SelectEvents(xcb_window_t window, std::uint32_t mask) const {
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    }

    xcb_atom_t Atom(std::string_view name) const {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr));
        if (!reply) {
            Fail("cannot intern an atom");
        }
        return reply->atom;
    }

    // The first event of the Damage extension, after agreeing on its version.
    std::uint8_t StartDamage() const {
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) {
            Fail("the X server has no Damage extension");
        }
        const Reply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        if (!version) {
            Fail("the Damage extension did not answer");
        }
        return damage->first_event;
    }

    std::optional<std::uint32_t> WindowPid(xcb_window_t window, xcb_atom_t pidAtom) const {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
            return std::nullopt;
        }
        std::uint32_t pid = 0;
        std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
        return pid;
    }

    long WindowArea(xcb_window_t window) const {
        const Reply<xcb_get_geometry_reply_t> reply(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        return reply ? long{reply->width} * long{reply->height} : 0;
    }

    // Waits up to `timeoutMs` for the connection to have something to read.
    void Wait(int timeoutMs) const {
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&descriptor, 1, timeoutMs);
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
};

std::uint8_t EventType(const xcb_generic_event_t* event) {
    return static_cast<std::uint8_t>(event->response_type & 0x7f);
}

int Latency(int rounds) {
    Display display;
    xcb_connection_t* c = display.Connection();
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t values[] = {1, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    // Override-redirect: the window manager takes no part, the figure is the listener's own.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, display.Root(), 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, display.Screen()->root_visual,
                      XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        for (const bool map : {true, false}) {
            const Clock::time_point start = Clock::now();
            if (map) {
                xcb_map_window(c, window);
            } else {
                xcb_unmap_window(c, window);
            }
            xcb_flush(c);
            const std::uint8_t expected = map ? XCB_MAP_NOTIFY : XCB_UNMAP_NOTIFY;
            for (;;) {
                const Reply<xcb_generic_event_t> event(xcb_wait_for_event(c));
                if (!event) {
                    Fail("the display closed the connection");
                }
                if (EventType(event.get()) == expected) {
                    break;
                }
            }
            if (map) {
                times.push_back(MillisecondsSince(start, Clock::now()));
            }
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("map request to MapNotify over %d rounds: median %.3f ms, largest %.3f ms\n",
                rounds, times[times.size() / 2], times.back());
    return 0;
}

struct Candidate {
    Clock::time_point created;
};

int Watch(bool untilPaint, double timeoutSeconds, char** command) {
    Display display;
    xcb_connection_t* c = display.Connection();
    const xcb_atom_t pidAtom = display.Atom("_NET_WM_PID");
    const std::uint8_t damageEvent =
        static_cast<std::uint8_t>(display.StartDamage() + XCB_DAMAGE_NOTIFY);
    // Top-level windows are created and reparented on the root.
    display.SelectEvents(display.Root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    // A round trip, so the selection holds before the program starts.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    int execFailure[2];
    if (pipe2(execFailure, O_CLOEXEC) != 0) {
        Fail("pipe2 failed");
    }
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        Fail("fork failed");
    }
    if (child == 0) {
        close(execFailure[0]);
        execvp(command[0], command);
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(execFailure[1], &error, sizeof error);
        _exit(127);
    }
    close(execFailure[1]);
    int execError = 0;
    if (read(execFailure[0], &execError, sizeof execError) == sizeof execError) {
        Fail(std::string("cannot start ") + command[0] + ": " + std::strerror(execError));
    }
    close(execFailure[0]);

    std::map<xcb_window_t, Candidate> candidates;
    xcb_window_t target = XCB_NONE;
    Clock::time_point created{};
    Clock::time_point mapped{};
    Clock::time_point painted{};
    Clock::duration stoppedAtMap{};
    long peakAtMap = -1;
    long mappedArea = 0;
    long peakAtPaint = -1;
    bool done = false;

    const auto watchWindow = [&](xcb_window_t window, Clock::time_point now) {
        if (candidates.count(window) != 0) {
            return;
        }
        candidates[window] = {now};
        display.SelectEvents(window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        xcb_damage_create(c, xcb_generate_id(c), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(c);
    };

    while (!done) {
        while (!done) {
            const Reply<xcb_generic_event_t> event(xcb_poll_for_event(c));
            if (!event) {
                break;
            }
            const Clock::time_point now = Clock::now();
            const std::uint8_t type = EventType(event.get());
            if (type == XCB_CREATE_NOTIFY) {
                const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                if (create->parent == display.Root() && !create->override_redirect) {
                    watchWindow(create->window, now);
                }
            } else if (type == XCB_REPARENT_NOTIFY) {
                // In case the window was created before this listener saw it.
                const auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event.get());
                if (!reparent->override_redirect) {
                    watchWindow(reparent->window, now);
                }
            } else if (type == XCB_MAP_NOTIFY && target == XCB_NONE) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
                const auto candidate = candidates.find(map->window);
                if (map->event == map->window && candidate != candidates.end() &&
                    display.WindowPid(map->window, pidAtom) == static_cast<std::uint32_t>(child)) {
                    target = map->window;
                    created = candidate->second.created;
                    mapped = now;
                    const PausedReading reading = ReadPeakStopped(child, untilPaint);
                    mappedArea = display.WindowArea(target);
                    peakAtMap = reading.peakKib;
                    stoppedAtMap = reading.stopped;
                    done = !untilPaint;
                }
            } else if (type == damageEvent && target != XCB_NONE) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
                // The window manager's frame touches a few pixels of the window's edges
                // first; the program's own drawing covers the window.
                if (damage->drawable == target &&
                    2 * damage->area.width * damage->area.height >= mappedArea) {
                    painted = now;
                    peakAtPaint = ReadPeakStopped(child, false).peakKib;
                    done = true;
                }
            }
        }
        if (done) {
            break;
        }
        if (xcb_connection_has_error(c)) {
            Fail("the display closed the connection");
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            Fail("the program ended before its window was shown (status " + std::to_string(status) +
                 ")");
        }
        if (MillisecondsSince(start, Clock::now()) > timeoutSeconds * 1000.0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            Fail("no window within the time limit");
        }
        display.Wait(5);
    }

    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!untilPaint) {
        painted = mapped;
        peakAtPaint = peakAtMap;
    }
    // The pause that read the memory at the mapping is not the program's time.
    std::printf("%.3f %.3f %.3f %ld %ld\n", MillisecondsSince(start, created),
                MillisecondsSince(start, mapped),
                MillisecondsSince(start, painted - stoppedAtMap * (untilPaint ? 1 : 0)), peakAtMap,
                peakAtPaint);
    return 0;
}

[[noreturn]] void Usage() {
    std::fputs("usage: startup_watch [--until map|paint] [--timeout SECONDS] -- PROGRAM [ARG...]\n"
               "       startup_watch --latency ROUNDS\n",
               stderr);
    std::exit(2);
}

} // namespace

int main(int argc, char** argv) {
    bool untilPaint = true;
    double timeoutSeconds = 20.0;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc) {
            Usage();
        }
        const std::string_view value = argv[i + 1];
        if (argument == "--latency") {
            return Latency(std::max(1, std::atoi(argv[i + 1])));
        }
        if (argument == "--until" && (value == "map" || value == "paint")) {
            untilPaint = value == "paint";
        } else if (argument == "--timeout") {
            timeoutSeconds = std::atof(argv[i + 1]);
        } else {
            Usage();
        }
        ++i;
    }
    if (i >= argc) {
        Usage();
    }
    return Watch(untilPaint, timeoutSeconds, argv + i);
}
