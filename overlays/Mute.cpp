#include "overlays/Mute.h"

#include "overlays/PauseMenu.h"
#include "shell/approach.h"
#include "shell/globals.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {
constexpr double k_inset = 100;          // from the view's top left at rest
constexpr double k_slide = 0.15;         // of the gap to target_y, each end step
constexpr double k_flight_accel = 5;     // upward speed gained each step after resume
constexpr double k_gone_y = -1000;       // above this it has flown off
constexpr double k_off_frame = 0, k_on_frame = 1;
}  // namespace

int read_mute() {
    SaveFile save;
    return rt::eq(save.read(save_key::mute, 0), 1) ? 1 : 0;
}

void apply_mute(rt::Instance& toggle, int mute) {
    rt::audio().set_master_gain(mute == 1 ? 0 : 1);
    toggle.image_index = mute == 1 ? k_off_frame : k_on_frame;
}

int flip_mute(int mute) {
    const int flipped = mute == 1 ? 0 : 1;
    SaveFile save;
    save.write(save_key::mute, flipped);
    return flipped;
}

void Mute::on_create() {
    Button::on_create();
    mute = read_mute();
    image_speed = 0;
    depth = PauseMenu::k_depth - 1;  // over the menu's dimming
    const rt::RoomArea view = rt::view_area();
    x = view.x + k_inset;
    target_y = view.y + k_inset;
    y = view.y - view.height;
}

void Mute::on_begin_step() {
    // It flies with the menu: from the step after resume on.
    if (!global::pausa) vspeed -= k_flight_accel;
    if (y < k_gone_y) destroy();
}

void Mute::on_step() { apply_mute(*this, mute); }

void Mute::on_end_step() { y = smooth_approach(y, target_y, k_slide); }

void Mute::on_left_release() {
    // Any release over it counts, whether or not the press began on it.
    Button::on_left_release();
    mute = flip_mute(mute);
}

void Mute::on_draw_end() { draw_button_picture(*this, selected); }
