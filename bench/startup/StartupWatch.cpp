// SPDX-License-Identifier: GPL-3.0-or-later
// Times a Qt program from outside, as an X client on the same display.
//
//   startup_watch [--until map|paint] [--timeout SECONDS] -- PROGRAM [ARGUMENT...]
// starts the program and prints one line
//   <created ms> <mapped ms> <painted ms> <peak KiB at mapped> <peak KiB at painted> <cpu ms>
// counted from just before the fork: when the program's top-level window was created, when the
// window manager mapped it, and when the program's first drawing covered it (the Damage
// extension: one drawn rectangle of at least half the window's area; the frame's drawing touches
// only a few pixels at the window's edges). The program is stopped (SIGSTOP) at each of those
// points while its peak resident memory (VmHWM) is read, and killed after the last, so nothing it
// does later counts; <cpu ms> is the processor time it used until then, all its threads, user and
// system: less disturbed than the others by other work on the machine. Its window is the first
// one mapped whose _NET_WM_PID is its pid.
//
//   startup_watch --window-of PID --press KEYS [--until map|paint] [--timeout SECONDS]
// presses the keys (through XTEST, as a user's keyboard would: "ctrl+p", "F1", "Return", or
// "button3" for a click at the pointer) and prints <mapped ms> <painted ms>, counted from just
// before the press, for the next window of process PID to be mapped: a dialog, a window or a
// popup menu.
//
//   startup_watch --file PATH --press KEYS [--timeout SECONDS]
// presses the keys and prints <written ms>: until PATH was closed after writing, moved into
// place, or linked into place whole (O_TMPFILE, as QSaveFile writes).
//
//   startup_watch --latency ROUNDS
// maps and unmaps a window of its own ROUNDS times and prints the median and the largest time
// from the map request to its MapNotify: what this way of listening adds to a figure at most.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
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
#include <set>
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

