#include "overlays/PauseMenu.h"

#include <string>

#include "core/Controls.h"
#include "core/FrameSkip.h"
#include "core/candy_explosion.h"
#include "core/coinhd.h"
#include "core/coinuphd.h"
#include "core/control.h"
#include "core/create_buttons.h"
#include "core/gamepad_bridge.h"
#include "core/goal.h"
#include "core/hit.h"
#include "core/npc.h"
#include "core/npc_death.h"
#include "core/player.h"
#include "core/powerup_hd.h"
#include "core/powerup_shoot.h"
#include "core/solid.h"
#include "core/spring.h"
#include "core/star.h"
#include "core/tomb.h"
#include "core/torch.h"
#include "overlays/Mute.h"
#include "shell/approach.h"
#include "shell/button_face.h"
#include "shell/dummy.h"
#include "shell/focus_navigation.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/portal_calls.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"
#include "shell/transition.h"
#include "shell/two_tone_text.h"

namespace {
constexpr double k_slide = 0.15;        // of the gap to target_y, each end step
constexpr double k_flight_accel = 5;    // upward speed gained each step after resume
constexpr double k_gone_y = -1000;      // above this the menu has flown off
constexpr double k_dim_max = 0.75;
constexpr double k_dim_step = 0.025;
constexpr double k_pause_inset = 100;   // where the pause button stood, from the view's top right
constexpr double k_offstage = -1000;    // where the new touch layout's builder is made
constexpr int k_option_priority = 10;
constexpr int k_focus_priority = 2;

// Alarms and user events
constexpr int k_freeze_alarm = 0;
constexpr int k_resume_event = 0;
constexpr int k_option_event = 10;

// Options
constexpr int k_resume = 0, k_restart = 1, k_controls = 2, k_exit = 3;
constexpr int k_option_count = 4;

// The option rows, from the menu's top left; every bound is strict.
struct Row { double top, bottom, glow_y, caption_y; int text; };
constexpr Row k_rows[k_option_count] = {
    {217, 315, 264, 266, 63}, {330, 426, 374, 380, 64}, {446, 549, 488, 493, 65}, {556, 650, 602, 607, 66}};
constexpr double k_row_left = 31, k_row_right = 393;
constexpr double k_glow_x = 215;
constexpr double k_glow_alpha = 0.2;
constexpr double k_glow_flatten = 0.15;  // off the y scale
constexpr double k_caption_x = 212;
constexpr double k_title_y = 132;
constexpr int k_title_text = 62;
constexpr double k_shade_offset = 2;     // the dark copy, right and down
constexpr double k_draw_lift = 4;        // resume and exit in the ordinary pass

// The second frame's areas (a frame nothing shows).
constexpr double k_frame2_top = 315, k_frame2_bottom = 400;
constexpr double k_frame2_exit_left = 40, k_frame2_exit_right = 114;
constexpr double k_frame2_back_left = 210, k_frame2_back_right = 290;

const uint32_t k_caption_light = rt::make_colour_rgb(255, 199, 114);
const uint32_t k_caption_dark = rt::make_colour_rgb(109, 44, 1);

// The option row under a point given from the menu's top left, -1 for none.
int row_at(double dx, double dy) {
    if (!(dx > k_row_left && dx < k_row_right)) return -1;
    for (int i = 0; i < k_option_count; ++i)
        if (dy > k_rows[i].top && dy < k_rows[i].bottom) return i;
    return -1;
}

// A still copy of every visible instance of these kinds (and their children), kind by kind.
template <class... Kinds> void copy_visible() {
    (rt::each<Kinds>([](rt::Instance& i) { place_dummy(i); }), ...);
}

// A frozen room is left fully awake: the persistent display controller and
// tween runner must not enter the next room inactive.
void leave_room(int number) {
    rt::activate_all();
    rt::room_goto(number);
}

void restart_room() {
    rt::activate_all();
    rt::room_restart();
}

// The dark caption lies down-right of its light copy.
void two_tone(double x, double y, const std::string& text) {
    draw_two_tone_text(x + k_shade_offset, y + k_shade_offset, text, k_caption_dark, k_caption_light, -k_shade_offset,
                       -k_shade_offset);
}
}  // namespace

