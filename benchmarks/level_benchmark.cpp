// The first world level as played: hd_level with the whole game registered,
// the hero running it from start to goal on a keyboard script (the hero's
// culling keeps only the view's neighbourhood active), stepped and drawn once
// a frame on the headless backend. A new run starts from the room start when
// the script ends; the room entry is not timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/goal.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"
#include "app/game.h"

namespace {

constexpr int k_right = 39, k_space = 32;

struct Hold { int from, to, key; };

// The run of the level playthrough test: jumps, the cliff's air jump, the platform ride, the saw.
const std::vector<Hold> k_script{
    {0, 935, k_right},       {191, 216, k_space},   {381, 406, k_space},   {430, 455, k_space},
    {637, 649, k_space},     {650, 675, k_space},   {841, 866, k_space},   {874, 899, k_space},
    {1175, 1193, k_right},   {1400, 1451, k_right}, {1637, 1900, k_right}, {1730, 1755, k_space},
};
constexpr int k_run_frames = 1900;

struct Level1 {
    rt::HeadlessBackend backend;
    std::unique_ptr<rt::Runtime> runtime;
    int frame = 0;

    Level1() {
        backend.add_asset_dir(BRIXO_ASSET_OUT_DIR);
        backend.add_asset_dir(BRIXO_SOURCE_DIR "/assets");
        runtime = std::make_unique<rt::Runtime>(backend);
        brixo_register(*runtime);
        runtime->start("hd_level");
    }
    void restart() {
        for (const Hold& h : k_script) backend.key_up(h.key);
        rt::room_restart();
        runtime->run_frames(1);
        frame = 0;
    }
    void keys() {
        for (const Hold& h : k_script) {
            if (frame == h.from) backend.key_down(h.key);
            if (frame == h.to) backend.key_up(h.key);
        }
    }
};

void BM_Level1Frame(benchmark::State& state) {
    Level1 level;
    double active = 0, commands = 0;
    int64_t frames = 0;
    int runs = 0, cleared = 0;
    for (auto _ : state) {
        if (level.frame == k_run_frames) {
            state.PauseTiming();
            goal* flag = rt::first<goal>();
            ++runs;
            if (flag && flag->activated) ++cleared;
            level.restart();
            state.ResumeTiming();
        }
        level.keys();
        level.runtime->step();
        level.runtime->draw();
        ++level.frame;
        active += level.runtime->world().active_count();
        commands += static_cast<double>(level.backend.last_frame().size());
        ++frames;
    }
    state.counters["active"] = frames ? active / frames : 0;
    state.counters["instances"] = static_cast<double>(level.runtime->world().all().size());
    state.counters["commands"] = frames ? commands / frames : 0;
    state.counters["cleared"] = runs ? static_cast<double>(cleared) / runs : 0;  // runs that reached the flag
}
BENCHMARK(BM_Level1Frame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
