// The hero: creation from the save file, the ordered step (input, run,
// walls, jumps, contacts, landing, shot, pose, death, platforms), its alarms,
// the activation culling around the view and the layered drawing.
#include "core/player.h"

#include <cmath>

#include "core/body_motion.h"
#include "core/block.h"
#include "core/checkpoint.h"
#include "core/Controls.h"
#include "core/FrameSkip.h"
#include "core/control.h"
#include "core/create_buttons.h"
#include "core/emptyhd.h"
#include "core/enemy_kinds.h"
#include "core/fireball.h"
#include "core/movingh.h"
#include "core/movingv.h"
#include "core/npc.h"
#include "core/gamepad_bridge.h"
#include "core/oneway.h"
#include "shell/overlay_kinds.h"
#include "core/player_death.h"
#include "core/solid.h"
#include "core/spring.h"
#include "core/turnaround.h"
#include "shell/ad_controller.h"
#include "shell/fadein.h"
#include "shell/canvas_calls.h"
#include "shell/fm_display.h"
#include "shell/globals.h"
#include "shell/portal_calls.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"
#include "shell/transition.h"
#include "shell/view_fit.h"

namespace {

// Tuning
constexpr double k_base_speed = 8;          // + run upgrade / 2
constexpr double k_run_factor = 1.3;        // top speed while Z is held
constexpr double k_base_jump = -25;         // - jump upgrade / 1.5
constexpr double k_gravity = 1.4;
constexpr double k_accel = 0.4;
constexpr double k_idle_anim = 0.15;
constexpr double k_friction = 0.9;          // motionspd factor with no direction held
constexpr double k_recoil_decay = 0.85;
constexpr double k_air_jump_factor = 1.2;   // air jump: jumpsp / 1.2
constexpr double k_stomp_factor = 2;        // stomp bounce: jumpsp / 2
constexpr double k_star_kill_factor = 4;    // star kill bounce: jumpsp / 4
constexpr double k_spring_factor = 1.5;
constexpr double k_jump_cut = 1.7;
constexpr double k_fall_cap = 45;
constexpr double k_small_scale = 0.8;
constexpr double k_stomp_score = 200;
constexpr int k_hurt_steps = 60;
constexpr int k_spring_steps = 10;
constexpr double k_spring_anim = 0.5;
constexpr int k_shot_cooldown = 20;
constexpr double k_shot_speed = 12;
constexpr double k_shot_hop = -12;
constexpr double k_shot_push = 12;
constexpr double k_edge = 5;                // the room's sides stop the hero 5 px in
constexpr double k_ride_probe = 15;         // a horizontal platform is ridden within 15 px below
constexpr double k_lift_out = 5.5;          // inside a vertical platform: raised this much a step
constexpr double k_run_anim = 0.3, k_run_anim_min = 0.1;
constexpr int k_cull_steps = 10;
constexpr double k_cull_left = 600, k_cull_right = 2400, k_cull_top = -600;
constexpr double k_revive_square = 1000;

// Alarms (k_blink_alarm is in player.h: the pickups arm it too)
constexpr int k_control_alarm = 1;  // gives the input back; nothing arms it
constexpr int k_cull_alarm = 2;     // the activation culling, every k_cull_steps
constexpr int k_shot_alarm = 3;     // counts shoot_alarm down, one a step
constexpr int k_bounce_alarm = 5;   // a spring's bounce ends
constexpr int k_canvas_alarm = 8;   // after a view sizing; does nothing: the web runtime centres the canvas
constexpr int k_view_alarm = 9;     // sizes the view one step after creation
constexpr int k_revive_alarm = 10;  // clears the enemies around a revived hero

// The stick's dead zone (keys and pad buttons: runtime/keys.h)
constexpr double k_stick_dead = 0.3;

struct Signals {
    bool right = false, left = false, jump = false, jump_released = false, shoot = false, run = false;
};

Signals read_signals() {
    const rt::Input& in = rt::input();
    const int pad = global::pad;
    Signals s;
    namespace key = rt::key;
    namespace button = rt::pad_button;
    s.right = in.key_held(key::right) || in.pad_held(pad, button::dpad_right) || in.pad_axis(0, 0) >= k_stick_dead;
    s.left = in.key_held(key::left) || in.pad_held(pad, button::dpad_left) || in.pad_axis(0, 0) <= -k_stick_dead;
    s.jump = in.key_pressed(key::space) || in.pad_pressed(pad, button::face1);
    s.jump_released = in.key_released(key::space) || in.pad_released(pad, button::face1);
    s.shoot = in.key_pressed(key::z) || in.pad_pressed(pad, button::face3) || in.pad_pressed(pad, button::face2);
    s.run = in.key_held(key::z);  // a pad never makes the hero run
    return s;
}

// The touch controls and the pause button, built for the current screen size.
void create_level_buttons(double x, double y) {
    rt::create<create_buttons>(x, y);
    overlays::pause_button.create(x, y);
}

}  // namespace

