// A level-sized world: 2,900 solids and 100 walkers that test their boxes
// against the solids every step (wall, floor, ledge), stepped and drawn once a
// frame on the headless backend. Goal: well under 0.2 ms a frame natively.
#include <benchmark/benchmark.h>

#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"

namespace {

constexpr int k_solids = 2900;
constexpr int k_walkers = 100;

struct bench_solid final : rt::Instance {};

struct bench_walker final : rt::Instance {
    double hsp = 2, vsp = 0;
    void on_step() override {
        vsp = std::min(vsp + 1, 10.0);
        if (place_meeting<bench_solid>(x + hsp, y)) hsp = -hsp;
        else x += hsp;
        if (place_meeting<bench_solid>(x, y + vsp)) {
            // vsp is at least 1 here, so s is 1 and the walker moves down pixel by pixel until the
            // next one would touch. The hit found at y + vsp bounds the loop: with vsp 10 it makes
            // at most 9 moves.
            double s = rt::sign(vsp);
            while (!place_meeting<bench_solid>(x, y + s)) y += s;
            vsp = 0;
        } else {
            y += vsp;
        }
        // vsp is 0 only in a step that landed. With hsp 2 the probe looks 16 px ahead and 1 px
        // down, in the direction the wall test above left.
        if (vsp == 0 && !place_meeting<bench_solid>(x + hsp * 8, y + 1)) hsp = -hsp;  // turn at ledges
    }
};

struct Level {
    // Must stay declared before runtime, which is constructed with it and destroyed first.
    rt::HeadlessBackend backend;
    rt::Runtime runtime{backend};
    Level() {
        rt::SpriteDef block;
        block.name = "block32";
        block.width = block.height = 32;
        block.bbox = {0, 0, 31, 31};
        runtime.sprites().add(block);
        rt::SpriteDef walker = block;
        walker.name = "walker";
        walker.width = walker.height = 24;
        walker.xorigin = 12;
        // With the origin at (12, 24), y is the line just under the feet: the box spans -10 to 9
        // across and -24 to -1 down.
        walker.yorigin = 24;
        walker.frames = 4;
        walker.bbox = {2, 0, 21, 23};
        runtime.sprites().add(walker);
        runtime.kinds().add<bench_solid>("bench_solid", {.sprite = "block32"});
        runtime.kinds().add<bench_walker>("bench_walker", {.sprite = "walker"});
        // The map has no layers, so the loops below fill the room; 1500 x 23 tiles of 32 px make
        // it 48,000 x 736 px.
        backend.set_asset("rooms/level.tmj",
                          R"({"width":1500,"height":23,"tilewidth":32,"tileheight":32,"layers":[],
                              "properties":[{"name":"view_enabled","type":"bool","value":true},
                                            {"name":"view_w","type":"float","value":1200},
                                            {"name":"view_h","type":"float","value":720}]})");
        rt::room_add(0, "level");
        runtime.start("level");
        // Ground with gaps, then floating platforms and walls.
        int made = 0;
        for (int c = 0; made < 1400; ++c)
            if (c % 23 != 22) rt::create<bench_solid>(c * 32.0, 672), ++made;
        // made runs on from 1400, so this adds 1000 platforms, in rows from y 480 up to 352.
        for (int c = 0; made < 2400; ++c) rt::create<bench_solid>(c * 48.0 + 16, 480 - (c % 5) * 32), ++made;
        for (int c = 0; made < k_solids; ++c) rt::create<bench_solid>(c * 96.0 + 40, 640), ++made;
        for (int w = 0; w < k_walkers; ++w) rt::create<bench_walker>(w * 470.0 + 60, 300)->image_speed = 0.25;
        runtime.run_frames(10);  // settle on the ground
    }
};

void BM_LevelFrame(benchmark::State& state) {
    // Built ahead of the timed loop, so the setup is not measured; each iteration continues from
    // the world the last one left.
    Level level;
    for (auto _ : state) {
        level.runtime.step();
        level.runtime.draw();
    }
    state.counters["instances"] = level.runtime.world().active_count();
    state.counters["commands"] = static_cast<double>(level.backend.last_frame().size());
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
