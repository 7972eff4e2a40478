#include "shell/fm_display.h"

#include "shell/globals.h"

bool fm_mobile() { return !rt::system().is_desktop(); }

void fm_display::on_create() {
    global::skip_mouse_forward = false;
    global::desktop_scale = 1;
    global::force_xratio = 1;
    rt::randomize();
    global::audio_stage = 0;
    rt::room_goto_next();
}