// ---- Creation ----

void player::on_create() {
    gameplay_start();

    base_size = base_width = 1200;
    base_height = 720;
    ideal_width = 1200;
    ideal_height = 720;
    if (global::mobile) canvas_fullscreen2(base_size);

    alarm[k_view_alarm] = 1;

    {
        SaveFile save;
        posx = save.read(save_key::deathxpos, 0);
        posy = save.read(save_key::deathypos, 0);
        revive = rt::truthy(save.read(save_key::revive, 0)) ? 1 : 0;
        if (revive == 1) {
            // A room without checkpoints keeps the placed start.
            if (checkpoint* cp = rt::nearest<checkpoint>(posx, posy)) {
                x = cp->x;
                y = cp->y;
            }
            save.write(save_key::revive, 0);
            alarm[k_revive_alarm] = 1;
        }
        player_choice = read_player(save);
        head_costume = read_hat(save);
        costume = read_suit(save);
        jump_upgrade = read_upgrade(save, save_key::jump_upgrade);
        run_upgrade = read_upgrade(save, save_key::run_upgrade);
    }

    create_level_buttons(0, 0);

    alarm[k_cull_alarm] = 1;  // first culling pass

    truesp = walksp = k_base_speed + run_upgrade / 2.0;
    jumpsp = k_base_jump - jump_upgrade / 1.5;
    grav = k_gravity;
    animsp = k_idle_anim;
    jumps = jumps_used = 1;
    hp = truehp;
    shoot = trueshoot;
    accel = k_accel;
    dir = 1;
    death = thrown = stopcontrol = damaged = invincible = vswitch = shoot_alarm = 0;
    hsp = vsp = motionspd = shootspd = 0;
    hero = 1;

    look_up_layers(*this, player_choice, head_costume, costume);

    if (place_meeting<solid>(x, y + 1)) {
        grounded = 1;
        set_pose_sprite(spriteidle, true);
    } else {
        grounded = 0;
        set_pose_sprite(spritejump, true);
    }
    image_speed = animsp;
}

void player::set_pose_sprite(int sprite_number, bool restart) {
    const int index = rt::sprites().index_of_number(sprite_number);
    if (sprite_index != index) {
        sprite_index = index;
        if (restart) image_index = 0;
    }
}

// ---- Step ----

