// The web program's loop. The page (web/loader.js) downloads the asset pack and
// calls brixo_start with it; from then on every animation frame drives the
// runtime's fixed time step: real time accumulates, as many steps run as the
// room speed asks for (capped after a long pause such as a hidden tab), and
// the frame is drawn once. A test page may ask for manual stepping instead:
// then the loop only starts the game and the test runs steps itself, so a
// scripted playthrough lands on the same frames whatever the machine's speed.
#include "runtime/web/web_main.h"

#include <emscripten.h>
#include <emscripten/heap.h>
#include <emscripten/html5.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/check.h"
#include "runtime/runtime_internal.h"
#include "runtime/web/state_query.h"
#include "runtime/web/web_backend.h"

namespace {

constexpr int k_flag_test = 1;
constexpr int k_flag_dev = 2;
constexpr int k_flag_inflated = 4;  // the page inflated game.pak itself
constexpr int k_flag_manual = 8;    // test pages only: steps run when the test asks
// Steps one brixo_step call runs at most, so a wrong count cannot hang the page.
constexpr int k_max_manual_steps = 100000;
// Milliseconds per frame spent making sounds ahead of their first play.
constexpr double k_sound_budget_ms = 3;
// Frames the benchmark's figures cover.
constexpr int k_timing_window = 600;

struct App {
    std::unique_ptr<rt::WebBackend> backend;
    std::unique_ptr<rt::Runtime> runtime;
    bool test = false;
    bool manual = false;
    bool entered = false;  // the first room is entered (its pages may still be decoding)
    bool stepped = false;  // and its first step run
    bool started = false;  // and that step's frame shown
    double last_time = 0;
    std::string first_room;
    // Timing of the last frames (test pages only).
    double frame_ms[k_timing_window] = {};
    double present_ms[k_timing_window] = {};
    int frames_timed = 0;
    std::string reply;  // the last answer handed to the page
};

// The top of the program's heap: the allocator never gives memory back, so
// this is also the most the game has needed so far.
size_t heap_top() { return size_t(reinterpret_cast<uintptr_t>(sbrk(0))); }

// The value below which a share `q` of the samples lie (nearest rank).
double quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    size_t rank = size_t(q * double(samples.size()));
    rank = std::min(rank, samples.size() - 1);
    std::nth_element(samples.begin(), samples.begin() + std::ptrdiff_t(rank), samples.end());
    return samples[rank];
}

App* g_app = nullptr;
rt::WebSetup g_setup;

// A step of the start on the page's timeline (benchmarks/web/load_timeline.mjs prints them).
void mark(const char* name) {
    EM_ASM({ if (self.performance && performance.mark) performance.mark(UTF8ToString($0)); }, name);
}

void note_frame_time(App& app, double spent) {
    if (!app.test) return;
    app.present_ms[app.frames_timed % k_timing_window] = app.backend->present_ms();
    app.frame_ms[app.frames_timed++ % k_timing_window] = spent;
}

EM_BOOL on_animation_frame(double time, void*) {
    App& app = *g_app;
    auto canvas = app.backend->canvas_rect();
    rt::RuntimeInternal::note_canvas(*app.runtime, canvas.width, canvas.height, canvas.left, canvas.top);
    if (!app.entered) {
        // The room is entered while the browser still decodes the atlas pages: that wait is
        // spent off this thread, so the room's set-up costs the first frame nothing.
        app.entered = true;
        if (!app.runtime->start(app.first_room)) rt::log_message("the first room does not start");
        mark("brixo-first-room-started");
    }
    if (!app.backend->ready()) return EM_TRUE;
    if (!app.started) {
        // The first step, then its frame again each animation frame until the atlas pages it
        // draws from are in: the game goes on only from a frame the player has seen, and it
        // need not wait for pages that frame does not use.
        if (!app.stepped) {
            app.stepped = true;
            app.runtime->run_frames(1);
        } else {
            app.runtime->draw();
        }
        if (!app.backend->frame_shown()) return EM_TRUE;
        mark("brixo-first-pages-ready");
        app.started = true;
        app.last_time = time;
        return EM_TRUE;
    }
    if (!app.manual) {
        double begin = emscripten_get_now();
        app.runtime->tick(time - app.last_time);
        note_frame_time(app, emscripten_get_now() - begin);
        app.last_time = time;
    }
    app.backend->synthesise_pending(k_sound_budget_ms);
    return EM_TRUE;
}

}  // namespace

void rt::run_web(const WebSetup& setup) {
    RT_CHECK(setup.register_game, "the web program needs the game's registration");
    g_setup = setup;
}

