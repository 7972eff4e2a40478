// The runtime facade: owns the platform Backend's modules and the world, runs
// the frame loop. Game code includes this header and reaches everything through
// the free accessors below (they use the current runtime: the last constructed).
//
//   rt::HeadlessBackend backend;            // or the web backend
//   rt::Runtime runtime(backend);
//   brixo_register(runtime);                 // kinds, rooms, room code
//   runtime.start();                         // first room in room order
//   for (;;) runtime.tick(elapsed_ms);       // backends' main loop; or step()+draw()
//
// The frame's phases are listed at Runtime::step in runtime.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/colour.h"
#include "runtime/draw.h"
#include "runtime/game_service.h"
#include "runtime/game_state.h"
#include "runtime/geometry.h"
#include "runtime/ini.h"
#include "runtime/input.h"
#include "runtime/instances.h"
#include "runtime/json_file.h"
#include "runtime/keys.h"
#include "runtime/kinds.h"
#include "runtime/log.h"
#include "runtime/numbers.h"
#include "runtime/page_bridge.h"
#include "runtime/particles.h"
#include "runtime/portal.h"
#include "runtime/random.h"
#include "runtime/room_loader.h"
#include "runtime/rooms.h"
#include "runtime/screen.h"
#include "runtime/sprites.h"
#include "runtime/system.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "runtime/world.h"

namespace rt {

class Backend;
class RoomManager;
class RuntimeInternal;  // runtime/runtime_internal.h

class Runtime {
public:
    explicit Runtime(Backend& backend);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // ---- Start ----
    // Loads "sprites.json", "fonts.json" and "sounds.json" through the backend (start() does it if needed).
    void load_assets();
    // Enters the first room: a registered name, a room number as text, a .tmj asset path,
    // or "" for the first room in room order. False (logged) when there is no such room.
    bool start(std::string_view first_room = {});

    // ---- Frame ----
    // One step of game logic (finishes the last frame's deferred work first).
    void step();
    // Draw passes, hands the frame to the backend, then the frame's deferred work.
    void draw();
    // Main loops: runs as many steps as real time requires at the room speed (at most 4), draws once.
    void tick(double elapsed_ms);
    // step() + draw(), n times (tests, the runner).
    void run_frames(int n);
    // Frames stepped since start.
    int64_t frame() const { return m_frame; }

    // ---- Modules ----
    Kinds& kinds() { return m_kinds; }
    World& world() { return *m_world; }
    RoomManager& rooms() { return *m_rooms; }
    Sprites& sprites() { return m_sprites; }
    Fonts& fonts() { return m_fonts; }
    Draw& draw_list() { return m_draw; }
    Particles& particles() { return m_particles; }
    Input& input() { return m_input; }
    Audio& audio() { return m_audio; }
    IniStore& ini() { return m_ini; }
    JsonFiles& json_files() { return m_json; }
    PageBridge& page() { return m_page; }
    Portal& portal() { return m_portal; }
    System& system() { return m_system; }
    GameService& game_service() { return *m_game_service; }
    void set_game_service(std::unique_ptr<GameService> service) { m_game_service = std::move(service); }
    Random& random() { return m_random; }
    View& view() { return m_view; }
    ViewOffset& view1() { return m_view1; }
    GameState& game_state() { return m_state; }

    // ---- Settings ----
    // Developer keys act only with this on (runner --dev, page-address flag).
    bool dev_mode() const { return m_dev; }
    void set_dev_mode(bool on) { m_dev = on; }

private:
    friend class RoomManager;
    friend class RuntimeInternal;
    void run_async_phase();
    void run_mouse_phase();
    void run_motion_phase();
    void run_collision_phase();
    void run_animation_phase();
    void run_draw_passes();
    void finish_frame();
    void update_pointer_mapping();

    Backend& m_backend;
    Kinds m_kinds;
    Sprites m_sprites;
    Fonts m_fonts;
    Draw m_draw;
    Random m_random;
    Random m_particle_random{7};  // particles draw from their own sequence, so art never shifts the game's
    Particles m_particles;
    Input m_input;
    Audio m_audio;
    IniStore m_ini;
    JsonFiles m_json;
    PageBridge m_page;
    Portal m_portal;
    System m_system;
    std::unique_ptr<GameService> m_game_service;
    std::unique_ptr<World> m_world;
    std::unique_ptr<RoomManager> m_rooms;
    View m_view;
    ViewOffset m_view1;
    GameState m_state;
    bool m_dev = false;
    bool m_assets_loaded = false;
    bool m_frame_open = false;   // a step ran whose deferred work is still due
    int64_t m_frame = 0;
    double m_accumulated_ms = 0;
    int m_canvas_w = 0, m_canvas_h = 0;
    double m_canvas_left = 0, m_canvas_top = 0;
    std::vector<Id> m_hovered;
    std::vector<InputEvent> m_events;
    std::vector<DrawCommand> m_present;
    std::vector<Id> m_draw_order;   // last frame's draw order, kept to sort nearly-sorted data cheaply
    std::vector<Instance*> m_drawn;
    std::vector<Instance*> m_scratch;
    // What the draw pass places among the instances by depth: a tile layer or a particle system.
    struct DrawOther { double depth; int layer; int system; };
    std::vector<DrawOther> m_others;
    std::vector<Instance*> m_hits;                   // the collision phase's, reused every step
    std::vector<std::pair<Id, Instance*>> m_pairs;
    uint32_t m_draw_mark = 0;
};

// ---- Accessors for game code (the current runtime) ----
Runtime& runtime();
Input& input();
Audio& audio();
Draw& draw();
Sprites& sprites();
Fonts& fonts();
Particles& particles();
IniStore& ini();
JsonFiles& json_files();
PageBridge& page();
Portal& portal();
System& system();
GameService& game_service();
bool dev_mode();
// Sprite index by name (placeholder, logged once, when missing).
int sprite(std::string_view name);
// Font index by name (-1 when missing).
int font(std::string_view name);
// Sound index by name (-1 when missing).
int sound(std::string_view name);

}  // namespace rt
