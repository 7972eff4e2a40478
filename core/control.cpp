#include "core/control.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/Controls.h"
#include "core/create_buttons.h"
#include "core/hide_event.h"
#include "core/player.h"
#include "shell/Rotate.h"
#include "shell/canvas_calls.h"
#include "shell/fadein.h"
#include "shell/fm_display.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {

constexpr double k_particle_depth = -10000000;   // in front of everything
constexpr double k_wide_display = 1.9;           // aspect ratio past which the HUD moves inward
constexpr double k_wide_inset = 20;
constexpr double k_hud_fade_zone = 180;          // hero this close to the view top dims the HUD
constexpr double k_hud_dim = 0.2;
constexpr double k_hud_fade_step = 0.05;
constexpr double k_hud_hide_step = 0.01;
constexpr uint32_t k_shadow = 4210752;
constexpr int k_tutorial_title = 66;  // + t
constexpr int k_level_title = 71;     // + n
constexpr int k_text_score = 48, k_text_coins = 49, k_text_lives = 50, k_text_highscore = 51;
constexpr int k_max_start_lives = 2;
constexpr double k_canvas_base = 1200;
// A carried coin count beyond this is none a run could hold: the counter must still take
// every coin of the level and a doubling.
constexpr int k_most_carried_coins = 1000000000;

// Nothing arms it: on desktop it would rebuild the touch controls.
constexpr int k_rebuild_buttons_alarm = 10;

// The coins a classic run carries into its next level, as saved: a part coin is cut off, and a
// count that is none (not a number, or past k_most_carried_coins either way) carries nothing.
int carried_coins(double saved) {
    const std::optional<int> n = rt::checked_int(saved);
    return n && std::abs(*n) <= k_most_carried_coins ? *n : 0;
}

// Rooms that show no HUD even where a controller stands.
bool hudless_room(int number) {
    return number == room::menu || number == room::rm_settings || number == room::rm_shop ||
           number == room::level_select || number == room::rm_press ||
           (number >= room::world1_menu && number < room::world1_menu + k_world_count);
}

// A HUD label followed by its number as a whole number. Four are drawn every frame and they
// seldom change, so each label's text is made again only when its words or its number do.
const std::string& counter_text(int label, double value) {
    struct Made {
        std::string_view words;
        double number;
        std::string text;
    };
    static std::vector<Made> made;
    const std::string_view words = localization(label).value_or("");
    const double number = std::round(value);
    for (Made& m : made) {
        if (m.words.data() != words.data() || m.words.size() != words.size()) continue;
        if (!(m.number == number)) m = {words, number, std::string(words) + rt::number_text(number)};
        return m.text;
    }
    made.push_back({words, number, std::string(words) + rt::number_text(number)});
    return made.back().text;
}

}  // namespace

const std::array<std::vector<std::string_view>, 6> k_shop_backdrops{{
    {"Tiles_1", "Tiles_2", "Tiles_3", "Backgrounds_3"},
    {"Tiles_5", "Backgrounds_4"},
    {"Tiles_4", "Tiles_6", "Tiles_7", "Backgrounds_5"},
    {"Tiles_8", "Backgrounds_1"},
    {"Tiles_9", "Backgrounds_2", "Tiles_10", "Instances_1"},
    {"Assets_1", "Tiles_12", "Backgrounds_6"},
}};

namespace {

// Text with its dark shadow 2 px right and down.
void shadowed_text(rt::Draw& d, double x, double y, const std::string& s, double alpha) {
    d.set_alpha(alpha);
    d.set_colour(k_shadow);
    d.text(x + 2, y + 2, s);
    d.set_colour(rt::c_white);
    d.text(x, y, s);
}

}  // namespace

void setup_confetti_type(rt::ParticleType& t, bool more, int sprite) {
    t.sprite = sprite;
    t.random_frame = true;
    t.animate = t.stretch = false;
    t.size_min = 0.4, t.size_max = 0.8, t.size_incr = 0, t.size_wiggle = 0;
    t.speed_min = more ? 7 : 6, t.speed_max = more ? 11 : 10, t.speed_incr = -0.3, t.speed_wiggle = 0;
    t.dir_min = 0, t.dir_max = 360, t.dir_incr = 0, t.dir_wiggle = 30;
    t.gravity = 0.4, t.gravity_dir = 270;
    t.orient_min = 0, t.orient_max = 360, t.orient_incr = 0, t.orient_wiggle = more ? 30 : 45;
    t.orient_relative = false;
    t.life_min = more ? 40 : 50, t.life_max = more ? 60 : 80;
}

double control::room_best_score() const {
    SaveFile save;
    if (auto t = room_tutorial(rt::room())) return save.read(tutorial_best_score_key(*t), 0);
    if (auto n = room_world_level(rt::room())) return save.read(level_best_score_key(*n), 0);
    return 0;
}

