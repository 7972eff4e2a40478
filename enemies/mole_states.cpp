// The mole's cycle: appear, idle, attack, dig, and appear again elsewhere.
#include "enemies/mole_states.h"

#include "core/player.h"
#include "core/solid.h"
#include "enemies/hero_facing.h"
#include "enemies/rock.h"

namespace {
constexpr double k_anim = 0.2;
constexpr double k_wander = 400;        // px either way from where it last was
constexpr double k_ground_left = -160;  // it needs ground this far to its left...
constexpr double k_headroom = -64;      // ...and no solid this far above
constexpr double k_throw_frame = 5;
constexpr double k_rock_dx = 10;
constexpr double k_rock_dy = -95;

void start_state(mole& m) {
    m.image_speed = k_anim;
    m.image_index = 0;
    m.death = 0;
}

// Every mole in state From moves on to Next; a marked one is replaced by a new
// digging mole that carries the mark.
template <class From, class Next> void move_all_on() {
    rt::each<From>([](From& m) {
        if (m.death == 0) {
            m.template change_to<Next>();
            return;
        }
        if (mole_dig* d = rt::create<mole_dig>(m.x, m.y)) d->death = m.death;
        m.destroy();
    });
}
}  // namespace

// ---- mole_appear

void mole_appear::on_create() {
    rt::randomize();
    image_speed = k_anim;
    x = x - k_wander + rt::irandom(2 * k_wander);
    image_index = 0;
    death = 0;
}

void mole_appear::on_step() {
    if (!place_meeting<solid>(x + k_ground_left, y + 1) || place_meeting<solid>(x, y + k_headroom)) destroy();
}

void mole_appear::on_animation_end() { move_all_on<mole_appear, mole_idle>(); }

// ---- mole_idle

void mole_idle::on_create() { start_state(*this); }

void mole_idle::on_animation_end() { move_all_on<mole_idle, mole_attack>(); }

// ---- mole_attack

void mole_attack::on_create() {
    image_speed = k_anim;
    dir = 1;
    image_index = 0;
    death = 0;
    if (!rt::exists<player>()) rt::each<mole_attack>([](mole_attack& m) { m.change_to<mole_dig>(); });
}

void mole_attack::on_step() {
    if (rt::eq(image_index, k_throw_frame) && death == 0) rt::create<rock>(x + k_rock_dx * dir, y + k_rock_dy);
    face_hero(*this, dir);
}

void mole_attack::on_animation_end() { move_all_on<mole_attack, mole_dig>(); }

// ---- mole_dig

void mole_dig::on_create() { start_state(*this); }

void mole_dig::on_animation_end() {
    rt::each<mole_dig>([](mole_dig& m) {
        if (m.death == 0) m.change_to<mole_appear>();
        else m.destroy();
    });
}