extern "C" {

// Starts the game with the downloaded pack, gzip or already inflated by the
// page (and, on a test page, the test pack and the room to start in, "" for
// the test room). Takes over both buffers. 0 on success, 1 when the pack is damaged.
EMSCRIPTEN_KEEPALIVE int brixo_start(uint8_t* pack, int pack_size, uint8_t* test_pack, int test_size, int flags,
                                     const char* test_room) {
    if (g_app) return 0;
    RT_CHECK(g_setup.register_game, "the page started the game before the program's main ran");
    std::string error;
    std::optional<rt::AssetPack> opened;
    if (flags & k_flag_inflated) {
        opened = rt::AssetPack::open_inflated(std::string(reinterpret_cast<char*>(pack), size_t(pack_size)), &error);
    } else {
        opened = rt::AssetPack::open(pack, size_t(pack_size), &error);
    }
    std::free(pack);
    if (!opened) {
        rt::log_message("game.pak: " + error);
        std::free(test_pack);
        return 1;
    }
    bool test = (flags & k_flag_test) != 0;
    if (test && test_pack) {
        auto extra = rt::AssetPack::open(test_pack, size_t(test_size), &error);
        if (extra) opened->merge(std::move(*extra));
        else rt::log_message("test.pak: " + error);
    }
    std::free(test_pack);
    mark("brixo-pack-opened");

    g_app = new App();
    g_app->test = test;
    g_app->manual = test && (flags & k_flag_manual) != 0;
    g_app->backend = std::make_unique<rt::WebBackend>(std::move(*opened), "#canvas");
    g_app->runtime = std::make_unique<rt::Runtime>(*g_app->backend);
    g_app->runtime->set_dev_mode((flags & k_flag_dev) != 0);
    g_setup.register_game(*g_app->runtime);
    if (test) {
        if (g_setup.register_test) g_setup.register_test(*g_app->runtime);
        g_app->first_room = test_room && *test_room ? test_room : g_setup.test_room;
    }
    mark("brixo-game-registered");
    // The renderer draws by the runtime's sprite and font tables: they are read first.
    g_app->runtime->load_assets();
    g_app->backend->start_graphics();
    mark("brixo-graphics-started");
    emscripten_request_animation_frame_loop(on_animation_frame, nullptr);
    return 0;
}

// The page is being hidden or closed: store what changed.
EMSCRIPTEN_KEEPALIVE void brixo_page_hidden() {
    if (g_app && g_app->runtime) g_app->runtime->ini().flush_all();
}

// Test pages only: the runtime's state as JSON (room, instances, save text), else null.
EMSCRIPTEN_KEEPALIVE const char* brixo_state() {
    if (!g_app || !g_app->test || !g_app->started) return nullptr;
    g_app->reply = rt::test_page_state(*g_app->runtime);
    return g_app->reply.c_str();
}

// Manual test pages only: runs n steps, each taking in the input queued so far
// as the loop's steps do, then draws once. The frame count after them, or -1
// when the page is not a manual test page or the game has not started yet.
EMSCRIPTEN_KEEPALIVE double brixo_step(int n) {
    if (!g_app || !g_app->manual || !g_app->started) return -1;
    App& app = *g_app;
    auto canvas = app.backend->canvas_rect();
    rt::RuntimeInternal::note_canvas(*app.runtime, canvas.width, canvas.height, canvas.left, canvas.top);
    n = std::clamp(n, 1, k_max_manual_steps);
    double begin = emscripten_get_now();
    // Whole frames, as the game and the headless runner play them: draw handlers keep state too.
    app.runtime->run_frames(n);
    note_frame_time(app, emscripten_get_now() - begin);
    return double(app.runtime->frame());
}

// Test pages only: frame timing over the last frames (mean, median, 99th percentile of the
// CPU ms of step + draw, and of the renderer's part), draw calls, heap sizes; else null.
EMSCRIPTEN_KEEPALIVE const char* brixo_stats() {
    if (!g_app || !g_app->test || !g_app->started) return nullptr;
    const App& app = *g_app;
    const int n = std::min(app.frames_timed, k_timing_window);
    const std::vector<double> frame(app.frame_ms, app.frame_ms + n), present(app.present_ms, app.present_ms + n);
    double sum = 0, present_sum = 0;
    for (int i = 0; i < n; ++i) sum += frame[size_t(i)], present_sum += present[size_t(i)];
    auto field = [](const char* name, double value) { return ",\"" + std::string(name) + "\":" + std::to_string(value); };
    g_app->reply = "{\"frames\":" + std::to_string(app.frames_timed) + ",\"window\":" + std::to_string(n) +
                   field("frame_ms", n ? sum / n : 0.0) + field("frame_median_ms", quantile(frame, 0.5)) +
                   field("frame_p99_ms", quantile(frame, 0.99)) + field("present_ms", n ? present_sum / n : 0.0) +
                   field("present_median_ms", quantile(present, 0.5)) +
                   field("present_p99_ms", quantile(present, 0.99)) +
                   ",\"draw_calls\":" + std::to_string(app.backend->draw_calls()) +
                   ",\"heap_peak_bytes\":" + std::to_string(heap_top()) +
                   ",\"memory_bytes\":" + std::to_string(emscripten_get_heap_size()) +
                   ",\"audio_running\":" + (app.backend->audio_running() ? "true" : "false") + "}";
    return g_app->reply.c_str();
}

}  // extern "C"
