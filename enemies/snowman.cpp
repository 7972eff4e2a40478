/*
 * Drives throws by timer and animation frame: the alarm goes to throw_timer, then on_step releases
 * the ball and, one frame later, returns to the idle art. face_and_die comes last in the step.
 */
#include "enemies/snowman.h"

#include "enemies/snowball.h"

namespace {
constexpr int k_first_throw_max = 300;
constexpr int k_throw_every = 150;
constexpr double k_release_frame = 8;  // the throw art's frames are not checked: it must have ten
constexpr double k_last_frame = 9;
constexpr double k_ball_dx = 90;
constexpr double k_ball_dy = -170;
constexpr double k_melt_anim = 0.2;
}  // namespace

void snowman::on_create() {
    start("spr_snowman_throw", "spr_snowman_idle", static_cast<int>(rt::irandom(k_first_throw_max)));
    image_xscale = image_yscale = 1;
}

void snowman::on_alarm(int n) {
    if (n == k_throw_alarm) throw_timer(k_throw_every);
}

void snowman::on_step() {
    // The frame number alone decides, whichever sprite is showing. Facing left at x 400, the ball
    // starts at 310.
    if (rt::eq(image_index, k_release_frame)) rt::create<snowball>(x + k_ball_dx * dir, y + k_ball_dy);
    if (rt::eq(image_index, k_last_frame)) {
        image_index = 0;
        sprite_index = spr_idle;
    }
    face_and_die<snowman, snowman_death>();
}

void snowman_death::on_create() {
    image_speed = k_melt_anim;
    // Starts the melt from its first frame, since the animation's end removes the object.
    image_index = 0;
}