void PauseMenu::on_create() {
    gameplay_stop();

    const rt::RoomArea view = rt::view_area();
    x = view.x + view.width / 2 - sprite_width() / 2;
    target_y = view.y;
    y = view.y - view.height;
    depth = k_depth;
    image_speed = 0;  // the first frame is the menu

    alarm[k_freeze_alarm] = 1;
    activate = false;
    alpha2 = 0;
    ac = true;

    copy_visible<npc, npc_death, solid, coinhd, powerup_hd, powerup_shoot, goal, spring, star, tomb, torch,
                 candy_explosion, hit, coinuphd>();

    // The resume row glows from the start, on every device.
    h = 1;
    v = 0;
    option = k_resume;
    selected = old_selected = true;

    m_pause_sprite = rt::sprite("sprPause");
    m_glow_sprite = rt::sprite("spr_button_base");
}

void PauseMenu::on_alarm(int n) {
    if (n == k_freeze_alarm) freeze();
}

void PauseMenu::freeze() {
    rt::deactivate_all_but(*this);
    // The copies keep the picture; the hero holds still on `pausa`; the HUD, the
    // pad's keys and the touch controls go on.
    rt::activate<dummy>();
    rt::activate<player>();
    rt::activate<control>();
    rt::activate<gamepad_bridge>();
    rt::activate<Controls>();
    rt::create<Mute>(0, 0);
}

void PauseMenu::on_begin_step() {
    // The flight and the resume work begin the step after resume, whether the
    // pointer (before the step) or a key (in it) chose it.
    if (!global::pausa) {
        vspeed -= k_flight_accel;
        event_user(k_resume_event);
    }
    if (y < k_gone_y) destroy();
}

void PauseMenu::on_destroy() {
    // The toggle goes with the menu, also when the hero's culling caught it above the room.
    for (rt::Instance* i : rt::world().all())
        if (i->alive() && i->is<Mute>()) i->destroy();
}

void PauseMenu::on_user(int n) {
    if (n == k_resume_event) resume_work();
    else if (n == k_option_event) carry_out(option, true);
}

void PauseMenu::resume_work() {
    if (activate) return;
    rt::destroy_all<dummy>();
    rt::activate_all();
    rt::create<FrameSkip>(0, 0);
    gameplay_start();
    activate = true;
}

void PauseMenu::on_step() {
    alpha2 = approach(alpha2, ac ? k_dim_max : 0, k_dim_step);
    // Only while the menu holds the level: after resume the arrows and Space
    // steer the hero again and must not work the flying toggle.
    if (!global::pausa) return;
    pointer_focus();
    if (keyboard_focus_mode()) navigate();
}

void PauseMenu::pointer_focus() {
    const rt::Input& in = rt::input();
    if (!in.mouse_held(rt::MouseButton::left)) return;
    const double px = in.mouse_room_x(), py = in.mouse_room_y();
    if (!box().contains(px, py)) return;
    const int row = row_at(px - x, py - y);
    if (row >= 0) {
        selected = true;
        option = v = row;
        h = 1;
    }
    if (selected && !old_selected) play_sound("sfx_doublejump", k_focus_priority);
    old_selected = selected;
}

void PauseMenu::navigate() {
    const rt::Input& in = rt::input();
    if (in.key_pressed(rt::key::left)) {
        h = h == 1 ? 0 : 1;
        v = 0;
    }
    if (in.key_pressed(rt::key::right)) {
        h = h == 0 ? 1 : 0;
        v = 0;
    }
    if (in.key_pressed(rt::key::up) || in.key_pressed(rt::key::down)) {
        v = move_focus_cell(v, k_option_count, false);
        old_selected = false;  // the tick sounds at every move
    }
    if (h == 0) {
        v = 0;
        selected = false;
        rt::each<Mute>([](Mute& m) { m.selected = true; });
    } else if (h == 1) {
        clear_button_focus();
        selected = true;
        option = v;
    }
    run_focus_loop();

    if (selected) {
        if (!old_selected) play_sound("sfx_doublejump", k_focus_priority);
        if (in.key_pressed(rt::key::enter) || in.key_pressed(rt::key::space)) {
            event_user(k_option_event);
            play_sound("sfx_coin", k_focus_priority);
        }
    }
    old_selected = selected;
}