void control::on_create() {
    note_browser();
    // Confetti for the level complete screen
    rt::Particles& parts = rt::particles();
    m_system = parts.system_create(k_particle_depth);
    m_confetti = parts.type_create();
    m_more_confetti = parts.type_create();
    int sprite = rt::sprite("spr_confetti");
    setup_confetti_type(parts.type(m_confetti), false, sprite);
    setup_confetti_type(parts.type(m_more_confetti), true, sprite);
    global::particles = m_system;
    global::partTypeConfetti = m_confetti;
    global::partTypeMoreConfetti = m_more_confetti;

    // Title
    if (auto t = room_tutorial(rt::room())) level_text = localized_text(k_tutorial_title + *t);
    else if (auto n = room_world_level(rt::room())) level_text = localized_text(k_level_title + *n);
    else level_text.clear();

    dissapear = 0;
    int dw = rt::display_width(), dh = rt::display_height();
    side_inset = (dh > 0 && static_cast<double>(dw) / dh > k_wide_display) ? k_wide_inset : 0;
    global::pausa = false;

    // Lives, play mode, the score and coins the level starts with, the best score
    {
        SaveFile save;
        rt::lives() = rt::clamp(save.read(save_key::lives, 2), 0, k_max_start_lives);
        easy = save.read(save_key::easy, 1);
        rt::score() = 0;
        global::coins = 0;
        if (rt::eq(easy, 0)) {
            if (auto n = room_world_level(rt::room())) {
                int w = level_world(*n);
                rt::score() = save.read(world_score_key(w), 0);
                global::coins = carried_coins(save.read(world_coins_key(w), 0));
            }
        }
    }
    best_score = room_best_score();
    m_first_step = true;
}

void control::note_browser() {
    noted_width = rt::window_width();
    noted_height = rt::window_height();
}

void control::on_room_start() {
    // A controller lives in one room: a later room start is the room resuming after a
    // persistent detour (the orientation room), which must find the level as it was left.
    if (m_room_started) return;
    m_room_started = true;
    dissapear = 0;
    if (rt::eq(easy, 1)) {
        rt::score() = 0;
        global::coins = 0;
    }
    best_score = room_best_score();
    if (rt::room() == room::rm_shop) show_shop_backdrop();
}

void control::show_shop_backdrop() {
    const auto& layers = k_shop_backdrops[static_cast<size_t>(rt::irandom(k_shop_backdrops.size() - 1))];
    for (std::string_view name : layers) rt::layer_set_visible(name, true);
}

void control::on_step() {
    player* hero = rt::first<player>();

    // Canvas refit while no hero does it (it has no effect: the display controller fits the canvas)
    if (!hero && (rt::window_width() != noted_width || rt::window_height() != noted_height)) {
        note_browser();
        canvas_fullscreen(k_canvas_base);
    }

    // Rotate overlay on a phone held upright
    if (fm_mobile() && rt::window_width() < rt::window_height()) {
        // The overlay freezes every other instance, this one too, so one stands at a time.
        if (!rt::exists<Rotate>()) rt::create<Rotate>(x, y);
    }

    if (m_first_step) {
        m_first_step = false;
        rt::create<fadein>(x, y);
    }

    // HUD alpha
    if (dissapear == 1) {
        if (rt::gt(image_alpha, 0)) image_alpha -= k_hud_hide_step;
    } else if (hero) {
        if (hero->y - rt::view_area().y < k_hud_fade_zone) {
            if (rt::gt(image_alpha, k_hud_dim)) image_alpha -= k_hud_fade_step;
        } else if (rt::lt(image_alpha, 1)) {
            image_alpha += k_hud_fade_step;
        }
    }
}

void control::on_user(int n) {
    if (n == k_hide_event) dissapear = 1;
}

void control::on_alarm(int n) {
    if (n == k_rebuild_buttons_alarm && !global::mobile) {
        rt::destroy_all<Controls>();
        if (rt::room() != room::menu) rt::create<create_buttons>(0, 0);
    }
}

void control::on_draw_end() {
    if (hudless_room(rt::room())) return;
    const rt::RoomArea v = rt::view_area();
    double vx = v.x, vy = v.y, vw = v.width;
    double a = image_alpha;

    rt::Draw& d = rt::draw();
    d.set_font(rt::font("font_cookies"));
    d.set_valign(rt::VAlign::top);

    d.set_halign(rt::HAlign::centre);
    shadowed_text(d, vx + vw / 2, vy + 2, level_text, a);
    shadowed_text(d, vx + vw / 2, vy + 40, counter_text(k_text_score, rt::score()), a);

    d.set_halign(rt::HAlign::right);
    shadowed_text(d, vx + vw - 30 - side_inset, vy + 2, counter_text(k_text_coins, global::coins), a);

    d.set_halign(rt::HAlign::left);
    if (rt::eq(easy, 0))
        shadowed_text(d, vx + 30 + side_inset, vy + 2, counter_text(k_text_lives, rt::lives()), a);
    else if (rt::eq(easy, 1))
        shadowed_text(d, vx + 30 + side_inset, vy + 2, counter_text(k_text_highscore, best_score), a);

    d.set_alpha(1);
}

void control::on_clean_up() {
    // Only our own handles: the next room's controller may already have made its own.
    rt::Particles& parts = rt::particles();
    parts.system_destroy(m_system);
    if (parts.type_exists(m_confetti)) parts.type_destroy(m_confetti);
    if (parts.type_exists(m_more_confetti)) parts.type_destroy(m_more_confetti);
    if (global::particles == m_system) global::particles = -1;
    if (global::partTypeConfetti == m_confetti) global::partTypeConfetti = -1;
    if (global::partTypeMoreConfetti == m_more_confetti) global::partTypeMoreConfetti = -1;
}
