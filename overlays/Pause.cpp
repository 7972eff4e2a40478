#include "overlays/Pause.h"

#include "core/FrameSkip.h"
#include "core/goal.h"
#include "core/hide_event.h"
#include "core/overlay_fit.h"
#include "core/player_death.h"
#include "overlays/PauseMenu.h"
#include "shell/globals.h"
#include "shell/overlay_kinds.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {
constexpr double k_tutorial_open = 1;      // key "2" up to this: tutorial 2 not yet cleared
constexpr double k_first_inset = 120;      // from the overlay's top right, for the first two steps
constexpr double k_inset = 100;            // from then on
constexpr int k_settle_steps = 2;
constexpr double k_key_size = 150;         // the virtual key's square
constexpr double k_touch_box = 260;        // the square polled for touches where the pixel ratio is not 1
constexpr double k_fade_step = 0.01;

// Alarms
constexpr int k_open_alarm = 0;            // one step after P
constexpr int k_settle_alarm = 1;          // the final place and the virtual key
}  // namespace

void Pause::on_create() {
    global::pausa = false;
    dissapear = 0;
    double tutorial2 = 0;
    {
        SaveFile save;
        tutorial2 = save.read(tile_key(2), 0);
    }
    // The first two tutorials teach without a pause until the second is cleared.
    const int r = rt::room();
    if (rt::le(tutorial2, k_tutorial_open) && (r == room::hd_tutorial || r == room::hd_tutorial2)) {
        destroy();
        return;
    }
    const rt::RoomArea v = fit_overlay_to_view();
    scale = 1;
    image_speed = 0;
    guiX = v.width - k_first_inset;
    guiY = k_first_inset;
    device = -1;
    pressed = false;
    rz = rt::device_pixel_ratio();
    alarm[k_settle_alarm] = k_settle_steps;
}

void Pause::on_destroy() {
    if (kpause >= 0) rt::input().remove_virtual_key(kpause);  // no P key where no button stands
    kpause = -1;
}

void Pause::on_begin_step() {
    if (dissapear != 1) return;
    image_alpha -= k_fade_step;
    if (rt::le(image_alpha, 0)) destroy();
}

void Pause::on_step() {
    if (rt::eq(rz, 1)) return;  // there the virtual key answers touches alone
    rt::Input& in = rt::input();
    const double side = k_touch_box * scale, half = side / 2;
    for (int point = 0; point < rt::Input::k_touch_count; ++point) {
        if (touch_pressed_in_overlay_box(point, guiX - half, guiY - half, side, side)) {
            in.simulate_press(rt::key::p);
            pressed = true;
            device = point;
            return;
        }
    }
    if (device >= 0 && in.touch_released(device)) {
        in.simulate_release(rt::key::p);
        pressed = false;
    }
}

void Pause::on_alarm(int n) {
    if (n == k_open_alarm) {
        if (!may_open_menu()) return;
        rt::create<PauseMenu>(0, 0);
        global::pausa = true;
    } else if (n == k_settle_alarm) {
        const rt::RoomArea v = fit_overlay_to_view();
        guiX = v.width - k_inset;
        guiY = k_inset;
        if (kpause >= 0) rt::input().remove_virtual_key(kpause);
        const double w = k_key_size * scale * gridwidth, h = k_key_size * scale * gridheight;
        kpause = rt::input().add_virtual_key(guiX - w / 2, guiY - h / 2, w, h, rt::key::p);
    }
}

void Pause::on_key_press(int key) {
    if (key != rt::key::p) return;
    alarm[k_open_alarm] = 1;
    rt::destroy_all<FrameSkip>();
}

void Pause::on_user(int n) {
    if (n == k_hide_event) dissapear = 1;
}

bool Pause::may_open_menu() const {
    // Once the level is over, or while a dialog or a menu already holds it, P opens nothing.
    if (dissapear == 1) return false;
    if (rt::exists<PauseMenu>() || rt::exists<question>()) return false;
    if (overlays::level_complete.exists() || overlays::level_failed.exists() || rt::exists<player_death>())
        return false;
    bool reached = false;
    rt::each<goal>([&](goal& g) { reached = reached || g.activated == 1; });
    return !reached;
}

void Pause::on_draw_gui() {
    rt::draw().sprite(sprite_index, image_index, guiX, guiY, scale, scale, 0, rt::c_white, image_alpha);
}
