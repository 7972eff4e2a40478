/*
 * Times frames from two threads. The frame loop stamps a start time in begin_frame() and zeroes it
 * in end_frame(), while a polling thread reads that stamp and aborts the program once it is too
 * old. The text for a crash is formatted ahead into one process-wide buffer, so a signal handler
 * only has to write it out; it names the run whose frame began last.
 */
#include "tests/soak/run_watch.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Written before every frame, printed from a dying program: a plain buffer, no allocation.
char g_note[512] = "";

void print_note() {
    if (g_note[0] == '\0') return;
    ssize_t ignored = write(STDERR_FILENO, g_note, std::strlen(g_note));
    (void)ignored;
}

void on_fatal_signal(int signal) {
    print_note();
    // With the default action back, the raise ends the program by the same signal instead of
    // entering this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void install_death_notes() {
    static bool installed = false;
    if (installed) return;
    installed = true;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers keep their own signal handlers; they call this before they stop the program.
    __sanitizer_set_death_callback(print_note);
#else
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(s, on_fatal_signal);
#endif
}

}  // namespace

RunWatch::RunWatch(const std::string& run, uint64_t seed, double frame_limit_s)
    : m_run(run), m_seed(seed), m_limit_s(frame_limit_s) {
    install_death_notes();
    m_thread = std::thread([this] { watch(); });
}

RunWatch::~RunWatch() {
    // Set before the join, or watch() would never leave its loop; the join can wait out one 100 ms
    // sleep.
    m_done = true;
    m_thread.join();
    g_note[0] = '\0';
}

void RunWatch::begin_frame(int frame) {
    m_frame = frame;
    std::snprintf(g_note, sizeof g_note, "\n*** stopped in %s, seed %llu, frame %d\n", m_run.c_str(),
                  static_cast<unsigned long long>(m_seed), frame);
    // Stored last: once watch() sees this stamp, m_frame already holds the frame's number.
    m_started_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

void RunWatch::end_frame() {
    const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
    const double ms = (now - m_started_ns.load()) / 1e6;
    if (ms > m_slowest_ms) m_slowest_ms = ms, m_slowest_frame = m_frame;
    // Zero makes watch() skip, so time between frames never counts as a hang.
    m_started_ns = 0;
}

std::string RunWatch::where() const {
    return m_run + " seed " + std::to_string(m_seed) + " frame " + std::to_string(m_frame.load());
}

void RunWatch::watch() {
    while (!m_done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const int64_t started = m_started_ns.load();
        if (started == 0) continue;
        const int64_t now =
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
        // Checked about every 100 ms: with a 20 s limit, a hang is caught near 20.1 s.
        if ((now - started) / 1e9 > m_limit_s) {
            std::fprintf(stderr, "\n*** a frame ran over %.0f s: %s\n", m_limit_s, where().c_str());
            std::abort();
        }
    }
}