void player::on_step() {
    // Pause
    if (global::pausa) {
        hspeed = vspeed = 0;
        if (!rt::exists<question>()) image_speed = 0;
        return;
    }

    display_upkeep();

    // Size
    const double size = hp == 0 ? k_small_scale : 1;
    image_yscale = size;
    image_xscale = dir == 1 ? size : -size;

    // Input
    Signals in = read_signals();
    if (stopcontrol == 1) in.right = in.left = in.jump = in.jump_released = in.shoot = false;
    walksp = in.run ? truesp * k_run_factor : truesp;

    // Horizontal speed
    if (in.right && !in.left) motionspd = std::min(motionspd + accel, walksp);
    else if (in.left && !in.right) motionspd = std::max(motionspd - accel, -walksp);
    if (in.right && in.left) in.right = in.left = false;  // both held count as neither
    const bool neither = !in.right && !in.left;
    if (neither) motionspd *= k_friction;
    if (rt::gt(motionspd, 0)) {
        hsp = motionspd;
        dir = 1;
        image_xscale = std::abs(image_xscale);
    } else if (rt::lt(motionspd, 0)) {
        hsp = motionspd;
        dir = 0;
        image_xscale = -std::abs(image_xscale);
    }
    if (neither && rt::le(std::abs(motionspd), accel)) hsp = 0;

    // Walls: a one-way platform at the trial position never blocks
    {
        const double move = hsp + shootspd;
        if (place_meeting<solid>(x + move, y) && !place_meeting<oneway>(x + move, y)) {
            if (move != 0) {
                const double step = move > 0 ? 1 : -1;
                creep<solid>(*this, static_cast<int>(step), 0, std::abs(move));
            }
            hsp = shootspd = motionspd = 0;
        }
        x += hsp + shootspd;
        // Exact: a tolerant test would leave a push of 1e-5 px a step that never ends.
        if (shootspd != 0) shootspd *= k_recoil_decay;
    }

    // Only the landing test below sets it again, so gravity acts on a standing hero too
    grounded = 0;

    // Bounce end
    if (rt::ge(vsp, 0)) thrown = 0;

    // Jump, or air jump
    if (in.jump && place_meeting<solid>(x, y + 1) && rt::eq(vsp, 0)) {
        vsp = jumpsp;
        play_sound("sfx_jump");
    } else if (jumps_used > 0 && grounded == 0 && in.jump && thrown == 0) {
        if (in.left && !in.right) motionspd = -walksp;
        if (in.right && !in.left) motionspd = walksp;
        vsp = jumpsp / k_air_jump_factor;
        play_sound("sfx_doublejump");
        --jumps_used;
    }

    // Enemy contact: a stomp from above, else hurt; a star kills whatever it touches
    if (npc* enemy = instance_place<npc>(x, y)) {
        if (rt::gt(enemy->y, y) && (rt::gt(vsp, 0) || enemies::piranha.exists())) {
            enemy->death = 1;
            rt::score() += k_stomp_score;
            vsp = jumpsp / k_stomp_factor;
            thrown = 1;
        } else {
            hurt();
        }
        if (invincible == 1) {
            enemy->death = 1;
            rt::score() += k_stomp_score;
            vsp = jumpsp / k_star_kill_factor;
            thrown = 1;
        }
    }

    // Spring
    if (spring* s = instance_place<spring>(x, y)) {
        s->image_speed = k_spring_anim;
        play_sound("sfx_spring");
        vsp = jumpsp * k_spring_factor;
        thrown = 1;
        alarm[k_bounce_alarm] = k_spring_steps;
        jumps_used = jumps;
    }

    // Jump cut
    if (in.jump_released && grounded == 0 && thrown == 0 && rt::lt(vsp, -1)) vsp /= k_jump_cut;

    // Standing on a bumped block
    if (stands_on_bumped_block(*this)) {
        vsp = k_bump_throw;
        thrown = 1;
    }

    vsp += grav;

    // Ceiling: bump one block; a one-way platform there lets the hero through
    if (rt::lt(vsp, 0) && place_meeting<solid>(x, y + vsp) && !place_meeting<oneway>(x, y + vsp)) {
        bump_block_overhead(*this, vsp);
        creep<solid>(*this, 0, -1, -vsp);
        vsp = 0;
    }

    // Landing: not on a one-way platform the hero is already inside from below
    if (rt::ge(vsp, 0) && place_meeting<solid>(x, y + vsp + 1)) {
        oneway* inside = instance_place<oneway>(x, y);
        if (!inside || rt::ge(inside->y, y)) {
            creep<solid>(*this, 0, 1, vsp + 1);
            grounded = 1;
            vsp = 0;
        }
    }
    y += vsp;
    vsp = std::min(vsp, k_fall_cap);  // capped after the move

    // Shot, with a recoil hop and push
    if (in.shoot && shoot_alarm <= 0 && shoot == 1) {
        shoot_alarm = k_shot_cooldown;
        alarm[k_shot_alarm] = 1;
        const double s = dir == 1 ? 1 : -1;
        if (fireball* shot = rt::create<fireball>(x + 8 * s, y - 40)) shot->hspeed = k_shot_speed * s;
        vsp = k_shot_hop;
        shootspd = -k_shot_push * s;
    }

    // Pose and animation
    if (grounded == 1 && rt::gt(std::abs(hsp), 0.5)) {
        set_pose_sprite(spriterun, true);
        image_speed = std::max(k_run_anim * std::abs(hsp) / walksp, k_run_anim_min);
    } else if (grounded == 1) {
        set_pose_sprite(spriteidle, true);
        image_speed = animsp;
    } else {
        set_pose_sprite(spritejump, false);
        image_speed = 0;
        image_index = airborne_frame(vsp);
    }

    // Room edges
    const double right_edge = rt::room_width() - k_edge;
    if (rt::le(x, k_edge) || rt::ge(x, right_edge)) {
        x = std::clamp(x, k_edge, std::max(k_edge, right_edge));
        hsp = motionspd = 0;
    }

    if (grounded == 1) jumps_used = jumps;

    // Death
    if (rt::gt(y, rt::room_height()) || hp < 0) death = 1;
    if (death == 1) {
        if (player_death* body = rt::create<player_death>(x, y))
            body->sprite_index = rt::sprites().index_of_number(spritedead);
        destroy();
        return;
    }

    // Moving platforms
    if (rt::exists<movingh>()) {
        movingh* near = rt::nearest<movingh>(x, y);
        hspeed = place_meeting<movingh>(x, y + k_ride_probe) && near ? near->xmov : 0;
    }
    if (rt::exists<movingv>()) {
        movingv* near = rt::nearest<movingv>(x, y);
        if (place_meeting<movingv>(x, y + 1) && near) {
            vspeed = near->ymov;
            grav = 0;
        } else {
            vspeed = 0;
            grav = k_gravity;
        }
    }
    if (place_meeting<movingv>(x, y)) y -= k_lift_out;

    // Push-out of ground the hero sank into
    if (place_meeting<solid>(x, y) && place_meeting<solid>(x, y + 1)) y -= 1;
}

