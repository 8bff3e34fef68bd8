// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and times its start-up from outside, from right before
// execve to its first drawing:
//
//   startup_time x11 PROGRAM [ARG...]
//     On an X server of its own ($DISPLAY, no window manager): the first X
//     DAMAGE on the program's first top-level window that the program itself
//     makes, as opposed to what the server paints when it maps the window.
//     Then kills the program and prints
//       first_drawing_ms  from execve to that damage
//       peak_kib          the program's VmHWM at that moment
//       map_damages       how many damage events the map itself caused
//       cpu_ms            processor time of the program, all threads
//
//   startup_time hook LIBRARY PROGRAM [ARG...]
//     Preloads LIBRARY (libfirst_paint.so, libstartup_phases.so) and hands it
//     the launch time in BENCH_LAUNCH_US; the library prints its figures and
//     ends the program, then this prints cpu_ms.
//
// To see the map before the program can draw, this takes the window
// manager's place: the program's request to map its window comes here first,
// and is carried out only once this has asked for the window's exposures and
// damage. The server then reports the map's own damage (the background it
// paints, if the window has one) before the exposures it sends to the
// program, so the first damage after an exposure is the program's drawing.

#include "PeakMemory.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* message)
{
    std::fprintf(stderr, "startup_time: %s\n", message);
    std::exit(1);
}

// A launched program; the child writes the time it calls execve into a page
// shared with this process, read once the program has drawn.
struct Launched {
    pid_t pid;
    const Clock::time_point* exec;
};

// Forks and execs argv; the child takes the time right before execve and, if
// launchVariable is given, passes it on in microseconds of the real-time clock.
Launched launch(char** argv, const char* launchVariable = nullptr)
{
    void* page = mmap(nullptr, sizeof(Clock::time_point), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        fail("mmap failed");
    auto* exec = static_cast<Clock::time_point*>(page);
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        if (launchVariable) {
            const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            setenv(launchVariable, std::to_string(now.count()).c_str(), 1);
        }
        *exec = Clock::now();
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return {pid, exec};
}

// Waits for the program to end and prints the processor time it used.
int reap(pid_t pid)
{
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto processor = std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    std::printf("cpu_ms %.2f\n", std::chrono::duration<double, std::milli>(processor).count());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int runHooked(const char* library, char** argv)
{
    setenv("LD_PRELOAD", library, 1);
    const Launched program = launch(argv, "BENCH_LAUNCH_US");
    return reap(program.pid);
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

class X11Watch {
public:
    X11Watch()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            fail("cannot connect to the X server in DISPLAY");
        fcntl(xcb_get_file_descriptor(connection_), F_SETFD, FD_CLOEXEC);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;

        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        Reply<xcb_damage_query_version_reply_t> version(
            xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr),
            &std::free);
        if (!version)
            fail("DAMAGE did not answer");

        // Only one client may redirect the root's children: a window manager
        // would already hold it.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        if (Reply<xcb_generic_error_t> error(
                xcb_request_check(connection_,
                                  xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask)),
                &std::free);
            error)
            fail("another client redirects the root window (a window manager?); use an X server of its own");
    }

    ~X11Watch() { xcb_disconnect(connection_); }

    X11Watch(const X11Watch&) = delete;
    X11Watch& operator=(const X11Watch&) = delete;

    int run(char** argv)
    {
        const Launched program = launch(argv);
        const int exited = static_cast<int>(syscall(SYS_pidfd_open, program.pid, 0));
        pollfd fds[] = {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {exited, POLLIN, 0}};
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool drawn = handle(*event);
                std::free(event);
                if (drawn) {
                    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - *program.exec;
                    const long peak = peakResidentKiB("/proc/" + std::to_string(program.pid) + "/status");
                    kill(program.pid, SIGKILL);
                    std::printf(
                        "first_drawing_ms %.2f\npeak_kib %ld\nmap_damages %d\n", elapsed.count(), peak, mapDamages_);
                    reap(program.pid);
                    return 0;
                }
            }
            xcb_flush(connection_);
            if (xcb_connection_has_error(connection_))
                fail("lost the X server");
            if (fds[1].revents & POLLIN)
                fail("the program ended before it drew");
            poll(fds, 2, 100);
        }
        kill(program.pid, SIGKILL);
        waitpid(program.pid, nullptr, 0);
        fail("the program drew nothing within 30 s");
    }

private:
    // Returns whether the event is the program's first drawing.
    bool handle(const xcb_generic_event_t& event)
    {
        const int type = event.response_type & 0x7f;
        if (type == damageEvent_) {
            const auto& damage = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
            if (damage.drawable != window_)
                return false;
            if (!exposed_)
                ++mapDamages_;
            return exposed_;
        }
        switch (type) {
        case XCB_MAP_REQUEST:
            mapRequested(reinterpret_cast<const xcb_map_request_event_t&>(event).window);
            break;
        case XCB_CONFIGURE_REQUEST:
            configure(reinterpret_cast<const xcb_configure_request_event_t&>(event));
            break;
        case XCB_CIRCULATE_REQUEST: {
            const auto& request = reinterpret_cast<const xcb_circulate_request_event_t&>(event);
            xcb_circulate_window(connection_, request.place, request.window);
            break;
        }
        case XCB_EXPOSE:
            if (reinterpret_cast<const xcb_expose_event_t&>(event).window == window_)
                exposed_ = true;
            break;
        }
        return false;
    }

    void mapRequested(xcb_window_t window)
    {
        // The program's first top-level window is the one timed; any other
        // is only mapped.
        if (window_ == XCB_NONE) {
            window_ = window;
            const uint32_t mask = XCB_EVENT_MASK_EXPOSURE;
            xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
            xcb_damage_create(
                connection_, xcb_generate_id(connection_), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        }
        xcb_map_window(connection_, window);
    }

    // Grants the request as asked, as the server would without a manager.
    void configure(const xcb_configure_request_event_t& request)
    {
        uint32_t values[7];
        int count = 0;
        const uint16_t mask = request.value_mask;
        if (mask & XCB_CONFIG_WINDOW_X)
            values[count++] = static_cast<uint32_t>(request.x);
        if (mask & XCB_CONFIG_WINDOW_Y)
            values[count++] = static_cast<uint32_t>(request.y);
        if (mask & XCB_CONFIG_WINDOW_WIDTH)
            values[count++] = request.width;
        if (mask & XCB_CONFIG_WINDOW_HEIGHT)
            values[count++] = request.height;
        if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH)
            values[count++] = request.border_width;
        if (mask & XCB_CONFIG_WINDOW_SIBLING)
            values[count++] = request.sibling;
        if (mask & XCB_CONFIG_WINDOW_STACK_MODE)
            values[count++] = request.stack_mode;
        xcb_configure_window(connection_, request.window, mask, values);
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    int damageEvent_ = 0;
    xcb_window_t window_ = XCB_NONE;
    bool exposed_ = false;
    int mapDamages_ = 0;
};

void usage()
{
    std::fputs("usage: startup_time x11 PROGRAM [ARG...]\n"
               "       startup_time hook LIBRARY PROGRAM [ARG...]\n",
               stderr);
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        usage();
    if (std::strcmp(argv[1], "x11") == 0) {
        X11Watch watch;
        return watch.run(argv + 2);
    }
    if (std::strcmp(argv[1], "hook") == 0 && argc >= 4)
        return runHooked(argv[2], argv + 3);
    usage();
}
