// Keeps a long run reproducible when it dies: the run's name, seed and
// current frame are printed when a sanitizer stops the program, on a fatal
// signal, and when one frame takes longer than the limit (a hang: the run is
// stopped there). Also measures the slowest frame.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

class RunWatch {
public:
    RunWatch(const std::string& run, uint64_t seed, double frame_limit_s);
    ~RunWatch();
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    // Frame `frame` starts now.
    void begin_frame(int frame);
    // The frame that began last is over.
    void end_frame();
    // "run R seed S frame F", for failure messages.
    std::string where() const;
    double slowest_ms() const { return m_slowest_ms; }
    int slowest_frame() const { return m_slowest_frame; }

private:
    using Clock = std::chrono::steady_clock;
    void watch();

    std::string m_run;
    uint64_t m_seed;
    double m_limit_s;
    std::atomic<int> m_frame{-1};
    std::atomic<int64_t> m_started_ns{0};  // 0 between frames
    std::atomic<bool> m_done{false};
    double m_slowest_ms = 0;
    int m_slowest_frame = -1;
    std::thread m_thread;
};