// ---- Display upkeep and culling ----

void player::display_upkeep() {
    if (global::mobile && (rt::window_width() != ideal_width || rt::window_height() != ideal_height)) {
        ideal_width = rt::window_width();
        ideal_height = rt::window_height();
        canvas_fullscreen2(base_size);
        rt::destroy_all<Controls>();
        overlays::pause_button.destroy_all();
        create_level_buttons(x, y);
    }
    if (!global::mobile) canvas_fullscreen2(base_width);
    // Culling may have caught these; they must run every step.
    rt::activate<control>();
    rt::activate<gamepad_bridge>();
    rt::activate<FrameSkip>();
    rt::activate<ad_controller>();
    rt::activate<fm_display>();
}

void player::cull() {
    if (!global::pausa) {
        rt::deactivate_all_but(*this);
        const rt::View& v = rt::view();
        rt::activate_region(v.x - k_cull_left, k_cull_top, k_cull_left + k_cull_right,
                            rt::room_height() - k_cull_top, true);
        overlays::pause_button.activate();
        rt::activate<Controls>();
        rt::activate<emptyhd>();
        enemies::piranha.activate();
        rt::activate<turnaround>();
        // The level's fade-in and a running room change must never freeze.
        rt::activate<fadein>();
        rt::activate<Transition>();
        // Nor may a persistent instance (the tween runner): it would enter every later room inactive.
        for (rt::Instance* i : rt::world().all())
            if (i->persistent) rt::activate(*i);
    }
    alarm[k_cull_alarm] = k_cull_steps;
}

void player::size_view() {
    aspect_ratio = std::max(static_cast<double>(rt::display_width()) / std::max(1, rt::display_height()), 4.0 / 3.0);
    const ViewSize fitted = fit_view_to_display();
    ideal_width = fitted.width;
    ideal_height = fitted.height;
    rt::View& v = rt::view();
    alarm[k_canvas_alarm] = 1;
    v.border_x = ideal_width / 2.2;
    v.border_y = ideal_height / 3.0;
}

void player::revive_clean_up() {
    const double half = k_revive_square / 2;
    rt::activate_region(x - half, y - half, k_revive_square, k_revive_square, true);
    rt::each<npc>([](npc& e) {
        e.death = 1;
        e.dead = 1;
    });
}

// ---- Alarms ----

void player::on_alarm(int n) {
    switch (n) {
    case k_blink_alarm:
        damaged = 0;
        invincible = 0;
        rt::audio().set_pitch(rt::sound("song_pumbo_ninja"), 1);
        break;
    case k_control_alarm: stopcontrol = 0; break;
    case k_cull_alarm: cull(); break;
    case k_shot_alarm:
        if (shoot_alarm > 0) {
            --shoot_alarm;
            alarm[k_shot_alarm] = 1;
        }
        break;
    case k_bounce_alarm: thrown = 0; break;
    case k_canvas_alarm: break;
    case k_view_alarm: size_view(); break;
    case k_revive_alarm: revive_clean_up(); break;
    default: break;
    }
}

// ---- Developer keys ----

void player::on_key_press(int key) {
    if (!rt::dev_mode()) return;
    if (key == rt::key::o) {
        // A random look, shown from the next draw; nothing is saved.
        const int h = 1 + static_cast<int>(rt::irandom(3));
        const int t = static_cast<int>(rt::irandom(5));
        const int s = static_cast<int>(rt::irandom(4));
        look_up_layers(*this, h, t, s);
    } else if (key == rt::key::i) {
        // At once, without the fade: one of tutorials 2-5 and levels 1-27.
        rt::room_goto(developer_jump_room(static_cast<int>(rt::irandom(k_developer_jump_max))));
    }
}

// ---- Drawing ----

bool hero_pose_of(const player& hero, HeroPose& pose) {
    rt::Sprites& s = rt::sprites();
    if (hero.sprite_index == s.index_of_number(hero.spriterun)) pose = HeroPose::run;
    else if (hero.sprite_index == s.index_of_number(hero.spriteidle)) pose = HeroPose::idle;
    else if (hero.sprite_index == s.index_of_number(hero.spritejump)) pose = HeroPose::jump;
    else return false;
    return true;
}

void player::on_draw() {
    if (damaged == 1) {
        vswitch = vswitch == 0 ? 1 : 0;
        if (vswitch == 0) return;  // a damaged hero shows on every other frame
    }
    HeroPose pose;
    if (!hero_pose_of(*this, pose)) return;
    draw_hero_pose(*this, pose, image_index, x, y, image_xscale, image_yscale);
}

void player::hurt() {
    if (damaged != 0 || invincible != 0) return;
    play_sound("sfx_damage");
    --hp;
    shoot = 0;
    damaged = 1;
    alarm[k_blink_alarm] = k_hurt_steps;
}
