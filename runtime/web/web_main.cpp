// The web program's loop. The page (web/loader.js) downloads the asset pack and
// calls brixo_start with it; from then on every animation frame drives the
// runtime's fixed time step: real time accumulates, as many steps run as the
// room speed asks for (capped after a long pause such as a hidden tab), and
// the frame is drawn once. A test page may ask for manual stepping instead:
// then the loop only starts the game and the test runs steps itself, so a
// scripted playthrough lands on the same frames whatever the machine's speed.
#include "runtime/web/web_main.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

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
// Frames the benchmark average covers.
constexpr int k_timing_window = 600;

struct App {
    std::unique_ptr<rt::WebBackend> backend;
    std::unique_ptr<rt::Runtime> runtime;
    bool test = false;
    bool manual = false;
    bool started = false;
    double last_time = 0;
    std::string first_room;
    // Timing of the last frames (test pages only).
    double frame_ms[k_timing_window] = {};
    double present_ms[k_timing_window] = {};
    int frames_timed = 0;
    std::string reply;  // the last answer handed to the page
};

App* g_app = nullptr;
rt::WebSetup g_setup;

void note_frame_time(App& app, double spent) {
    if (!app.test) return;
    app.present_ms[app.frames_timed % k_timing_window] = app.backend->present_ms();
    app.frame_ms[app.frames_timed++ % k_timing_window] = spent;
}

EM_BOOL on_animation_frame(double time, void*) {
    App& app = *g_app;
    if (!app.backend->ready()) return EM_TRUE;
    auto canvas = app.backend->canvas_rect();
    rt::RuntimeInternal::note_canvas(*app.runtime, canvas.width, canvas.height, canvas.left, canvas.top);
    if (!app.started) {
        app.started = true;
        app.last_time = time;
        if (!app.runtime->start(app.first_room)) rt::log_message("the first room does not start");
        // Draw the first frame now rather than one step later.
        app.runtime->run_frames(1);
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
    for (int i = 0; i < n; ++i) app.runtime->step();
    app.runtime->draw();
    note_frame_time(app, emscripten_get_now() - begin);
    return double(app.runtime->frame());
}

// Test pages only: frame timing and draw calls, else null.
EMSCRIPTEN_KEEPALIVE const char* brixo_stats() {
    if (!g_app || !g_app->test || !g_app->started) return nullptr;
    int n = std::min(g_app->frames_timed, k_timing_window);
    double sum = 0, present = 0;
    for (int i = 0; i < n; ++i) sum += g_app->frame_ms[i], present += g_app->present_ms[i];
    g_app->reply = "{\"frames\":" + std::to_string(g_app->frames_timed) +
                   ",\"window\":" + std::to_string(n) +
                   ",\"frame_ms\":" + std::to_string(n ? sum / n : 0.0) +
                   ",\"present_ms\":" + std::to_string(n ? present / n : 0.0) +
                   ",\"draw_calls\":" + std::to_string(g_app->backend->draw_calls()) +
                   ",\"audio_running\":" + (g_app->backend->audio_running() ? "true" : "false") + "}";
    return g_app->reply.c_str();
}

}  // extern "C"
