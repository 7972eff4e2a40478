// Every room of assets/rooms/ (listed when the program starts, so new levels join
// without an edit) and the browser benchmark's busy test room, played with the
// whole game registered and nobody at the keys, stepped and drawn once a frame
// on the headless backend. Like the browser benchmark, a window of 600 frames is
// timed after 60 frames of settling; then the game starts afresh in the room, so
// every window covers the same frames (five windows a room). Besides the mean, the counters give the
// median and 99th percentile of a frame in microseconds.
// Run: build/<dir>/benchmarks/game_benchmarks --benchmark_filter=Room/hd_
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"
#include "app/game.h"
#include "web/test_rooms.h"

namespace {

constexpr int k_settle_frames = 60;
constexpr int k_window = 600;
constexpr int k_windows = 5;  // a fixed count: every run times the same frames
constexpr const char* k_busy_room = "browser_busy";

struct Game {
    rt::HeadlessBackend backend;
    std::unique_ptr<rt::Runtime> runtime;

    explicit Game(const std::string& room) {
        // The game's notes (no leaderboard here, ...) would fill the table and the log.
        rt::set_log_quiet(true);
        rt::clear_log();
        backend.add_asset_dir(BRIXO_ASSET_OUT_DIR);
        backend.add_asset_dir(BRIXO_SOURCE_DIR "/assets");
        backend.add_asset_dir(BRIXO_SOURCE_DIR "/tests/browser/fixtures");
        runtime = std::make_unique<rt::Runtime>(backend);
        brixo_register(*runtime);
        register_test_rooms(*runtime);
        runtime->start(room);
        runtime->run_frames(k_settle_frames);
    }
};

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    size_t rank = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(rank), v.end());
    return v[rank];
}

void BM_Room(benchmark::State& state, const std::string& room) {
    using clock = std::chrono::steady_clock;
    std::unique_ptr<Game> game;
    std::vector<double> frame_us;
    double commands = 0, instances = 0;
    int frame = k_window;
    std::string ended_in;
    for (auto _ : state) {
        if (frame == k_window) {
            state.PauseTiming();
            if (game) ended_in = rt::room_name();
            game.reset();
            game = std::make_unique<Game>(room);
            frame = 0;
            state.ResumeTiming();
        }
        auto begin = clock::now();
        game->runtime->step();
        game->runtime->draw();
        frame_us.push_back(std::chrono::duration<double, std::micro>(clock::now() - begin).count());
        commands += static_cast<double>(game->backend.last_frame().size());
        instances += game->runtime->world().active_count();
        ++frame;
    }
    const double n = static_cast<double>(frame_us.size());
    state.counters["median_us"] = quantile(frame_us, 0.5);
    state.counters["p99_us"] = quantile(frame_us, 0.99);
    state.counters["commands"] = n > 0 ? commands / n : 0;
    state.counters["active"] = n > 0 ? instances / n : 0;
    if (ended_in.empty() && game) ended_in = rt::room_name();
    if (ended_in != room) state.SetLabel("went on to " + ended_in);
}

// Registered before main runs: the rooms are whatever the folder holds now.
const bool g_registered = [] {
    std::vector<std::string> rooms;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(BRIXO_SOURCE_DIR "/assets/rooms", error))
        if (entry.path().extension() == ".tmj") rooms.push_back(entry.path().stem().string());
    std::sort(rooms.begin(), rooms.end());
    rooms.insert(rooms.begin(), k_busy_room);
    for (const std::string& room : rooms)
        benchmark::RegisterBenchmark(("Room/" + room).c_str(), BM_Room, room)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(k_window * k_windows);
    return true;
}();

}  // namespace