double CpuMilliseconds(const rusage& usage) {
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1000.0 +
               static_cast<double>(time.tv_usec) / 1000.0;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct PausedReading {
    long peakKib;
    Clock::duration stopped; // how long the process stood still for the reading
};

// Stops the process, reads its peak memory and lets it go on unless it is to be killed.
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
        // A program started from here must not inherit this connection.
        fcntl(xcb_get_file_descriptor(connection_), F_SETFD, FD_CLOEXEC);
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    xcb_connection_t* Connection() const { return connection_; }
    xcb_window_t Root() const { return screen_->root; }
    xcb_screen_t* Screen() const { return screen_; }
    int FileDescriptor() const { return xcb_get_file_descriptor(connection_); }

    void SelectEvents(xcb_window_t window, std::uint32_t mask) const {
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    }

    // A round trip: every request sent so far has been carried out.
    void Sync() const {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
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

    // The event number of DamageNotify, after agreeing on the extension's version.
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
        return static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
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

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
};

std::uint8_t EventType(const xcb_generic_event_t* event) {
    return static_cast<std::uint8_t>(event->response_type & 0x7f);
}

// Forks and execs the command; returns once the exec has succeeded.
pid_t Start(char** command) {
    int execFailure[2];
    if (pipe2(execFailure, O_CLOEXEC) != 0) {
        Fail("pipe2 failed");
    }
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
    return child;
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

struct Options {
    bool untilPaint = true;
    double timeoutSeconds = 20.0;
    std::optional<pid_t> windowOf; // the process whose next window is timed
    std::string file;              // the file whose writing is timed
    std::string press;             // what is pressed to start the timing of either
    char** command = nullptr;      // the program whose start is timed
};

// What one run found, in milliseconds from the start.
struct Timings {
    double created = -1;
    double mapped = -1;
    double painted = -1;
    double written = -1;
    long peakAtMap = -1;
    long peakAtPaint = -1;
    double cpu = -1; // the program's processor time, user and system, all threads
};

class Watch {
public:
    explicit Watch(const Options& options)
        : options_(options), c_(display_.Connection()), pidAtom_(display_.Atom("_NET_WM_PID")),
          damageEvent_(display_.StartDamage()) {
        // Top-level windows are created, reparented and (popups) mapped on the root.
        display_.SelectEvents(display_.Root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
        if (!options_.file.empty()) {
            WatchFile();
        }
        if (!options_.press.empty()) {
            ReadPress();
        }
        display_.Sync();
    }

    Timings Run() {
        start_ = Clock::now();
        if (options_.command) {
            program_ = Start(options_.command);
            target_ = program_;
        } else {
            target_ = options_.windowOf.value_or(-1);
            Press();
        }
        while (!Done()) {
            HandleEvents();
            if (Done()) {
                break;
            }
            if (xcb_connection_has_error(c_)) {
                Fail("the display closed the connection");
            }
            if (program_ > 0 && waitpid(program_, nullptr, WNOHANG) == program_) {
                Fail("the program ended before its window was shown");
            }
            if (MillisecondsSince(start_, Clock::now()) > options_.timeoutSeconds * 1000.0) {
                if (program_ > 0) {
                    kill(program_, SIGKILL);
                    waitpid(program_, nullptr, 0);
                }
                Fail("nothing within the time limit");
            }
            Wait();
        }
        if (program_ > 0) {
            kill(program_, SIGKILL);
            rusage usage{};
            wait4(program_, nullptr, 0, &usage);
            timings_.cpu = CpuMilliseconds(usage);
        }
        return timings_;
    }

private:
    bool Done() const {
        if (!options_.file.empty()) {
            return timings_.written >= 0;
        }
        return options_.untilPaint ? timings_.painted >= 0 : timings_.mapped >= 0;
    }

    void WatchFile() {
        const std::size_t slash = options_.file.rfind('/');
        const std::string directory =
            slash == std::string::npos ? "."
                                       : options_.file.substr(0, std::max<std::size_t>(slash, 1));
        fileName_ = slash == std::string::npos ? options_.file : options_.file.substr(slash + 1);
        inotify_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (inotify_ < 0 || inotify_add_watch(inotify_, directory.c_str(),
                                              IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
            Fail("cannot watch " + directory);
        }
    }

    // The keys and buttons of "ctrl+p", "F1", "Return", "button3": pressed in this order,
    // released in the reverse order.
    void ReadPress() {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const std::uint8_t count =
            static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
        const Reply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, count), nullptr));
        if (!mapping) {
            Fail("cannot read the keyboard mapping");
        }
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int perKey = mapping->keysyms_per_keycode;
        const auto keycodeOf = [&](xcb_keysym_t keysym) {
            for (int key = 0; key < count; ++key) {
                for (int column = 0; column < perKey; ++column) {
                    if (keysyms[key * perKey + column] == keysym) {
                        return static_cast<std::uint8_t>(setup->min_keycode + key);
                    }
                }
            }
            Fail("no key gives the keysym " + std::to_string(keysym));
        };
        std::string_view rest = options_.press;
        while (!rest.empty()) {
            const std::size_t plus = rest.find('+');
            const std::string_view name = rest.substr(0, plus);
            rest = plus == std::string_view::npos ? std::string_view() : rest.substr(plus + 1);
            if (name.size() == 7 && name.substr(0, 6) == "button") {
                presses_.push_back({XCB_BUTTON_PRESS, static_cast<std::uint8_t>(name[6] - '0')});
                continue;
            }
            xcb_keysym_t keysym = 0;
            if (name == "ctrl") {
                keysym = 0xffe3; // Control_L
            } else if (name == "shift") {
                keysym = 0xffe1; // Shift_L
            } else if (name == "Return") {
                keysym = 0xff0d;
            } else if (name == "Escape") {
                keysym = 0xff1b;
            } else if (name.size() >= 2 && name[0] == 'F') {
                keysym = static_cast<xcb_keysym_t>(
                    0xffbe + std::atoi(std::string(name.substr(1)).c_str()) - 1);
            } else if (name.size() == 1 && name[0] > ' ' && name[0] < 0x7f) {
                keysym = static_cast<xcb_keysym_t>(name[0]);
            } else {
                Fail("unknown key " + std::string(name));
            }
            presses_.push_back({XCB_KEY_PRESS, keycodeOf(keysym)});
        }
    }

    void Press() {
        for (const FakeInput& input : presses_) {
            xcb_test_fake_input(c_, input.type, input.detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        for (auto input = presses_.rbegin(); input != presses_.rend(); ++input) {
            // Release is the event number after press, for keys and buttons alike.
            xcb_test_fake_input(c_, static_cast<std::uint8_t>(input->type + 1), input->detail,
                                XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        xcb_flush(c_);
    }

    void Wait() {
        std::vector<pollfd> descriptors{{display_.FileDescriptor(), POLLIN, 0}};
        if (inotify_ >= 0) {
            descriptors.push_back({inotify_, POLLIN, 0});
        }
        poll(descriptors.data(), descriptors.size(), 2);
        if (inotify_ >= 0 && (descriptors.back().revents & POLLIN)) {
            ReadFileEvents();
        }
        // A file made with O_TMPFILE (QSaveFile) is linked into place whole, and its closing
        // no longer names it; one that is created and then written is closed soon after.
        if (linked_ && timings_.written < 0 && Clock::now() - *linked_ > kCloseAfterCreate) {
            timings_.written = MillisecondsSince(start_, *linked_);
        }
    }

    void ReadFileEvents() {
        alignas(inotify_event) char buffer[4096];
        const ssize_t length = read(inotify_, buffer, sizeof buffer);
        const Clock::time_point now = Clock::now();
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            if (event->len > 0 && fileName_ == event->name) {
                if (event->mask & IN_CREATE) {
                    linked_ = now;
                } else {
                    timings_.written = MillisecondsSince(start_, now);
                }
            }
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }

    void Candidate(xcb_window_t window) {
        if (!candidates_.insert(window).second) {
            return;
        }
        display_.SelectEvents(window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        xcb_damage_create(c_, xcb_generate_id(c_), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(c_);
    }

    void HandleEvents() {
        for (;;) {
            const Reply<xcb_generic_event_t> event(xcb_poll_for_event(c_));
            if (!event) {
                return;
            }
            const Clock::time_point now = Clock::now();
            const std::uint8_t type = EventType(event.get());
            if (type == XCB_CREATE_NOTIFY) {
                const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                if (create->parent == display_.Root()) {
                    Candidate(create->window);
                    created_[create->window] = now;
                }
            } else if (type == XCB_REPARENT_NOTIFY) {
                const auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event.get());
                // In case the window was created before this listener saw it.
                Candidate(reparent->window);
                if (reparent->parent != display_.Root()) {
                    framed_[reparent->parent] = reparent->window;
                }
            } else if (type == XCB_MAP_NOTIFY && window_ == XCB_NONE) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
                // A window reports its own mapping once this listener has selected it; the
                // mapping of its frame (or of a popup) is reported on the root, which was
                // selected before anything started, so a listener that comes late to a new
                // window still sees it on the screen.
                xcb_window_t window = XCB_NONE;
                if (map->event == map->window && candidates_.count(map->window)) {
                    window = map->window;
                } else if (map->event == display_.Root()) {
                    const auto frame = framed_.find(map->window);
                    window = frame != framed_.end() ? frame->second : map->window;
                }
                if (window != XCB_NONE &&
                    display_.WindowPid(window, pidAtom_) == static_cast<std::uint32_t>(target_)) {
                    Mapped(window, now);
                }
            } else if (type == damageEvent_ && window_ != XCB_NONE && timings_.painted < 0) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
                if (damage->drawable == window_ &&
                    2L * damage->area.width * damage->area.height >= mappedArea_) {
                    Painted(now);
                }
            }
            if (Done()) {
                return;
            }
        }
    }

    void Mapped(xcb_window_t window, Clock::time_point now) {
        window_ = window;
        timings_.mapped = MillisecondsSince(start_, now);
        if (const auto created = created_.find(window); created != created_.end()) {
            timings_.created = MillisecondsSince(start_, created->second);
        }
        if (program_ > 0) {
            const PausedReading reading = ReadPeakStopped(program_, options_.untilPaint);
            timings_.peakAtMap = reading.peakKib;
            stopped_ = reading.stopped;
        }
        mappedArea_ = display_.WindowArea(window);
    }

    void Painted(Clock::time_point now) {
        // The pause that read the memory at the mapping is not the program's time.
        timings_.painted = MillisecondsSince(start_, now - stopped_);
        if (program_ > 0) {
            timings_.peakAtPaint = ReadPeakStopped(program_, false).peakKib;
        }
    }

    struct FakeInput {
        std::uint8_t type; // XCB_KEY_PRESS or XCB_BUTTON_PRESS
        std::uint8_t detail;
    };

    const Options& options_;
    Display display_;
    xcb_connection_t* c_;
    xcb_atom_t pidAtom_;
    std::uint8_t damageEvent_;
    int inotify_ = -1;
    std::string fileName_;
    std::vector<FakeInput> presses_;
    std::optional<Clock::time_point> linked_; // when the file's name appeared
    static constexpr auto kCloseAfterCreate = std::chrono::milliseconds(500);
    Clock::time_point start_{};
    pid_t program_ = -1;
    pid_t target_ = -1;
    std::set<xcb_window_t> candidates_;
    std::map<xcb_window_t, Clock::time_point> created_;
    std::map<xcb_window_t, xcb_window_t> framed_; // a window manager's frame: the window in it
    xcb_window_t window_ = XCB_NONE;
    long mappedArea_ = 0;
    Clock::duration stopped_{};
    Timings timings_;
};

[[noreturn]] void Usage() {
    std::fputs("usage: startup_watch [--until map|paint] [--timeout SECONDS] -- PROGRAM [ARG...]\n"
               "       startup_watch --window-of PID --press KEYS [--until map|paint]"
               " [--timeout SECONDS]\n"
               "       startup_watch --file PATH --press KEYS [--timeout SECONDS]\n"
               "       startup_watch --latency ROUNDS\n",
               stderr);
    std::exit(2);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            ++i;
            options.command = argv + i;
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
            options.untilPaint = value == "paint";
        } else if (argument == "--timeout") {
            options.timeoutSeconds = std::atof(argv[i + 1]);
        } else if (argument == "--window-of") {
            options.windowOf = static_cast<pid_t>(std::atol(argv[i + 1]));
        } else if (argument == "--file") {
            options.file = value;
        } else if (argument == "--press") {
            options.press = value;
        } else {
            Usage();
        }
        ++i;
    }
    const bool startsProgram = options.command && *options.command;
    const bool pressesKeys = !options.press.empty() && (options.windowOf || !options.file.empty());
    if (startsProgram == pressesKeys) {
        Usage();
    }
    Watch watch(options);
    const Timings timings = watch.Run();
    if (!options.file.empty()) {
        std::printf("%.3f\n", timings.written);
    } else if (options.windowOf) {
        std::printf("%.3f %.3f\n", timings.mapped,
                    options.untilPaint ? timings.painted : timings.mapped);
    } else {
        std::printf("%.3f %.3f %.3f %ld %ld %.3f\n", timings.created, timings.mapped,
                    options.untilPaint ? timings.painted : timings.mapped, timings.peakAtMap,
                    options.untilPaint ? timings.peakAtPaint : timings.peakAtMap, timings.cpu);
    }
    return 0;
}
