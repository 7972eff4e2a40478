// The Runtime facade and the frame loop.
#include "runtime/runtime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/check.h"
#include "runtime/kind_slot.h"
#include "runtime/numbers.h"
#include "runtime/room_manager.h"
#include "runtime/runtime_internal.h"

namespace rt {

namespace {
std::vector<Runtime*> g_runtimes;  // the last constructed one that still lives is current
Runtime* g_current = nullptr;
constexpr int k_max_steps_per_tick = 4;   // after a stall, catch up at most this many steps
constexpr double k_max_tick_ms = 250;     // longer gaps (a hidden tab) are not made up
}  // namespace

Runtime::Runtime(Backend& backend)
    : m_backend(backend),
      m_draw(m_sprites, m_fonts),
      m_particles(m_sprites, [this] { return m_particle_random.next(); }),
      m_audio(backend),
      m_ini(backend),
      m_json(backend),
      m_page(backend),
      m_portal(backend),
      m_system(backend),
      m_game_service(std::make_unique<GameService>()),
      m_world(std::make_unique<World>(m_kinds, m_sprites)),
      m_rooms(std::make_unique<RoomManager>(*this)) {
    m_sprites.set_log([](const std::string& m) { log_message(m); });
    g_runtimes.push_back(this);
    g_current = this;
}

Runtime::~Runtime() {
    // Whatever the game wrote and has not closed yet is stored before the runtime goes.
    m_ini.flush_all();
    g_runtimes.erase(std::remove(g_runtimes.begin(), g_runtimes.end(), this), g_runtimes.end());
    g_current = g_runtimes.empty() ? nullptr : g_runtimes.back();
}

Runtime& runtime() {
    RT_CHECK(g_current, "no rt::Runtime: the runtime's functions need one constructed first");
    return *g_current;
}

// ---- Start ----

void Runtime::load_assets() {
    m_assets_loaded = true;
    std::string error;
    if (auto text = m_backend.read_asset("sprites.json"))
        if (!m_sprites.load(*text, &error)) log_message("sprites.json: " + error);
    if (auto text = m_backend.read_asset("fonts.json"))
        if (!m_fonts.load(*text, &error)) log_message("fonts.json: " + error);
    if (auto text = m_backend.read_asset("sounds.json")) {
        if (auto defs = Audio::parse_sounds(*text, &error)) m_audio.register_sounds(*defs);
        else log_message("sounds.json: " + error);
    }
    for (int k = 0; k < m_kinds.count(); ++k) m_kinds.info(k).sprites_resolved = false;
    m_backend.use_asset_tables(m_sprites, m_fonts);
}

bool Runtime::start(std::string_view first_room) {
    check_kind_slots(m_kinds);
    if (!m_assets_loaded) load_assets();
    RoomManager& r = *m_rooms;
    std::string target(first_room);
    bool ok = false;
    if (target.empty()) {
        ok = !r.table().empty() && r.enter_index(0);
        if (r.table().empty()) log_message("start: no rooms registered");
    } else if (target.size() > 4 && target.substr(target.size() - 4) == ".tmj") {
        ok = r.enter_file(target);
    } else if (std::all_of(target.begin(), target.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int number = -1;  // beyond int: no such room
        std::from_chars(target.data(), target.data() + target.size(), number);
        int i = r.index_of_number(number);
        ok = i >= 0 && r.enter_index(i);
        if (i < 0) log_message("start: no room number " + target);
    } else {
        int i = r.index_of_name(target);
        ok = i >= 0 && r.enter_index(i);
        if (i < 0) log_message("start: no room \"" + target + "\"");
    }
    m_frame_open = false;
    return ok;
}

void RuntimeInternal::apply_room_view(Runtime& runtime, const RoomData& room) {
    const RoomViewSetup& s = room.view;
    View& v = runtime.m_view;
    v.enabled = s.enabled;
    v.x = s.x;
    v.y = s.y;
    v.width = s.width > 0 ? s.width : (s.enabled ? v.width : room.width);
    v.height = s.height > 0 ? s.height : (s.enabled ? v.height : room.height);
    if (s.port_width > 0) v.port_width = s.port_width;
    if (s.port_height > 0) v.port_height = s.port_height;
    v.border_x = s.border_x;
    v.border_y = s.border_y;
    v.follow = noone;
    v.follow_kind = s.follow;
    runtime.m_draw.set_clear_colour(room.background);
    // The scroll offsets kept in view 1 belong to the room that scrolled them.
    runtime.m_view1 = {};
    // A room begins at its own size, whatever an earlier room or panel fitted the surfaces to.
    int w = v.enabled ? v.port_width : clamped_int(room.width, 0);
    int h = v.enabled ? v.port_height : clamped_int(room.height, 0);
    runtime.m_draw.set_app_size(w, h);
    runtime.m_draw.set_overlay_size(w, h);
}

RuntimeInternal::ScreenState RuntimeInternal::screen_state(Runtime& runtime) {
    const FrameSizes& s = runtime.m_draw.sizes();
    return {runtime.m_view, runtime.m_view1, s.app_width, s.app_height, s.overlay_width, s.overlay_height};
}

void RuntimeInternal::restore_screen(Runtime& runtime, const ScreenState& state) {
    runtime.m_view = state.view;
    runtime.m_view1 = state.view1;
    runtime.m_draw.set_app_size(state.app_width, state.app_height);
    runtime.m_draw.set_overlay_size(state.overlay_width, state.overlay_height);
}

void RuntimeInternal::note_canvas(Runtime& runtime, int width, int height, double left, double top) {
    if (width > 0) runtime.m_canvas_w = width, runtime.m_canvas_h = height;
    if (left >= 0) runtime.m_canvas_left = left, runtime.m_canvas_top = top;
}

// ---- The frame ----
//
// One frame, in this order (step() runs 1-13, draw() runs 14-18):
//   1. async: input is sampled (keys, pointer, touches, pads; simulated keys take effect);
//      gamepad discovered/lost handlers; portal answers are delivered
//   2. begin step (xprevious/yprevious are saved first)
//   3. alarms: each instance in instance order, alarms 0..11; an alarm is off (-1) before
//      its handler runs, so the handler re-arms it by setting it
//   4. key press events (each key that went down, then "any key"), then key release events
//   5. per-instance mouse events: left press, right press, left release over the box, pointer leave
//   6. global mouse events: left press, then left release, on every instance
//   7. step
//   8. automatic motion: x += hspeed, y += vspeed, then gravity is added to the speeds
//   9. collision events: once per overlapping pair; a pair is skipped when a member was
//      destroyed, deactivated or changed kind earlier in the phase
//  10. end step
//  11. animation: image_index += image_speed; passing the frame count wraps it and raises
//      animation end (a negative speed wraps below 0 the same way)
//  12. particles advance
//  13. view 0 follows its target (clamped to the room)
//  14. draw, by depth (larger behind; ties in instance order); tile layers and particle
//      systems at their depths
//  15. draw end, same order
//  16. screen overlay (GUI), same order, overlay coordinates
//  17. the frame's commands go to the backend
//  18. deferred work: destroyed and replaced instances are freed; the pending room change
//      (the last request of the frame) is carried out
// Every phase visits the instances active when it began, in instance order, skipping any
// that are gone or deactivated by the time their turn comes. When two steps run without a
// draw between them, step 18 runs at the start of the next step.

void Runtime::step() {
    if (m_frame_open) finish_frame();
    m_frame_open = true;
    World& w = *m_world;

    run_async_phase();

    for (Instance* i : w.usable_all()) i->xprevious = i->x, i->yprevious = i->y;
    w.dispatch(h_begin_step, &Instance::on_begin_step);

    w.each_with(h_all, [&](Instance& first) {
        // Most instances have no alarm running: one look at all twelve first.
        bool running = false;
        for (int a : first.alarm) running |= a > 0;
        if (!running) return;
        const Id id = first.id();
        Instance* i = &first;
        for (int n = 0; n < k_alarm_count; ++n) {
            if (i->alarm[n] <= 0) continue;
            if (--i->alarm[n] > 0) continue;
            i->alarm[n] = -1;
            w.call(*i, [n](Instance& x) { x.on_alarm(n); });
            i = w.find(id);  // the handler may have replaced or deactivated it
            if (!i) break;
        }
    });

    // Per instance each key in turn, then "any key" (the keys are copied: a handler may simulate more).
    if (std::vector<int> keys = m_input.keys_pressed(); !keys.empty())
        w.dispatch(h_key_press | h_any_key_press, [&keys](auto& on) {
            for (int key : keys) on(&Instance::on_key_press, key);
            on(&Instance::on_any_key_press);
        });
    if (std::vector<int> keys = m_input.keys_released(); !keys.empty())
        w.dispatch(h_key_release | h_any_key_release, [&keys](auto& on) {
            for (int key : keys) on(&Instance::on_key_release, key);
            on(&Instance::on_any_key_release);
        });

    run_mouse_phase();

    w.dispatch(h_step, &Instance::on_step);
    run_motion_phase();
    run_collision_phase();
    w.dispatch(h_end_step, &Instance::on_end_step);
    run_animation_phase();
    m_particles.step();
    update_view(m_view, m_rooms->width(), m_rooms->height());

    ++m_frame;
    m_backend.step_finished(1000.0 / std::max(1.0, m_rooms->speed()));
}

void Runtime::draw() {
    run_draw_passes();
    m_backend.present(m_draw.sizes(), m_draw.commands());
    finish_frame();
}

void Runtime::finish_frame() {
    m_frame_open = false;
    m_world->free_dead();
    if (m_rooms->process_request()) m_world->free_dead();
}

void Runtime::tick(double elapsed_ms) {
    m_accumulated_ms += std::min(std::max(elapsed_ms, 0.0), k_max_tick_ms);
    int steps = 0;
    while (steps < k_max_steps_per_tick) {
        double step_ms = 1000.0 / std::max(1.0, m_rooms->speed());
        if (m_accumulated_ms < step_ms) break;
        m_accumulated_ms -= step_ms;
        step();
        ++steps;
    }
    if (steps == k_max_steps_per_tick) m_accumulated_ms = 0;
    if (steps > 0) draw();
}

void Runtime::run_frames(int n) {
    for (int f = 0; f < n; ++f) {
        step();
        draw();
    }
}

// ---- Phases ----

void Runtime::update_pointer_mapping() {
    const FrameSizes& s = m_draw.sizes();
    double dpr = m_backend.device_pixel_ratio();
    if (!(dpr > 0)) dpr = 1;
    double cw = m_canvas_w > 0 ? m_canvas_w : s.app_width;
    double ch = m_canvas_h > 0 ? m_canvas_h : s.app_height;
    double left = m_canvas_left * dpr, top = m_canvas_top * dpr;
    double vw = m_view.enabled ? m_view.width : s.app_width;
    double vh = m_view.enabled ? m_view.height : s.app_height;
    double vx = m_view.enabled ? m_view.x : 0, vy = m_view.enabled ? m_view.y : 0;
    double sx = vw / cw, sy = vh / ch;
    m_input.set_room_mapping(sx, sy, vx - left * sx, vy - top * sy);
    double ox = s.overlay_width / cw, oy = s.overlay_height / ch;
    m_input.set_overlay_mapping(ox, oy, -left * ox, -top * oy);
}

void Runtime::run_async_phase() {
    World& w = *m_world;
    m_events.clear();
    PadState pads[Input::k_pad_count];
    m_backend.poll_input(m_events, pads);
    update_pointer_mapping();
    m_input.sample(m_events, pads);
    std::vector<PadEvent> pad_events = m_input.pad_events();
    for (const PadEvent& e : pad_events)
        w.dispatch(h_pad, [&e](auto& on) {
            on(e.connected ? &Instance::on_pad_connected : &Instance::on_pad_lost, e.pad);
        });
    m_portal.dispatch();
}

void Runtime::run_mouse_phase() {
    World& w = *m_world;
    const double mx = m_input.mouse_room_x(), my = m_input.mouse_room_y();
    const bool in_window = m_input.pointer_in_window();
    const bool lp = m_input.mouse_pressed(MouseButton::left);
    const bool rp = m_input.mouse_pressed(MouseButton::right);
    const bool lr = m_input.mouse_released(MouseButton::left);

    // Candidates: what lies under the pointer now, and what it was over last step.
    std::vector<Id> ids;
    if (in_window) {
        w.all_at_point(mx, my, -1, m_scratch);
        for (Instance* i : m_scratch) ids.push_back(i->id());
    }
    for (Id id : m_hovered)
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    std::vector<std::pair<uint64_t, Id>> ordered;
    for (Id id : ids)
        if (Instance* i = w.find(id)) ordered.push_back({w.order_of(*i), id});
    std::sort(ordered.begin(), ordered.end());

    m_hovered.clear();
    for (const auto& [order, id] : ordered) {
        auto over = [&](Instance& i) {
            Box b;
            return in_window && w.box_of(i, i.x, i.y, b) && b.contains(mx, my);
        };
        Instance* i = w.find(id);
        if (i && over(*i)) {
            if (lp) w.call(*i, [](Instance& x) { x.on_left_press(); });
            if (rp && (i = w.find(id))) w.call(*i, [](Instance& x) { x.on_right_press(); });
            if (lr && (i = w.find(id))) w.call(*i, [](Instance& x) { x.on_left_release(); });
        }
        i = w.find(id);
        if (!i) continue;
        bool now = over(*i);
        if (w.hover(*i) && !now) {
            w.set_hover(*i, false);
            w.call(*i, [](Instance& x) { x.on_mouse_leave(); });
            i = w.find(id);
            if (!i) continue;
            now = over(*i);
        }
        w.set_hover(*i, now);
        if (now) m_hovered.push_back(id);
    }

    if (lp) w.dispatch(h_global_left_press, &Instance::on_global_left_press);
    if (lr) w.dispatch(h_global_left_release, &Instance::on_global_left_release);
}

void Runtime::run_motion_phase() {
    World& w = *m_world;
    // Nothing runs here but the motion, so the list stays as it is.
    for (Instance* i : w.usable_all()) {
        if (i->hspeed != 0 || i->vspeed != 0) {
            i->x += i->hspeed;
            i->y += i->vspeed;
            w.touch(*i);
        }
        if (i->gravity != 0) {
            i->hspeed += lengthdir_x(i->gravity, i->gravity_direction);
            i->vspeed += lengthdir_y(i->gravity, i->gravity_direction);
        }
    }
    w.sync();
}

void Runtime::run_collision_phase() {
    World& w = *m_world;
    std::vector<Instance*>& hits = m_hits;
    std::vector<std::pair<Id, Instance*>>& pairs = m_pairs;
    w.each_with(h_collision, [&](Instance& self) {
        const KindInfo& info = m_kinds.info(self.kind());
        if (info.collision_kinds.empty()) return;
        const Id id = self.id();
        Instance* me = &self;
        for (const auto& [other_kind, def] : info.collision_kinds) {
            Box box;
            if (w.find(id) != me || !w.box_of(*me, me->x, me->y, box)) return;
            w.all_meeting(box, other_kind, me, hits);
            pairs.clear();
            for (Instance* o : hits) pairs.push_back({o->id(), o});
            for (const auto& [oid, other] : pairs) {
                if (w.find(id) != me) return;  // destroyed or replaced by an earlier handler
                if (w.find(oid) != other) continue;
                Box a, b;
                if (!w.box_of(*me, me->x, me->y, a) || !w.box_of(*other, other->x, other->y, b) || !a.overlaps(b))
                    continue;
                const CollisionDef& c = info.collisions[def];
                Instance* hit = other;  // clang 14 (Debian's Emscripten) cannot capture a structured binding
                w.call(*me, [&](Instance& x) {
                    w.touch(*hit);
                    c.call(x, *hit);
                });
            }
        }
    });
}

void Runtime::run_animation_phase() {
    World& w = *m_world;
    w.each_with(h_all, [&](Instance& i) {
        if (i.sprite_index == Sprites::none || i.image_speed == 0) return;
        const double n = m_sprites.frames(i.sprite_index);
        if (!(n > 0)) return;
        i.image_index += i.image_speed;
        bool ended = false;
        if (ge(i.image_index, n)) {
            i.image_index -= n * std::floor((i.image_index + k_epsilon) / n);
            ended = true;
        } else if (i.image_index < 0 && !eq(i.image_index, 0)) {
            i.image_index += n * std::ceil(-i.image_index / n);
            ended = true;
        }
        if (std::fabs(i.image_index) < 1e-9) i.image_index = 0;
        if (ended && (i.m_handlers & h_animation_end)) w.call(i, [](Instance& x) { x.on_animation_end(); });
    });
}

void Runtime::run_draw_passes() {
    World& w = *m_world;
    RoomManager& rooms = *m_rooms;
    m_draw.begin_frame();

    auto key = [](double d) { return std::isnan(d) ? 0.0 : d; };
    auto drawable = [&](const Instance* i) { return i->active() && i->visible && rooms.layer_visible(i->m_layer); };
    // Instances by depth (larger behind), ties in instance order. The list is copied because
    // draw handlers may create or deactivate instances.
    m_drawn = w.depth_order();

    // Tile layers and particle systems drawn among the instances at their depths.
    std::vector<DrawOther>& others = m_others;
    others.clear();
    for (size_t l = 0; l < rooms.layers().size(); ++l) {
        const RoomLayer& layer = rooms.layers()[l];
        if (layer.type == RoomLayer::Type::tiles && layer.visible && !layer.tiles.empty())
            others.push_back({layer.depth, static_cast<int>(l), -1});
    }
    for (int s : m_particles.systems()) others.push_back({m_particles.depth(s), -1, s});
    std::stable_sort(others.begin(), others.end(),
                     [](const DrawOther& a, const DrawOther& b) { return a.depth > b.depth; });

    const double vx = m_view.enabled ? m_view.x : 0, vy = m_view.enabled ? m_view.y : 0;
    const double vw = m_view.enabled ? m_view.width : m_draw.sizes().app_width;
    const double vh = m_view.enabled ? m_view.height : m_draw.sizes().app_height;
    auto draw_other = [&](const DrawOther& o) {
        if (o.system >= 0) {
            m_particles.draw(o.system, m_draw);
            return;
        }
        const RoomLayer& layer = rooms.layers()[o.layer];
        const double tw = layer.tile_width, th = layer.tile_height;
        auto draw_tile = [&](const Tile& t) {
            double px = t.column * tw, py = t.row * th;
            if (px + tw <= vx || px >= vx + vw || py + th <= vy || py >= vy + vh) return;
            double xo = m_sprites.xorigin(t.sprite), yo = m_sprites.yorigin(t.sprite);
            m_draw.sprite(t.sprite, t.frame, t.flip_x ? px + tw - xo : px + xo, t.flip_y ? py + th - yo : py + yo,
                          t.flip_x ? -1 : 1, t.flip_y ? -1 : 1);
        };
        const std::vector<Tile>& tiles = layer.tiles;
        if (!(tw > 0 && th > 0) || !std::isfinite(vx + vy + vw + vh)) {
            for (const Tile& t : tiles) draw_tile(t);
            return;
        }
        // The tiles lie row by row, left to right: only the rows and columns in view are visited,
        // in the same order.
        auto row_shown = [&](int row) { return row * th + th > vy; };
        auto row_past = [&](int row) { return row * th >= vy + vh; };
        auto column_shown = [&](int column) { return column * tw + tw > vx; };
        auto at = std::partition_point(tiles.begin(), tiles.end(), [&](const Tile& t) { return !row_shown(t.row); });
        while (at != tiles.end() && !row_past(at->row)) {
            const int row = at->row;
            auto row_end = std::partition_point(at, tiles.end(), [row](const Tile& t) { return t.row == row; });
            at = std::partition_point(at, row_end, [&](const Tile& t) { return !column_shown(t.column); });
            for (; at != row_end && at->column * tw < vx + vw; ++at) draw_tile(*at);
            at = row_end;
        }
    };

    // View 0 fills the application surface, whatever their sizes.
    const double sx = vw > 0 ? m_draw.sizes().app_width / vw : 1, sy = vh > 0 ? m_draw.sizes().app_height / vh : 1;
    m_draw.set_target(Surface::application);
    m_draw.set_offset(vx, vy);
    m_draw.set_scale(sx, sy);
    set_draw_cull(vx, vy, vw, vh);
    size_t o = 0;
    for (Instance* i : m_drawn) {
        while (o < others.size() && others[o].depth >= key(i->depth)) draw_other(others[o++]);
        if (!drawable(i)) continue;
        if (i->m_handlers & h_draw) w.call(*i, [](Instance& x) { x.on_draw(); });
        else i->draw_self();
    }
    while (o < others.size()) draw_other(others[o++]);

    for (Instance* i : m_drawn)
        if ((i->m_handlers & h_draw_end) && drawable(i)) w.call(*i, [](Instance& x) { x.on_draw_end(); });

    m_draw.set_target(Surface::overlay);
    m_draw.set_offset(0, 0);
    m_draw.set_scale(1, 1);
    for (Instance* i : m_drawn)
        if ((i->m_handlers & h_draw_gui) && drawable(i)) w.call(*i, [](Instance& x) { x.on_draw_gui(); });
    m_draw.set_target(Surface::application);
    m_draw.set_offset(vx, vy);
    m_draw.set_scale(sx, sy);
}

// ---- Views ----

void update_view(View& v, double room_width, double room_height) {
    World& w = world();
    Instance* t = nullptr;
    if (v.follow != noone) t = w.find(v.follow);
    else if (v.follow_kind >= 0) t = w.first(v.follow_kind);
    if (!t) return;
    double bx = std::min(v.border_x, v.width / 2), by = std::min(v.border_y, v.height / 2);
    if (t->x - v.x < bx) v.x = t->x - bx;
    else if (v.x + v.width - t->x < bx) v.x = t->x + bx - v.width;
    if (t->y - v.y < by) v.y = t->y - by;
    else if (v.y + v.height - t->y < by) v.y = t->y + by - v.height;
    v.x = std::max(0.0, std::min(v.x, room_width - v.width));
    v.y = std::max(0.0, std::min(v.y, room_height - v.height));
}

View& view() { return runtime().view(); }
RoomArea view_area() {
    const View& v = view();
    if (v.enabled) return {v.x, v.y, v.width, v.height};
    return {0, 0, room_width(), room_height()};
}
ViewOffset& view1() { return runtime().view1(); }

// ---- Accessors ----

World& world() { return runtime().world(); }
Kinds& kinds() { return runtime().kinds(); }
KindId kind_of_slot(int slot, const char* signature) {
    KindId k = runtime().kinds().slot_kind(slot);
    if (k < 0) {
        // The class is named in the signature as "T = <class>".
        std::string_view s(signature);
        size_t from = s.find("T = ");
        if (from != std::string_view::npos) {
            s.remove_prefix(from + 4);
            s = s.substr(0, s.find_first_of(";]"));
        }
        const std::string message = "kind class " + std::string(s) + " is used but was never registered";
        RT_CHECK(false, message.c_str());
    }
    return k;
}
GameState& game_state() { return runtime().game_state(); }
Input& input() { return runtime().input(); }
Audio& audio() { return runtime().audio(); }
Draw& draw() { return runtime().draw_list(); }
Sprites& sprites() { return runtime().sprites(); }
Fonts& fonts() { return runtime().fonts(); }
Particles& particles() { return runtime().particles(); }
IniStore& ini() { return runtime().ini(); }
JsonFiles& json_files() { return runtime().json_files(); }
PageBridge& page() { return runtime().page(); }
Portal& portal() { return runtime().portal(); }
System& system() { return runtime().system(); }
GameService& game_service() { return runtime().game_service(); }
bool dev_mode() { return runtime().dev_mode(); }
int sprite(std::string_view name) { return runtime().sprites().index(name); }
int font(std::string_view name) { return runtime().fonts().find(name); }
int sound(std::string_view name) { return runtime().audio().find(std::string(name)); }

// ---- Instances ----

Instance* create(std::string_view kind_name, double x, double y) {
    KindId k = kinds().find(kind_name);
    if (k < 0) {
        log_message("create: unknown kind \"" + std::string(kind_name) + "\"");
        return nullptr;
    }
    return world().create(k, x, y);
}

void destroy(Id id) {
    if (Instance* i = world().find(id)) i->destroy();
}

bool exists(Id id) { return world().find(id) != nullptr; }

void perform(Instance& inst, Event e) {
    World& w = world();
    if (!inst.alive()) return;
    w.call(inst, [e](Instance& x) {
        int n = static_cast<int>(e);
        if (e >= Event::alarm_0 && e <= Event::alarm_11) return x.on_alarm(n - static_cast<int>(Event::alarm_0));
        if (e >= Event::user_0 && e <= Event::user_15) return x.on_user(n - static_cast<int>(Event::user_0));
        switch (e) {
            case Event::create: return x.on_create();
            case Event::destroy: return x.on_destroy();
            case Event::clean_up: return x.on_clean_up();
            case Event::begin_step: return x.on_begin_step();
            case Event::step: return x.on_step();
            case Event::end_step: return x.on_end_step();
            case Event::left_press: return x.on_left_press();
            case Event::right_press: return x.on_right_press();
            case Event::left_release: return x.on_left_release();
            case Event::mouse_leave: return x.on_mouse_leave();
            case Event::global_left_press: return x.on_global_left_press();
            case Event::global_left_release: return x.on_global_left_release();
            case Event::room_start: return x.on_room_start();
            case Event::room_end: return x.on_room_end();
            case Event::animation_end: return x.on_animation_end();
            case Event::draw: return x.on_draw();
            case Event::draw_end: return x.on_draw_end();
            case Event::draw_gui: return x.on_draw_gui();
            default: return;
        }
    });
}

void deactivate_all() { world().deactivate_all(nullptr); }
void deactivate_all_but(const Instance& keep) { world().deactivate_all(&keep); }
void activate_all() { world().activate_all(); }
void deactivate(Instance& inst) { world().set_active(inst, false); }
void activate(Instance& inst) { world().set_active(inst, true); }
void deactivate_region(double left, double top, double width, double height, bool inside, const Instance* keep) {
    world().set_active_region(left, top, width, height, inside, false, keep);
}
void activate_region(double left, double top, double width, double height, bool inside) {
    world().set_active_region(left, top, width, height, inside, true, nullptr);
}

// ---- Random ----

double irandom(double n) { return runtime().random().whole(n); }
double irandom_range(double a, double b) {
    double lo = std::ceil(std::min(a, b)), hi = std::floor(std::max(a, b));
    return lo + runtime().random().whole(hi - lo);
}
double random(double n) { return runtime().random().real(n); }
double random_range(double a, double b) { return a + runtime().random().next() * (b - a); }
double choose(std::initializer_list<double> values) {
    if (values.size() == 0) return 0;
    size_t i = static_cast<size_t>(runtime().random().next() * values.size());
    return *(values.begin() + std::min(i, values.size() - 1));
}
void randomize() {
    Runtime& r = runtime();
    r.random().set_seed(static_cast<uint64_t>(r.system().now_ms()) * 2654435761ull);
}
void random_set_seed(uint64_t seed) { runtime().random().set_seed(seed); }

// ---- Screen ----

void set_app_surface_size(int width, int height) { runtime().draw_list().set_app_size(width, height); }
void set_overlay_size(int width, int height) { runtime().draw_list().set_overlay_size(width, height); }
int app_surface_width() { return runtime().draw_list().sizes().app_width; }
int app_surface_height() { return runtime().draw_list().sizes().app_height; }
int overlay_width() { return runtime().draw_list().sizes().overlay_width; }
int overlay_height() { return runtime().draw_list().sizes().overlay_height; }
int display_width() { return RuntimeInternal::backend(runtime()).display_width(); }
int display_height() { return RuntimeInternal::backend(runtime()).display_height(); }
int window_width() { return RuntimeInternal::backend(runtime()).window_width(); }
int window_height() { return RuntimeInternal::backend(runtime()).window_height(); }
double device_pixel_ratio() { return RuntimeInternal::backend(runtime()).device_pixel_ratio(); }
void set_canvas_size(int width, int height) {
    RuntimeInternal::backend(runtime()).set_canvas_size(width, height);
    RuntimeInternal::note_canvas(runtime(), width, height, -1, -1);
}
void set_canvas_position(double left, double top) {
    RuntimeInternal::backend(runtime()).set_canvas_position(left, top);
    RuntimeInternal::note_canvas(runtime(), 0, 0, left, top);
}

}  // namespace rt
