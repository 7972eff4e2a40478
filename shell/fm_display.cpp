#include "shell/fm_display.h"

#include "shell/globals.h"

bool fm_mobile() { return !rt::system().is_desktop(); }

void fm_display::on_create() {
    global::skip_mouse_forward = false;
    global::desktop_scale = 1;
    global::force_xratio = 1;
    // The display-fitting defaults and page functions (fm_start), the mobile
    // scale limits (fm_scale) and the sound set-up (sound_init) join here with
    // the display fitting and the audio unlock. The runtime never reads a
    // double tap as a right click, so there is nothing to switch off for it.
    rt::randomize();
    global::audio_stage = 0;
    rt::room_goto_next();
}
