// Starts a program and measures the time from its launch until its window is mapped on the
// screen, its resident memory once the window has been drawn and the processor time it has used
// by then; prints "<milliseconds> <kilobytes> <processor milliseconds>" and ends the program.
// The processor time varies less than the elapsed time on a busy machine. Watches the X display of
// DISPLAY, on which no other program may map a window meanwhile and no window manager runs (so a
// mapped window is visible at once).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kLongestStart = 30s;
// Long enough for the first paint after mapping, so the memory includes what drawing needs.
constexpr auto kDrawing = 300ms;

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

bool IsWindowMapped(const xcb_generic_event_t& event) {
    return (event.response_type & ~0x80) == XCB_MAP_NOTIFY &&
           !reinterpret_cast<const xcb_map_notify_event_t&>(event).override_redirect;
}

// Waits until a window is mapped on the root window; false when the program ends first or when
// it takes too long.
bool WaitForMappedWindow(xcb_connection_t* connection, pid_t pid) {
    const Clock::time_point deadline = Clock::now() + kLongestStart;
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = IsWindowMapped(*event);
            std::free(event);
            if (mapped)
                return true;
        }
        if (xcb_connection_has_error(connection) || ::kill(pid, 0) != 0 ||
            ::waitpid(pid, nullptr, WNOHANG) != 0 || Clock::now() > deadline)
            return false;
        ::poll(&display, 1, 100);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: time_to_window PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get())) {
        std::fprintf(stderr, "time_to_window: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screen);
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    std::free(xcb_request_check(
        connection.get(), xcb_change_window_attributes_checked(connection.get(), screen.data->root,
                                                               XCB_CW_EVENT_MASK, &events)));
    ::fcntl(xcb_get_file_descriptor(connection.get()), F_SETFD, FD_CLOEXEC);

    const Clock::time_point launch = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execvp(argv[1], argv + 1);
        std::perror("time_to_window: exec");
        ::_exit(127);
    }
    if (pid < 0) {
        std::perror("time_to_window: fork");
        return 1;
    }
    const bool mapped = WaitForMappedWindow(connection.get(), pid);
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - launch;
    long kilobytes = -1;
    if (mapped) {
        std::this_thread::sleep_for(kDrawing);
        kilobytes = ResidentKilobytes(pid);
    }
    ::kill(pid, SIGTERM);
    rusage usage{};
    ::wait4(pid, nullptr, 0, &usage);
    if (!mapped) {
        std::fprintf(stderr, "time_to_window: %s showed no window\n", argv[1]);
        return 1;
    }
    const auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_usec) / 1000;
    };
    std::printf("%.1f %ld %.1f\n", elapsed.count(), kilobytes,
                milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime));
    return 0;
}
