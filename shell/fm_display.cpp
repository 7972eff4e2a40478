/*
 * Starts up the display, page input and sound before moving to the next room, then refits the
 * canvas and advances the audio unlock every step.
 */
#include "shell/fm_display.h"

#include "shell/audio_unlock.h"
#include "shell/display_fit.h"
#include "shell/globals.h"
#include "shell/sound_scripts.h"

bool fm_mobile() { return !rt::system().is_desktop(); }

void fm_display::on_create() {
    global::skip_mouse_forward = false;
    global::desktop_scale = 1;
    global::force_xratio = 1;
    fm_start();
    // Must follow fm_start, whose defaults clear the largest scales this sets on mobile.
    fm_scale();
    rt::input().set_double_tap_right_click(false);
    rt::randomize();
    sound_init();
    global::audio_stage = 0;
    rt::room_goto_next();
}

void fm_display::on_begin_step() {
    if (global::skip_mouse_forward) return;
    const rt::Input& in = rt::input();
    // Room coordinates times the pixel ratio of the last sizing.
    rt::page().set_value("mouse_x", in.mouse_room_x() * fm_dpi);
    rt::page().set_value("mouse_y", in.mouse_room_y() * fm_dpi);
}

void fm_display::on_step() {
    fm_step();
    audio_unlock_step();
    if (!fm_mobile()) fm_desktop_fit();
}