void PauseMenu::on_left_release() {
    if (!global::pausa) return;
    const rt::Input& in = rt::input();
    const double dx = in.mouse_room_x() - x, dy = in.mouse_room_y() - y;
    if (rt::sprites().frame_of(sprite_index, image_index) == 0) {
        const int row = row_at(dx, dy);
        if (row >= 0) carry_out(row, false);
        return;
    }
    if (!(dy > k_frame2_top && dy < k_frame2_bottom)) return;
    if (dx > k_frame2_exit_left && dx < k_frame2_exit_right) {
        play_sound("sfx_death", k_option_priority);
        leave_room(room::menu);
    } else if (dx > k_frame2_back_left && dx < k_frame2_back_right) {
        image_index = 0;
    }
}

void PauseMenu::on_global_left_release() {
    selected = old_selected = false;
    h = 2;  // no glow until an arrow key is pressed
}

void PauseMenu::carry_out(int choice, bool by_key) {
    if (!global::pausa || rt::sprites().frame_of(sprite_index, image_index) != 0) return;
    switch (choice) {
        case k_resume:
            global::pausa = false;
            rt::activate_all();
            play_sound("sfx_coin", k_option_priority);
            ac = false;
            break;
        case k_restart: restart_level(); break;
        case k_controls: switch_controls(); break;
        case k_exit:
            if (by_key) gameplay_stop();
            play_sound("sfx_death", k_option_priority);
            leave_room(room::menu);  // `pausa` stays: the next level's controller clears it
            break;
        default: break;
    }
}

void PauseMenu::restart_level() {
    // A restart costs a life in both modes while one is left; free play restarts for free without.
    if (rt::gt(rt::lives(), 0)) {
        rt::lives() -= 1;
        {
            SaveFile save;
            save.write(save_key::lives, rt::lives());
        }
        global::coins = 0;
        rt::score() = 0;
        play_sound("sfx_death", k_option_priority);
        restart_room();
        return;
    }
    const control* level = rt::first<control>();
    if (!level || rt::eq(level->easy, 1)) {  // without a controller the level counts as free play
        restart_room();
        play_sound("sfx_coin", k_option_priority);
        return;
    }
    play_sound("sfx_death", k_option_priority);  // a classic run with no lives: the menu stays
}

void PauseMenu::switch_controls() {
    {
        SaveFile save;
        const double layout = save.read(save_key::controls, 0);
        save.write(save_key::controls, rt::eq(layout, 0) ? 1 : 0);
    }
    play_sound("sfx_coin", k_option_priority);
    // Only the touch layout is rebuilt: the pause button stays, so play never goes on without it.
    rt::destroy_all<Controls>();
    rt::create<create_buttons>(k_offstage, k_offstage);
}

void PauseMenu::on_end_step() { y = smooth_approach(y, target_y, k_slide); }

// ---- Drawing ----

void PauseMenu::draw_captions(double lift) const {
    rt::Draw& d = rt::draw();
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    d.set_alpha(1);
    d.set_font(rt::font("font_cookies_biggest"));
    two_tone(x + k_caption_x, y + k_title_y, localized_text(k_title_text));
    d.set_font(rt::font("font_cookies_big"));
    for (int i = 0; i < k_option_count; ++i) {
        const double raise = i == k_resume || i == k_exit ? lift : 0;
        two_tone(x + k_caption_x, y + k_rows[i].caption_y - raise, localized_text(k_rows[i].text));
    }
}

void PauseMenu::on_draw() {
    // Under the dimming: the pause button's picture where the frozen button stands, and the captions.
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    const rt::RoomArea view = rt::view_area();
    d.sprite(m_pause_sprite, 0, view.x + view.width - k_pause_inset, view.y + k_pause_inset);
    draw_captions(k_draw_lift);
    d.set_state(saved);
}

void PauseMenu::on_draw_end() {
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    draw_black_cover(0, 0, rt::room_width(), rt::room_height(), alpha2);
    if (selected && option >= 0 && option < k_option_count) {
        const double cx = x + k_glow_x, cy = y + k_rows[option].glow_y;
        draw_glow(m_glow_sprite, image_index, cx, cy, image_xscale, image_yscale - k_glow_flatten, 0, rt::c_white,
                  k_glow_alpha * image_alpha);
    }
    draw_self();
    draw_captions(0);
    d.set_state(saved);
}
